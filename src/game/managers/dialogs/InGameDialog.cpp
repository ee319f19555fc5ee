#include "managers/dialogs/InGameDialog.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/CmdVantelBase.hpp"
#include "controllers/commands/build/datas/DataBuilderDialog.hpp"
#include "controllers/events/EventUI.hpp"
#include "views/components/ViewDialog.hpp"

#include <memory>
#include <utility>

namespace bramble {

void InGameDialog::showAlert(const Alert& alert, Closed closed)
{
    auto record = std::make_shared<DataBuilderDialog>();
    record->title = alert.title;
    record->message = alert.message;
    record->buttons = alert.buttons;
    // With two buttons the caller's first one is shown second; a choice among more has none.
    record->primary = alert.buttons.size() > 2 ? alert.buttons.size() : alert.buttons.empty() ? 0 : alert.buttons.size() - 1;
    record->cancelable = alert.cancelable;
    showPopup(std::move(record), std::move(closed));
}

void InGameDialog::showTextInput(const TextInput& input, Closed closed)
{
    auto record = std::make_shared<DataBuilderDialog>();
    record->title = input.title;
    record->prompt = input.prompt;
    record->input = true;
    record->buttons = input.buttons;
    record->cancelable = input.cancelable;
    showPopup(std::move(record), std::move(closed));
}

void InGameDialog::showPopup(std::shared_ptr<DataBuilderDialog> record, Closed closed)
{
    const unsigned shown = ++_shown;
    // The pop-up answers after its own closing slide, so it is no longer ours to hide then.
    std::weak_ptr<bool> alive = _alive;
    record->answer = [this, alive, shown, closed = std::move(closed)](const std::string& index,
                                                                      const std::string& text) {
        if (alive.expired() || shown != _shown)
            return;
        _showing = false;
        if (closed)
            closed(index, text);
    };
    _showing = true;
    // A native dialog takes touches above a locked game; so does this one, or a prompt raised
    // while a command holds the lock could never be answered.
    CmdVantelBase::activateTouchable();
    EventUI show(EventUI::SHOW, this, ViewDialog::viewClass(), std::move(record), LayersList::POPUP_HIGH,
                 TransitionsList::RIGHT_TO_LEFT);
    dispatch(show);
}

void InGameDialog::dispose()
{
    ++_shown;
    if (!_showing)
        return;
    _showing = false;
    EventUI hide(EventUI::HIDE, this, ViewDialog::viewClass(), nullptr, LayersList::POPUP_HIGH,
                 TransitionsList::CLOSE);
    dispatch(hide);
}

} // namespace bramble
