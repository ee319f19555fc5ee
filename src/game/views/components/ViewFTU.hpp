#pragma once

#include "utils/tween/DelaySlot.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bramble {

class BasicUI;
class EventFTU;
class EventUI;
class IFocusButton;
class UIArrowFTU;
class UIDialogFTU;
class VOActionFTU;
class VOFTU;

// The tutorial overlay on "high". It follows which screen the player sees and plays the current
// chapter's action once its screen (and pop-up) is shown: the character speaks itself, a button
// to press is lifted above the shield with the arrow on it, and the other actions go to the
// tutorial commands through its signals, each carrying the chapter.
class ViewFTU : public BasicView {
public:
    static constexpr const char* NAME = "ViewFTU";
    // The overlay draws from the atlases loaded at start-up.
    static inline const std::vector<std::string> TEXTURES{};

    static constexpr const char* FOCUS = "ViewFTU.FOCUS";
    static constexpr const char* FAKE_RACE = "ViewFTU.FAKE_RACE";
    static constexpr const char* REDIRECT = "ViewFTU.REDIRECT";
    static constexpr const char* SAVE = "ViewFTU.SAVE";

    // The shield's darkness behind the character.
    static constexpr double DIALOG_ALPHA = 0.35;
    // The arrow stands this share of the button's size away from its origin.
    static constexpr double ARROW_RADIUS = 0.3;
    static constexpr const char* POPUP_UNLOCK_SPONSOR = "ViewUnlockSponsor";

    ViewFTU();
    ~ViewFTU() override;

    static ViewClass viewClass() { return ViewClass::of<ViewFTU>(NAME); }
    // The screens whose show the overlay follows.
    static const std::vector<std::string>& trackedScreens();

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void remove() override;

    void onViewShow(EventUI& event);
    void onViewHide(EventUI& event);
    void onFTUUpdated(EventFTU& event);
    void onFTUFocused(EventFTU& event);

    const std::shared_ptr<VOFTU>& ftu() const { return _ftu; }
    const std::string& trackedView() const { return _trackedView; }
    const std::string& trackedPopup() const { return _trackedPopup; }
    const std::unique_ptr<BasicUI>& shield() const { return _shield; }
    const std::unique_ptr<UIDialogFTU>& dialog() const { return _dialog; }
    const std::unique_ptr<UIArrowFTU>& arrow() const { return _arrow; }

    std::string_view packageName() const override { return "views.components"; }

private:
    std::shared_ptr<VOActionFTU> currentAction() const;
    bool matches(const std::shared_ptr<VOActionFTU>& action) const;
    void startAction(const std::shared_ptr<VOActionFTU>& action);
    void runAction(const std::shared_ptr<VOActionFTU>& action);
    void checkAction();
    void hideAll();
    void onDialogClick();
    void onFocusPress();
    // The focus request; a target still missing after the wait lowers the shield, and a second
    // miss of the same action moves the chapter on.
    void askFocus();
    void onFocusMissed();
    // A lifted button goes back where it was.
    void dropLiftedButton();

    std::shared_ptr<VOFTU> _ftu;
    std::string _trackedView;
    std::string _trackedPopup;
    std::unique_ptr<BasicUI> _shield;
    std::unique_ptr<UIDialogFTU> _dialog;
    std::unique_ptr<UIArrowFTU> _arrow;
    std::weak_ptr<IFocusButton> _liftedButton;
    platform::ListenerHandle _dialogClick;
    DelaySlot _actionDelay;
    DelaySlot _focusWait;
    // Whether the last focus request lifted a button.
    bool _lifted = false;
    // The action (chapter id, action id) whose button was missed once, and how often.
    std::optional<std::pair<std::int32_t, std::int32_t>> _missedAction;
};

} // namespace bramble
