/*
 * Shows the ticket countdown and the refill offer for one player record. Both update and
 * updateUser store the record and call refresh, which rebuilds the whole display and starts a new
 * timer when there is time to wait. Between refreshes the timer only lowers the local count; it
 * never touches the player's tickets. The two buttons send signals and leave the pop-up open, so
 * the result of a purchase shows once a new user event arrives.
 */
#include "views/components/ViewTickets.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/FocusButtonList.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderTickets.hpp"
#include "controllers/events/EventUser.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOUser.hpp"
#include "utils/getTimeStamp.hpp"
#include "utils/replaceText.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/core/Timer.hpp"
#include "platform/core/TimerEvent.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

ViewTickets::ViewTickets() : PopupView(Translations::translate(TextKeys::TICKETS_BUY_TITLE), LAYOUT) {}

ViewTickets::~ViewTickets() = default;

// Fills the fixed texts and wires the two buttons. The texts and the price set here are
// placeholders until refresh has a player record. A part absent from the layout is logged and its
// button stays null.
void ViewTickets::registerView()
{
    PopupView::registerView();
    setFieldText("sBtnAsk.text", Translations::translate(TextKeys::TICKETS_POPUP_ASK));
    if (auto ask = setFieldText("txtAsk", Translations::translate(TextKeys::TICKETS_POPUP_ASKTICKETS_DESCRIPTION)))
        ask->setAutoSize(display::TextFieldAutoSize::Vertical);
    setFieldText("txtNextTicket", Translations::translate(TextKeys::TICKETS_POPUP_NEXTTICKET));
    if (auto count = setFieldText("txtCount", "00:00:00"))
        count->setFontName(COUNT_FONT);
    if (auto price = setFieldText("sBtnBuy.txtPrice", "0"))
        price->setFontName(COUNT_FONT);

    if (auto part = resolveUI("sBtnAsk")) {
        _btnAsk = std::make_shared<UIButton>(part);
        // Clicks that arrive while the pop-up is closing are dropped, here and on the buy button.
        _askClicked = _btnAsk->listen(UIButton::CLICKED, [this](platform::Event&) {
            if (!_closing)
                dispatchSignal(ASK_TICKETS);
        });
    } else {
        Log::w("Warning : ViewTickets -> the layout has no \"sBtnAsk\"", this);
    }
    if (auto part = resolveUI("sBtnBuy")) {
        _btnBuy = std::make_shared<UIButton>(part);
        _buyClicked = _btnBuy->listen(UIButton::CLICKED, [this](platform::Event&) {
            if (!_closing)
                dispatchSignal(BUY_TICKETS);
        });
    } else {
        Log::w("Warning : ViewTickets -> the layout has no \"sBtnBuy\"", this);
    }
}

void ViewTickets::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    auto tickets = std::dynamic_pointer_cast<DataBuilderTickets>(record);
    if (!tickets || !tickets->user) {
        Log::w("Warning : ViewTickets -> no player record to show", this);
        return;
    }
    _user = tickets->user;
    refresh();
}

// An event can come after remove has cleared the state; without the destroyed test, refresh would
// start a timer on a dead view.
void ViewTickets::updateUser(EventUser& event)
{
    if (destroyed() || !event.user())
        return;
    _user = event.user();
    refresh();
}

// Safe to repeat only because it starts by stopping the old tick, so at most one timer lowers the
// count. Without a record it stops there and leaves the fields as they are.
void ViewTickets::refresh()
{
    stopTick();
    if (!_user)
        return;
    const std::int64_t now = getTimeStamp();
    const bool full = _user->ticketsCount() == _user->maxTickets();
    setVisible("sBtnBuy", !full);
    setVisible("txtBuy", !full);
    if (full) {
        _remainingTime.setTime(0);
        showCount();
        setVisible("txtCount", false);
        setFieldText("txtNextTicket", Translations::translate(TextKeys::TICKETS_POPUP_BUYTICKETS_DESCRIPTION_FULL));
    } else {
        // The next ticket is due at tsTicket plus the ticket time. With 1000, 600 and a present
        // time of 1450, 150 seconds are left; a due time already past gives a negative number.
        const double left = std::trunc(_user->tsTicket() + ConfigApplication::TICKET_TIME() - static_cast<double>(now));
        // Clamped before the cast, since converting a double outside the range of int is undefined
        // behaviour.
        const int seconds = static_cast<int>(std::clamp(left, -1.0e9, 1.0e9));
        _remainingTime.setTime(seconds);
        if (seconds > 0) {
            // The repeat count equals the seconds left, so the timer ends by itself as the count
            // reaches 0. With 0 or fewer seconds no timer is made and the display waits for the
            // next user event.
            _tick = std::make_unique<platform::Timer>(TICK_MS, seconds);
            _tickListener = _tick->listen(platform::TimerEvent::TIMER, [this](platform::Event&) {
                _remainingTime.setTime(_remainingTime.time() - 1);
                showCount();
            });
            _tick->start();
        }
        setVisible("txtCount", true);
        showCount();
        setFieldText("txtNextTicket", Translations::translate(TextKeys::TICKETS_POPUP_NEXTTICKET));
    }
    // Widened to 64 bits before the subtraction. With 2 tickets of 5, 3 are missing, and at a
    // price of 2 each the button shows 6. On a full stock this gives 0, in fields hidden above.
    const std::int64_t missing = static_cast<std::int64_t>(_user->maxTickets()) - _user->ticketsCount();
    setFieldText("sBtnBuy.txtPrice", std::to_string(missing * ConfigApplication::TICKET_PRICE()));
    setFieldText("txtBuy", replaceAll(Translations::translate(TextKeys::TICKETS_POPUP_BUYTICKETS_DESCRIPTION),
                                      "%tickets", std::to_string(missing)));
}

void ViewTickets::showCount()
{
    // Never below zero on screen: the player model's own timer credits the ticket.
    const TimeObject shown(std::max(0, _remainingTime.time()));
    setFieldText("txtCount", shown.format(Translations::translate(TextKeys::TICKETS_POPUP_COUNT)));
}

bool ViewTickets::ticking() const
{
    return _tick && _tick->running();
}

// The listener goes before the timer it is attached to. Calling this with no timer is harmless.
void ViewTickets::stopTick()
{
    _tickListener.reset();
    if (_tick)
        _tick->stop();
    _tick.reset();
}

// Does nothing when the layout lacks the part, so refresh needs no tests of its own.
void ViewTickets::setVisible(const std::string& name, bool visible)
{
    if (auto part = resolveUI(name))
        part->setVisible(visible);
}

std::string ViewTickets::fieldText(const std::string& name) const
{
    auto field = std::dynamic_pointer_cast<display::TextField>(resolveUI(name));
    return field ? field->text() : std::string();
}

bool ViewTickets::fieldVisible(const std::string& name) const
{
    auto part = resolveUI(name);
    return part && part->visible();
}

// The flag is raised before the signal, so a handler that calls close again returns at once and
// CLICK_CLOSE is sent a single time.
void ViewTickets::close()
{
    if (_closing)
        return;
    _closing = true;
    dispatchSignal(CLICK_CLOSE);
    PopupView::close();
}

std::shared_ptr<IFocusButton> ViewTickets::getFocusButton(const std::string& buttonId)
{
    // A full stock hides the buy button, and a hidden button is not offered for focus.
    if (buttonId == FocusButtonList::TICKETS_BUY)
        return _btnBuy && fieldVisible("sBtnBuy") ? _btnBuy : nullptr;
    if (buttonId == FocusButtonList::TICKETS_ASK)
        return _btnAsk;
    return nullptr;
}

// The tick stops first, as its listener writes to fields that the base class is about to tear
// down.
void ViewTickets::remove()
{
    if (destroyed())
        return;
    stopTick();
    _askClicked.reset();
    _buyClicked.reset();
    UtilsDisplay::destroy(_btnAsk);
    _btnAsk.reset();
    UtilsDisplay::destroy(_btnBuy);
    _btnBuy.reset();
    _user.reset();
    _remainingTime.setTime(0);
    PopupView::remove();
    // The atlas is released last, after the base class has removed the view drawn from it.
    for (const auto& name : TEXTURES)
        GetVantelAssets::removeTextureAtlas(name);
}

} // namespace bramble
