#pragma once

#include "utils/tween/DelaySlot.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <vector>

namespace platform::display {
class Sprite;
class Touch;
} // namespace platform::display

namespace bramble {

class UIBubbleFTU;
class UIPersoFTU;
class VOActionFTU;

// The character with its speech bubble. While shown, a touch ending anywhere on the stage moves
// the tutorial on, even before the bubble has grown in: the player is never made to wait.
class UIDialogFTU : public BasicUI {
public:
    // Data: the action shown (std::shared_ptr<VOActionFTU>).
    static constexpr const char* CLICK_NEXT = "UIDialogFTU.CLICK_NEXT";
    // The character's slide out is over then.
    static constexpr double HIDE_SECONDS = 0.5;

    explicit UIDialogFTU(std::shared_ptr<platform::display::Sprite> content);
    ~UIDialogFTU() override;

    void updateAction(std::shared_ptr<VOActionFTU> action);

    void show() override;
    void hide() override;

    bool shown() const { return _shown; }
    const std::shared_ptr<VOActionFTU>& action() const { return _action; }
    const std::unique_ptr<UIPersoFTU>& perso() const { return _perso; }
    const std::unique_ptr<UIBubbleFTU>& bubble() const { return _bubble; }

    std::string_view packageName() const override { return "views.components.ftu"; }

protected:
    void onPreDestroy() override;

private:
    void onStageTouch(platform::Event& event);

    std::unique_ptr<UIPersoFTU> _perso;
    std::unique_ptr<UIBubbleFTU> _bubble;
    std::shared_ptr<VOActionFTU> _action;
    platform::ListenerHandle _stageTouch;
    // The touches that were ending when the dialog was shown: the tap that moved the tutorial
    // here is still on its way to the stage and must not move it on again.
    std::vector<std::weak_ptr<platform::display::Touch>> _endedBeforeShow;
    DelaySlot _pendingHide;
    bool _shown = false;
};

} // namespace bramble
