#pragma once

#include "fw/tools/log/IPackaged.hpp"
#include "vantel/view/IView.hpp"
#include "views/components/IFocusButton.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/core/Value.hpp"
#include "platform/mvc/Mediator.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
class Quad;
} // namespace platform::display

namespace bramble {

class EventUI;
class SpriteVantel;

// The screen stack: the mediator of the root display object and the only code that creates,
// places and destroys screens. It owns the seven layers, the list of live screens, the stack of
// live pop-ups and the one dimmer that darkens everything under the top pop-up.
//
// It never decides which screen leaves when another arrives: a leaving screen is hidden by its
// own mediator, which then asks for its removal.
class StageMediator : public platform::mvc::Mediator, public IPackaged {
public:
    // The page callback of the web build: a blurred JPEG of the stage as Base64 text.
    static constexpr const char* EXPORT_SCREENSHOT = "exportScreenshot";
    // The one pop-up class that survives a soft reboot besides the one the request names.
    static constexpr const char* WARNING_CLASS = "ViewWarning";
    static constexpr double DIMMER_ALPHA = 0.5;
    static constexpr double DIMMER_FADE_SECONDS = 0.3;

    StageMediator();
    ~StageMediator() override;

    // The live stack; a bare one, without layers, when the context has made none yet.
    static std::shared_ptr<StageMediator> getInstance();
    // Forgets the instance (tests).
    static void reset();

    void onRegister() override;
    void onRemove() override;

    // The top-most live screen of that class among the pop-ups or the full screens; null when
    // there is none or no class is given.
    std::shared_ptr<IView> findView(const ViewClass& clazz, bool isPopup) const;

    // Null for a name that is not one of the seven.
    std::shared_ptr<SpriteVantel> getLayer(const std::string& name) const;
    const std::shared_ptr<platform::display::Quad>& protectPopup() const { return _protectPopup; }

    // The live button that a shown screen hands out for the focus id: pop-ups first, then the
    // other screens, the last shown first; null when none does.
    std::shared_ptr<IFocusButton> findFocusButton(const std::string& buttonId) const;

    // The web page's snapshot: Base64 of a blurred JPEG of the whole stage, or null.
    static platform::Value exportScreenshot();

    std::string_view packageName() const override { return "views.mediators"; }

private:
    struct Live {
        ViewClass clazz;
        std::shared_ptr<IView> view;
        std::shared_ptr<platform::display::DisplayObject> display;
    };
    using LiveList = std::vector<Live>;

    void onShow(EventUI& event);
    void onHide(EventUI& event);
    void onReboot(EventUI& event);

    static bool isPopupLayer(const std::string& layer);
    static bool holds(const LiveList& list, const ViewClass& clazz);
    // Removes, from the top down, every entry that `doomed` selects; answers how many went.
    template <class Pred> static int removeWhere(LiveList& list, Pred doomed);
    static void destroyScreen(const Live& live);

    // After pop-ups went: the new top one slides back in over the dimmer, or the dimmer goes.
    void uncoverTopPopup(const std::string& dimmerLayer);
    void moveDimmerTo(const std::string& layer);
    void fadeDimmer(bool in);

    static inline StageMediator* _instance = nullptr;
    static inline std::shared_ptr<StageMediator> _bare;

    std::map<std::string, std::shared_ptr<SpriteVantel>> _layers;
    LiveList _views;
    LiveList _popups;
    std::shared_ptr<platform::display::Quad> _protectPopup;
};

} // namespace bramble
