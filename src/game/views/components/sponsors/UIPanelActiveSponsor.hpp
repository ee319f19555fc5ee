#pragma once

#include "models/vos/VOSponsor.hpp"
#include "utils/tween/DelaySlot.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "views/components/IFocusButton.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>

namespace platform::display {
class TextField;
} // namespace platform::display

namespace bramble {

class UIBubbleInfos;
class UIButton;

// The right-hand panel of a locked sponsor: the blue button offers to unlock an available one,
// the grey button of an unavailable one only sounds, and its bubble tells how many distinct
// races are still to win. Both buttons show the friends needed. An unlocked sponsor leaves the
// panel out.
class UIPanelActiveSponsor : public BasicUI {
public:
    static constexpr const char* LAYOUT = "activeSponsorPannel";
    static constexpr const char* CLICKED = "UIPanelActiveSponsor.clicked";
    static constexpr const char* UNLOCK = "UIPanelActiveSponsor.unlock";
    static constexpr const char* SHOW_UNLOCK_INFOS = "UIPanelActiveSponsor.showUnlockInfos";
    static constexpr double FILL_DELAY = 0.5;
    // Design units, below the button's top edge.
    static constexpr double FRIENDS_Y = 25;

    explicit UIPanelActiveSponsor(std::shared_ptr<platform::display::DisplayObject> container);
    ~UIPanelActiveSponsor() override;

    // Slides out, then fills and slides in 0.5 s later; a new call replaces a pending fill.
    void update(int racesWin, std::shared_ptr<VOSponsor> sponsor);
    void show() override;
    void hide() override;
    // "active" the blue button, "active_disabled" the grey one; null otherwise.
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) const;

    double shownX() const;
    double hiddenX() const;
    UIButton* btnBlue() const { return _btnBlue.get(); }
    UIButton* btnGrey() const { return _btnGrey.get(); }
    UIBubbleInfos* bubble() const { return _bubble.get(); }
    const std::shared_ptr<platform::display::TextField>& txtTitle() const { return _txtTitle; }
    const std::shared_ptr<platform::display::TextField>& friendsBlue() const { return _friendsBlue; }
    const std::shared_ptr<platform::display::TextField>& friendsGrey() const { return _friendsGrey; }
    double panelWidth() const { return _panelWidth; }

    std::string_view packageName() const override { return "views.components.sponsors"; }

protected:
    void onPreDestroy() override;

private:
    std::shared_ptr<UIButton> makeButton(const std::string& path, const std::string& sound,
                                         std::shared_ptr<platform::display::TextField>& friends);
    void fill(int racesWin);
    void stopTweens();

    std::shared_ptr<platform::display::DisplayObject> _panel;
    std::shared_ptr<platform::display::TextField> _txtTitle;
    std::shared_ptr<UIButton> _btnGrey;
    std::shared_ptr<UIButton> _btnBlue;
    std::shared_ptr<platform::display::TextField> _friendsGrey;
    std::shared_ptr<platform::display::TextField> _friendsBlue;
    std::unique_ptr<UIBubbleInfos> _bubble;
    platform::ListenerHandle _blueClick;
    DelaySlot _delayed;
    std::shared_ptr<VOSponsor> _sponsor;
    double _panelWidth = 0;
};

} // namespace bramble
