#pragma once

#include "consts/TexturesList.hpp"
#include "models/vos/VOUser.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/IFocusView.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
class TextField;
} // namespace platform::display

namespace bramble {

class EventInbox;
class EventReward;
class EventUser;
class UIButton;

// The bar across the top of every screen: the player's currencies, tickets and level, and the
// back, shop, tickets, settings, inbox and free-gems buttons. It lives for the whole run on the
// hud layer; its mediator tells it which screen is up.
class ViewHeader : public BasicView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewHeader";
    static constexpr const char* LAYOUT = "header";
    static inline const std::vector<std::string> TEXTURES{std::string(TexturesList::HEADER)};

    static constexpr const char* CLICK_BACK = "ViewHeader.ClickBack";
    static constexpr const char* CLICK_TICKETS = "ViewHeader.CLICK_TICKETS";
    static constexpr const char* CLICK_SETTINGS = "ViewHeader.CLICK_SETTINGS";
    static constexpr const char* CLICK_CREDITS = "ViewHeader.CLICK_CREDITS";
    static constexpr const char* CLICK_INBOX = "ViewHeader.CLICK_INBOX";
    static constexpr const char* CLICK_FREE_NOTES = "ViewHeader.CLICK_FREE_NOTES";

    static constexpr const char* BACK = "qBack";
    static constexpr const char* TXT_SOFT = "sCredits.txtCredits1";
    static constexpr const char* TXT_HARD = "sCredits.txtCredits2";
    static constexpr const char* TXT_TICKETS = "sTickets.txtTickets";
    static constexpr const char* TXT_LEVEL = "sLevel.textLevel";
    static constexpr const char* GAUGE = "sLevel.iJauge";
    static constexpr const char* BTN_BACK = "sBtnBack";
    static constexpr const char* BTN_BACK_TEXT = "sBtnBack.text";
    static constexpr const char* BTN_TICKETS = "sBtnTickets";
    static constexpr const char* BTN_PARAMS = "sBtnParams";
    static constexpr const char* BTN_CREDITS = "sBtnCredits";
    static constexpr const char* BTN_INBOX = "sInBox";
    static constexpr const char* PICTO = "iPicto";
    static constexpr const char* PICTO_EMPTY = "iPictoEmpty";
    static constexpr const char* BTN_FREE_NOTES = "buttonFreeNotes";
    static constexpr const char* FREE_NOTES_TEXT = "labelTxt";

    // Stage pixels: the bar's place while a race is on.
    static constexpr double HIDDEN_Y = -182;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double FREE_NOTES_DELAY = 3;
    static constexpr double FREE_NOTES_DROP_SECONDS = 2;

    ViewHeader();
    ~ViewHeader() override;

    static ViewClass viewClass() { return ViewClass::of<ViewHeader>(NAME); }

    // "GENERIC_LEVEL" translated, its "%level" replaced by the level's id.
    static std::string levelText(int levelId);

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void show(const std::string& transition = "none") override;
    void hide(const std::string& transition = "none") override;
    void remove() override;

    void showBack();
    void hideBack();
    // The class the back button leads to: the home screen, the sub-part marker, or none (a
    // class without a name).
    void changeViewBack(ViewClass target);
    const ViewClass& viewBack() const { return _viewBack; }

    void showFreeNotes();
    void hideFreeNotes();
    bool freeNotesAllowed() const { return _canShowPubReward; }

    void updateUser(EventUser& event);
    void onInboxUpdated(EventInbox& event);
    void onPubNotesRewarded(EventReward& event);

    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    // The layout's parts; null when the layout lacks them.
    std::shared_ptr<platform::display::TextField> text(const std::string& path) const;
    std::shared_ptr<platform::display::DisplayObject> part(const std::string& path) const;
    const std::shared_ptr<UIButton>& backButton() const { return _btnBack; }
    const std::shared_ptr<UIButton>& ticketsButton() const { return _btnTickets; }
    const std::shared_ptr<UIButton>& settingsButton() const { return _btnParams; }
    const std::shared_ptr<UIButton>& creditsButton() const { return _btnCredits; }
    const std::shared_ptr<UIButton>& inboxButton() const { return _btnInbox; }
    const std::shared_ptr<UIButton>& freeNotesButton() const { return _btnFreeNotes; }
    // Where the free-gems button rests once dropped, and where it waits above the top edge.
    double freeNotesRestY() const { return _freeNotesRestY; }
    double freeNotesHiddenY() const;

    std::string_view packageName() const override { return "views.components"; }

private:
    void showUser(const VOUser& user);
    void setText(const std::string& path, const std::string& value);
    void spreadOverStage();
    std::shared_ptr<UIButton> makeButton(const char* path, const char* signal);
    void makeInbox();
    void makeFreeNotes();
    void stopTweens();

    ViewClass _viewBack;
    bool _canShowPubReward = false;
    bool _shown = true;
    bool _removed = false;
    double _freeNotesRestY = 0;
    std::shared_ptr<UIButton> _btnBack;
    std::shared_ptr<UIButton> _btnTickets;
    std::shared_ptr<UIButton> _btnParams;
    std::shared_ptr<UIButton> _btnCredits;
    std::shared_ptr<UIButton> _btnInbox;
    std::shared_ptr<UIButton> _btnFreeNotes;
    std::vector<platform::ListenerHandle> _clicks;
};

} // namespace bramble
