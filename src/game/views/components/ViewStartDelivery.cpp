/*
 * Runs a countdown pop-up whose skip price is recomputed on each tick. The constructor and
 * registerView prepare the texts and the button, update takes the delivery record and starts a
 * one-second timer, and each tick goes through refresh, which derives both the time and the price
 * from shownTime. A record with nothing left to count only raises a flag, and show then closes the
 * pop-up. Skipping, the end of the timer and an outside call all end in close, which takes effect
 * once; remove then releases the timer, the listeners and the button.
 */
#include "views/components/ViewStartDelivery.hpp"

#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderStartDelivery.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/IDeliverable.hpp"
#include "utils/TimeObject.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/core/Timer.hpp"
#include "platform/core/TimerEvent.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

namespace {

constexpr const char* COUNT_FONT = "MrBubbleFont";

// Gives null both for a missing part and for a part that is no text field, so callers need a
// single test.
std::shared_ptr<display::TextField> asField(const std::shared_ptr<display::DisplayObject>& part)
{
    return std::dynamic_pointer_cast<display::TextField>(part);
}

} // namespace

ViewStartDelivery::ViewStartDelivery()
    : PopupView(Translations::translate(TextKeys::START_DELIVERY_POPUP_TITLE), LAYOUT)
{
}

ViewStartDelivery::~ViewStartDelivery() = default;

void ViewStartDelivery::setText(const std::string& name, const std::string& text)
{
    setFieldText(name, text);
}

void ViewStartDelivery::registerView()
{
    PopupView::registerView();
    setText("txtEndDelivery", Translations::translate(TextKeys::START_DELIVERY_POPUP_RESTING_TIME));
    setText("txtSkip", Translations::translate(TextKeys::START_DELIVERY_POPUP_BUY_TEXT));
    if (auto count = asField(resolveUI("txtCount"))) {
        count->setFontName(COUNT_FONT);
        count->setText("00:00:00");
        count->setAutoSize(display::TextFieldAutoSize::Vertical);
    } else {
        Log::w("Warning : ViewStartDelivery -> the layout has no text field \"txtCount\"", this);
    }
    if (auto part = resolveUI("sBtnSkip")) {
        _btnSkip = std::make_shared<UIButton>(part);
        _skipClicked = _btnSkip->listen(UIButton::CLICKED, [this](platform::Event&) { onSkip(); });
    } else {
        Log::w("Warning : ViewStartDelivery -> the layout has no \"sBtnSkip\"", this);
    }
    if (auto price = asField(resolveUI("sBtnSkip.txtPrice")))
        price->setFontName(COUNT_FONT);
}

// Must run before show, which reads the flag set here. A record of another type leaves _vo null,
// and refresh and onSkip then do nothing.
void ViewStartDelivery::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    auto start = std::dynamic_pointer_cast<DataBuilderStartDelivery>(record);
    _vo = start ? start->vo : nullptr;
    if (!_vo) {
        Log::w("Warning : ViewStartDelivery -> no record in delivery; the pop-up closes", this);
        _closeOnShow = true;
        return;
    }
    const double remaining = _vo->getRemainingDeliveryTime();
    // Written as a negation so that a NaN time also counts as nothing left.
    if (!(remaining > 0)) {
        _closeOnShow = true;
        return;
    }
    // A second update replaces the timer, so the running one is stopped first.
    stopTimer();
    // One more tick than seconds left: the last one shows 0 and a price of 0.
    _timer = std::make_unique<platform::Timer>(TICK_MS, static_cast<int>(std::ceil(remaining)) + 1);
    _timerTick = _timer->listen(platform::TimerEvent::TIMER, [this](platform::Event&) { refresh(); });
    _timerComplete = _timer->listen(platform::TimerEvent::TIMER_COMPLETE, [this](platform::Event&) {
        stopTimer();
        close();
    });
    _timer->start();
    // Fills the fields at once; otherwise the placeholder from registerView would stay until the
    // first tick.
    refresh();
}

void ViewStartDelivery::show(const std::string& transition)
{
    PopupView::show(transition);
    // The stage shows a pop-up right after filling it, so the exit waits for the show.
    if (_closeOnShow && !_closing)
        close();
}

bool ViewStartDelivery::counting() const
{
    return _timer && _timer->running();
}

// Derived from the timer's counters, not from the clock. With 4.2 seconds remaining the timer gets
// 6 repeats: a count of 0 shows 5, a count of 5 shows 0, and a count of 6 would give -1, which is
// raised to 0.
int ViewStartDelivery::shownTime() const
{
    if (!_timer)
        return 0;
    return std::max(0, _timer->repeatCount() - _timer->currentCount() - 1);
}

void ViewStartDelivery::refresh()
{
    if (!_vo)
        return;
    const int shown = shownTime();
    setText("txtCount", TimeObject(shown).toString());
    // A record without a delivery time finishes for nothing rather than for a division by zero.
    const double deliveryTime = _vo->deliveryTime();
    // The price is proportional to the time left and rounded up, so a positive price stays at 1 or
    // more until 0 is shown. A price of 10 over 60 seconds with 31 shown gives 5.17, hence 6.
    const double price = deliveryTime > 0 ? std::ceil(_vo->deliveryPrice() * shown / deliveryTime) : 0;
    setText("sBtnSkip.txtPrice", std::to_string(static_cast<long long>(price)));
}

void ViewStartDelivery::onSkip()
{
    if (_closing || !_vo)
        return;
    // The purchase prices the finish again from the clock, so the shown price is not passed on.
    dispatchSignal(BUY, _vo);
    close();
}

// The flag is set before anything else, so a repeated call, or a skip click during the exit,
// returns early and the base class closes once.
void ViewStartDelivery::close()
{
    if (_closing)
        return;
    _closing = true;
    stopTimer();
    PopupView::close();
}

// Stops the timer without destroying it, because this also runs inside the timer's own completion
// listener. The object is released in remove.
void ViewStartDelivery::stopTimer()
{
    if (_timer)
        _timer->stop();
}

// The listeners capture this, so they are dropped before the timer and the button they listen to.
void ViewStartDelivery::remove()
{
    if (destroyed())
        return;
    _timerTick.reset();
    _timerComplete.reset();
    if (_timer) {
        _timer->stop();
        _timer.reset();
    }
    _skipClicked.reset();
    UtilsDisplay::destroy(_btnSkip);
    _vo.reset();
    PopupView::remove();
}

} // namespace bramble
