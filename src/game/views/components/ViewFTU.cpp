/*
 * Plays tutorial chapters over the game's screens. Screen events keep the tracked screen and
 * pop-up current, chapter events replace _ftu, and both lead to startAction() when the current
 * action fits what is shown. From there runAction() opens the dialog, asks for a button or sends a
 * signal. A dialog click or a press on the lifted button advances the chapter and comes back
 * through checkAction(). The shield, dialog and arrow are made in registerView(), which has to run
 * before an action starts.
 */
#include "views/components/ViewFTU.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/ActionFTUTypes.hpp"
#include "controllers/commands/build/datas/DataBuilderFTU.hpp"
#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/FTUStates.hpp"
#include "models/vos/ftu/VOActionFTU.hpp"
#include "models/vos/ftu/VOFTU.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/IFocusButton.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/ftu/UIArrowFTU.hpp"
#include "views/components/ftu/UIDialogFTU.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

#include <algorithm>
#include <utility>

namespace bramble {

namespace display = platform::display;

namespace {

// Calls destroy() before the pointer frees the widget, and accepts an empty pointer, so remove()
// also works when registerView() never ran.
template <class Widget> void destroyWidget(std::unique_ptr<Widget>& widget)
{
    if (widget)
        widget->destroy();
    widget.reset();
}

} // namespace

ViewFTU::ViewFTU()
{
    setName(NAME);
}

// Defined here, where the widget types are complete: the header only forward-declares them, and
// unique_ptr cannot delete an incomplete type.
ViewFTU::~ViewFTU() = default;

const std::vector<std::string>& ViewFTU::trackedScreens()
{
    static const std::vector<std::string> screens{"ViewHome",       "ViewGarage", "ViewCusto", "ViewSponsorsheep",
                                                  "ViewRaceResult", "ViewMaps",   "ViewRace"};
    return screens;
}

void ViewFTU::registerView()
{
    BasicView::registerView();
    if (_shield || destroyed())
        return;
    // Transparent or not, the quad takes every touch aimed at what lies below.
    auto quad = UtilsDisplay::getQuad(SplashLayout::stageWidth(), SplashLayout::stageHeight(), 0x000000);
    // Children go in from back to front: shield, dialog, arrow.
    addChild(quad);
    _shield = std::make_unique<BasicUI>(quad);
    _shield->setAlpha(0);
    _shield->setVisible(false);

    auto dialogHolder = std::make_shared<display::Sprite>();
    addChild(dialogHolder);
    _dialog = std::make_unique<UIDialogFTU>(dialogHolder);
    _dialogClick = _dialog->listen(UIDialogFTU::CLICK_NEXT, [this](platform::Event&) { onDialogClick(); });

    auto arrowHolder = std::make_shared<display::Sprite>();
    addChild(arrowHolder);
    _arrow = std::make_unique<UIArrowFTU>(arrowHolder);
}

void ViewFTU::update(std::shared_ptr<IDataBuilder> record)
{
    BasicView::update(record);
    if (auto data = std::dynamic_pointer_cast<DataBuilderFTU>(record))
        _ftu = data->ftu;
    else
        Log::w("Warning : ViewFTU -> no tutorial record; the overlay waits for a chapter", this);
}

std::shared_ptr<VOActionFTU> ViewFTU::currentAction() const
{
    return _ftu ? _ftu->getCurrentAction() : nullptr;
}

// An action with an empty onPopup() fits its screen whatever pop-up is tracked; otherwise both
// names must agree. One for "ViewGarage" with the pop-up "ViewUnlockSponsor" waits until both have
// been shown.
bool ViewFTU::matches(const std::shared_ptr<VOActionFTU>& action) const
{
    return action && action->onView() == _trackedView &&
           (action->onPopup().empty() || action->onPopup() == _trackedPopup);
}

void ViewFTU::onViewShow(EventUI& event)
{
    if (destroyed())
        return;
    const std::string& name = event.clazz().name();
    const auto& screens = trackedScreens();
    if (std::find(screens.begin(), screens.end(), name) != screens.end())
        _trackedView = name;
    else if (name == POPUP_UNLOCK_SPONSOR)
        _trackedPopup = name;
    else
        return;
    // A show that does not match leaves the overlay as it is. Showing the same screen again
    // restarts its action, which gives a missed button its second try.
    if (auto action = currentAction(); matches(action))
        startAction(action);
}

// Only the pop-up is forgotten on hide; the tracked screen keeps its name until another tracked
// one shows.
void ViewFTU::onViewHide(EventUI& event)
{
    if (event.clazz().name() == POPUP_UNLOCK_SPONSOR && _trackedPopup == POPUP_UNLOCK_SPONSOR)
        _trackedPopup.clear();
}

void ViewFTU::onFTUUpdated(EventFTU& event)
{
    if (destroyed())
        return;
    _ftu = event.ftu();
    FTUStates::FTU_CONDITION = nullptr;
    if (!_ftu) {
        hideAll();
        return;
    }
    checkAction();
}

// Unlike onViewShow(), a mismatch clears the overlay here, because the chapter has just changed or
// moved on.
void ViewFTU::checkAction()
{
    if (auto action = currentAction(); matches(action))
        startAction(action);
    else
        hideAll();
}

void ViewFTU::hideAll()
{
    // Whatever was pending belongs to an action that no longer runs here.
    _actionDelay.cancel();
    _focusWait.cancel();
    dropLiftedButton();
    // The null tests let a chapter update arrive before registerView() has made the widgets.
    if (_shield) {
        _shield->setVisible(false);
        _shield->setAlpha(0);
    }
    if (_arrow)
        _arrow->hide();
    if (_dialog)
        _dialog->hide();
}

void ViewFTU::startAction(const std::shared_ptr<VOActionFTU>& action)
{
    if (!action) {
        Log::i("^_^ -> _updateAction -> action est null.", this);
        return;
    }
    if (action->onView() != _trackedView) {
        Log::i("^_^ -> _updateAction -> action n'est pas sur la bonne view.", this);
        return;
    }
    // An earlier wait must not run into this action: onFocusMissed() reads the current action and
    // would count the miss against it.
    _focusWait.cancel();
    _shield->setVisible(true);
    FTUStates::FTU = true;
    FTUStates::FTU_CONDITION = nullptr;
    // Ids from 0 up are reported as an offset from InsightEvents::FTU; -1 sends nothing.
    if (action->trackId() > -1)
        TrackerManager::getInstance().trackInsightsEID(InsightEvents::FTU + action->trackId());
    // The callback holds its own pointer to the action, so the action stays alive through the
    // delay even if the chapter is replaced.
    if (action->delay() > 0)
        _actionDelay.replace([this, action] { runAction(action); }, action->delay(), lifetime());
    else
        runAction(action);
}

void ViewFTU::runAction(const std::shared_ptr<VOActionFTU>& action)
{
    if (destroyed())
        return;
    const std::string& type = action->type();
    if (type == ActionFTUTypes::DIALOG) {
        _shield->setAlpha(DIALOG_ALPHA);
        _dialog->updateAction(action);
        _dialog->show();
    } else if (type == ActionFTUTypes::FOCUS || type == ActionFTUTypes::FOCUS_CONDITION) {
        askFocus();
    } else if (type == ActionFTUTypes::FAKE_RACE) {
        dispatchSignal(FAKE_RACE, _ftu);
    } else if (type == ActionFTUTypes::REDIRECT) {
        dispatchSignal(REDIRECT, _ftu);
    } else if (type == ActionFTUTypes::SAVE) {
        // Cleared before the signal, so whoever handles SAVE already reads the flag as false.
        FTUStates::FTU = false;
        dispatchSignal(SAVE, _ftu);
    }
}

void ViewFTU::onDialogClick()
{
    if (destroyed() || !_ftu)
        return;
    _shield->setAlpha(0);
    _dialog->hide();
    _ftu->nextCurrentAction();
    checkAction();
}

// _lifted carries the answer to the request: cleared before the signal, set by onFTUFocused(). If
// it is set when dispatchSignal() returns, no wait starts; a later answer cancels the wait.
void ViewFTU::askFocus()
{
    _lifted = false;
    dispatchSignal(FOCUS, _ftu);
    if (_lifted || destroyed())
        return;
    // The button may still be on its way (a row sliding in, a list being filled): ask once more
    // when the wait is over.
    _focusWait.replace(
        [this] {
            _lifted = false;
            dispatchSignal(FOCUS, _ftu);
            if (!_lifted && !destroyed())
                onFocusMissed();
        },
        ConfigApplication::FTU_FOCUS_WAIT(), lifetime());
}

void ViewFTU::onFocusMissed()
{
    auto action = currentAction();
    if (!action || !_ftu)
        return;
    // If action 5 of chapter 2 is missed, {2, 5} is stored and the overlay hides. A second miss
    // with the same pair skips the action, while a miss of {2, 6} counts as a first one again.
    const std::pair<std::int32_t, std::int32_t> key{_ftu->id(), action->id()};
    const std::string what = "the button \"" + action->buttonId() + "\" of " + action->buttonView();
    if (_missedAction != key) {
        // Behind the shield the player could not reach the screen that hands the button out.
        _missedAction = key;
        Log::w("Warning : ViewFTU -> " + what + " cannot be found; the shield comes down until " +
                   action->onView() + " shows again",
               this);
        hideAll();
        return;
    }
    _missedAction.reset();
    Log::w("Warning : ViewFTU -> " + what + " is still missing; the tutorial goes on without it", this);
    _ftu->nextCurrentAction();
    checkAction();
}

void ViewFTU::onFTUFocused(EventFTU& event)
{
    if (destroyed())
        return;
    _ftu = event.ftu();
    auto action = currentAction();
    std::shared_ptr<IFocusButton> button = action ? action->getFocusButton() : nullptr;
    auto widget = std::dynamic_pointer_cast<BasicUI>(button);
    // Leaving here keeps _lifted false, so askFocus() treats the request as unanswered and its
    // wait goes on.
    if (!button || !widget || !widget->content())
        return;
    _lifted = true;
    _focusWait.cancel();
    _missedAction.reset();

    // The button can outlive the overlay, so the callback tests the lifetime reference before it
    // touches a member.
    button->beforeFocus([this, alive = platform::Lifetime::Ref(lifetime())] {
        if (alive.alive() && !destroyed())
            onFocusPress();
    });
    _liftedButton = button;
    // Where the player saw it, now above the shield and the dialog.
    const display::Point global = widget->localToGlobal();
    const display::Point local = globalToLocal(global);
    widget->setPosition(local);
    // The global position had to be read before this line, since the content now gets a new
    // parent.
    addChild(widget->content());

    // The arrow points at the button's middle: many of our buttons have their origin at a corner.
    const display::Rectangle bounds = widget->content()->getBounds(this);
    // Bounds at (100, 200) measuring 80 by 40 give the target (140, 220); empty bounds fall back
    // to the button's origin.
    const display::Point target =
        bounds.isEmpty() ? local : display::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    // Added after the button so that the arrow is drawn over it.
    addChild(_arrow->content());
    _arrow->setTarget(target, action->buttonDirection(), ARROW_RADIUS * widget->width(),
                      ARROW_RADIUS * widget->height());
    _arrow->show();
}

void ViewFTU::onFocusPress()
{
    auto action = currentAction();
    std::shared_ptr<IFocusButton> button = action ? action->getFocusButton() : nullptr;
    if (!button)
        return;
    button->afterFocus();
    // Forgotten at once, or the hideAll() that may follow would call afterFocus() on the button a
    // second time.
    _liftedButton.reset();
    action->setFocusButton(nullptr);
    _ftu->updateAction(action);
    _arrow->hide();
    if (action->type() == ActionFTUTypes::FOCUS_CONDITION) {
        // The feature that owns the condition moves the chapter on.
        FTUStates::FTU_CONDITION = _ftu;
        return;
    }
    _ftu->nextCurrentAction();
    checkAction();
}

// The pointer is weak, so a button whose screen has already freed it is simply skipped.
void ViewFTU::dropLiftedButton()
{
    if (auto button = _liftedButton.lock())
        button->afterFocus();
    _liftedButton.reset();
}

void ViewFTU::remove()
{
    if (destroyed())
        return;
    // The listener goes before the dialog it listens to is destroyed.
    _dialogClick.reset();
    _actionDelay.cancel();
    _focusWait.cancel();
    // A lifted button belongs to its screen: it must not go down with the overlay.
    dropLiftedButton();
    destroyWidget(_shield);
    destroyWidget(_dialog);
    destroyWidget(_arrow);
    _ftu.reset();
    BasicView::remove();
}

} // namespace bramble
