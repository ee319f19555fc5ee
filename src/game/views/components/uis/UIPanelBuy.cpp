/*
 * Drives a sliding shop panel from one record. The constructor binds the layout's fields and
 * builds the buttons; update() then stops any countdown, clears the panel, picks the state from
 * the record and shows or hides the result. During a delivery a one-second timer rewrites the
 * remaining time and the price of finishing early, and its completion raises the delivery event.
 * Event listeners may destroy the panel, so dispatching comes last or is followed by a lifetime
 * check.
 */
#include "views/components/uis/UIPanelBuy.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOAnimal.hpp"
#include "utils/TimeObject.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "utils/tween/removeDelayVantel.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/core/Timer.hpp"
#include "platform/core/TimerEvent.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/text/Translations.hpp"

#include <cmath>

namespace bramble {

namespace display = platform::display;

namespace {

constexpr const char* kPanel = "sBuyPannel";
constexpr const char* kBack = "sBuyPannel.qBack";
constexpr const char* kTitle = "sBuyPannel.txtTitle";
constexpr const char* kDelivery = "sBuyPannel.txtDelivery";
constexpr const char* kSoft = "sBuyPannel.sButtonSoft";
constexpr const char* kHard = "sBuyPannel.sButtonHard";

std::string translate(std::string_view key)
{
    return platform::text::Translations::translate(key);
}

// The catalogue's text with "%h", "%m" and "%s" replaced by the duration's parts.
std::string withDuration(std::string text, int seconds)
{
    // Must outlive the table below, which holds pointers to its strings.
    const TimeObject time(seconds);
    const std::pair<const char*, const std::string*> parts[] = {
        {"%h", &time.hoursStr()}, {"%m", &time.minutsStr()}, {"%s", &time.secondsStr()}};
    for (const auto& [mark, value] : parts) {
        // Each mark is two characters long, and the search resumes after the inserted value, so
        // inserted text is not scanned again: "%h:%h" with "07" becomes "07:%h", then continues
        // from index 2.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value->size()))
            text.replace(at, 2, *value);
    }
    return text;
}

std::string wholeNumber(double value)
{
    // The cast drops the fraction: 12.9 gives "12". A price that must round up has to be rounded
    // by the caller.
    return std::to_string(static_cast<long long>(value));
}

} // namespace

UIPanelBuy::UIPanelBuy(std::shared_ptr<display::DisplayObject> container, const std::string& textureName)
    : BasicUI(std::move(container), textureName)
{
    _panel = resolveUI(kPanel);
    if (!_panel) {
        Log::w("Warning : UIPanelBuy -> the layout \"" + textureName + "\" has no " + kPanel, this);
    } else {
        _panel->setX(0);
    }
    auto back = resolveUI(kBack);
    if (back && _panel) {
        back->setTouchable(false);
        // Measured in the panel's own coordinates, so the height runs from the panel's origin to
        // the background's bottom edge: a y of 10 and a height of 200 give 210. Without a
        // background both sizes stay 0.
        const display::Rectangle bounds = back->getBounds(_panel.get());
        _panelWidth = bounds.width;
        _panelHeight = bounds.y + bounds.height;
    }
    _txtBuy = std::dynamic_pointer_cast<display::TextField>(resolveUI(kTitle));
    _txtDelivery = std::dynamic_pointer_cast<display::TextField>(resolveUI(kDelivery));
    for (const auto& field : {_txtBuy, _txtDelivery})
        if (field)
            field->setTouchable(false);
    setField(_txtBuy, translate(TextKeys::BUY_PANEL_BUY));

    _btnBuyHard = makePriceButton(kHard, BUY_HARD);
    _btnBuySoft = makePriceButton(kSoft, BUY_SOFT);
    _btnEquip = makeBigButton(TextKeys::BUY_PANEL_EQUIP, EQUIP);
    _btnUnequip = makeBigButton(TextKeys::BUY_PANEL_UNEQUIP, UNEQUIP);
    _btnAdopt = makeBigButton(TextKeys::BUY_PANEL_ADOPT, ADOPT);
    if (_btnBuyHard) {
        setField(std::dynamic_pointer_cast<display::TextField>(_btnBuyHard->resolveUI("txtTitle")),
                 translate(TextKeys::BUY_PANEL_SPEED_DELIVERY));
        _hardPrice = std::dynamic_pointer_cast<display::TextField>(_btnBuyHard->resolveUI("txtPrice"));
    }
    if (_btnBuySoft) {
        _softTitle = std::dynamic_pointer_cast<display::TextField>(_btnBuySoft->resolveUI("txtTitle"));
        _softPrice = std::dynamic_pointer_cast<display::TextField>(_btnBuySoft->resolveUI("txtPrice"));
    }
    for (const auto& price : {_hardPrice, _softPrice}) {
        if (!price)
            continue;
        // Done once here because the lift is relative to the current y; repeating it would move
        // the price up further each time.
        price->setFontName("MrBubbleFont");
        price->setY(price->y() - convertXHD(PRICE_LIFT));
    }

    // The starting state is set by hand because hide() returns at once on an invisible panel. The
    // x matters: show() tweens from wherever the panel stands.
    hideElements();
    setX(hiddenX());
    setVisible(false);
}

// Defined here, where platform::Timer is a complete type, as deleting it through the unique_ptr
// requires.
UIPanelBuy::~UIPanelBuy() = default;

std::shared_ptr<UIButton> UIPanelBuy::makePriceButton(const std::string& path, const char* data)
{
    auto content = resolveUI(path);
    if (!content) {
        Log::w("Warning : UIPanelBuy -> the layout has no " + path, this);
        return nullptr;
    }
    // Created without listening; showPurchase() and startCountdown() enable it when its price is
    // on offer.
    auto button = std::make_shared<UIButton>(content, "none", std::string(data), false);
    // The handler captures this and the bare data pointer, so data must outlive the button, as the
    // class's string constants do. The handles are kept so that onPreDestroy() can drop them.
    _buttonClicks.push_back(
        button->listen(UIButton::CLICKED, [this, data](platform::Event&) { raiseClicked(data); }));
    return button;
}

std::shared_ptr<UIBigButton> UIPanelBuy::makeBigButton(const char* label, const char* data)
{
    auto button = std::make_shared<UIBigButton>(UIBigButton::BTN_GREEN, translate(label), std::string(data));
    if (auto panel = std::dynamic_pointer_cast<display::DisplayObjectContainer>(_panel)) {
        panel->addChild(button->content());
        auto back = resolveUI(kBack);
        button->setX(0);
        button->setY(back ? back->y() : _panelHeight / 2);
        button->registerDefaultPosition();
    }
    _buttonClicks.push_back(
        button->listen(UIButton::CLICKED, [this, data](platform::Event&) { raiseClicked(data); }));
    return button;
}

double UIPanelBuy::shownX() const
{
    // The widget's x is its centre: a stage of 1000, a panel of 300 and a margin of 20 pixels give
    // 830, which leaves the right edge at 980.
    return SplashLayout::stageWidth() - _panelWidth / 2 - convertXHD(MARGIN);
}

double UIPanelBuy::hiddenX() const
{
    // The left edge lands exactly on the stage's right edge: 1000 and 300 give 1150.
    return SplashLayout::stageWidth() + _panelWidth / 2;
}

void UIPanelBuy::setField(const std::shared_ptr<display::TextField>& field, const std::string& text)
{
    if (field)
        field->setText(text);
}

void UIPanelBuy::hideElements()
{
    for (const auto& field : {_txtBuy, _txtDelivery})
        if (field)
            field->setVisible(false);
    // Visibility and listening are separate on these plain buttons, so both are switched off here
    // and both must be switched on again to offer a price.
    for (const auto& button : {_btnBuySoft, _btnBuyHard}) {
        if (!button)
            continue;
        button->disable();
        button->setVisible(false);
    }
    for (const auto& button : {_btnEquip, _btnUnequip, _btnAdopt})
        if (button)
            button->hide();
    _state = State::Nothing;
}

void UIPanelBuy::update(std::shared_ptr<VOShopRecord> record)
{
    // Stopped before anything else, so that an earlier record's countdown cannot write into the
    // fields of the new one.
    if (_timer) {
        _timer->stop();
        _timer->reset();
    }
    hideElements();
    _vo = std::move(record);
    if (!_vo) {
        hide();
        return;
    }
    // A listener of the delivery event may tear the panel down.
    const platform::Lifetime::Ref alive = lifetime();
    // A local copy keeps the record usable below even if a listener frees the panel or gives it
    // another record.
    const std::shared_ptr<VOShopRecord> vo = _vo;
    // Purchased but not adopted offers Adopt; adopted and equipped offers Unequip; adopted and not
    // equipped offers Equip. The button and the state are chosen by the same tests and must stay
    // in step.
    if (vo->purchased()) {
        UIBigButton* button = !vo->adopted()   ? _btnAdopt.get()
                              : vo->equipped() ? _btnUnequip.get()
                                               : _btnEquip.get();
        _state = !vo->adopted() ? State::Adopt : vo->equipped() ? State::Unequip : State::Equip;
        if (button)
            button->show();
    } else if (vo->dateOfPurchase() > 0) {
        const double remaining = vo->getRemainingDeliveryTime();
        // The delivery is already due, so it is announced at once without a timer, and the state
        // stays Nothing.
        if (remaining == 0)
            raiseDelivery();
        else if (remaining > 0)
            startCountdown(remaining);
        // Below 0: bought "in the future", the device clock set back; nothing to offer.
    } else {
        showPurchase();
    }
    if (!alive.alive() || destroyed())
        return;
    // An adopted animal hides the panel whatever was chosen above, so Equip and Unequip come into
    // view only for other records.
    auto animal = std::dynamic_pointer_cast<VOAnimal>(vo);
    if (animal && animal->adopted())
        hide();
    else
        show();
}

void UIPanelBuy::showPurchase()
{
    _state = State::Purchase;
    if (_txtBuy)
        _txtBuy->setVisible(true);
    setField(_softTitle,
             withDuration(translate(TextKeys::BUY_PANEL_DELIVERY), static_cast<int>(_vo->deliveryTime())));
    setField(_hardPrice, wholeNumber(_vo->priceHard()));
    setField(_softPrice, wholeNumber(_vo->priceSoft()));
    for (const auto& button : {_btnBuyHard, _btnBuySoft}) {
        if (!button)
            continue;
        button->setVisible(true);
        button->enable();
    }
}

void UIPanelBuy::startCountdown(double remaining)
{
    // Only the hard-currency button returns here, to finish the delivery early; the soft one stays
    // as hideElements() left it.
    _state = State::Countdown;
    if (_txtDelivery)
        _txtDelivery->setVisible(true);
    if (_btnBuyHard) {
        _btnBuyHard->setVisible(true);
        _btnBuyHard->enable();
    }
    // Created on the first countdown and reused afterwards, so the two listeners are attached once
    // and do not pile up with each record.
    if (!_timer) {
        _timer = std::make_unique<platform::Timer>(TICK_MS);
        _timerTick =
            _timer->listen(platform::TimerEvent::TIMER, [this](platform::Event&) { refreshCountdown(); });
        _timerComplete = _timer->listen(platform::TimerEvent::TIMER_COMPLETE,
                                        [this](platform::Event&) { onCountdownEnd(); });
    }
    _timer->reset();
    // The text holds 0 for one tick before the delivery is announced.
    _timer->setRepeatCount(static_cast<int>(remaining) + 1);
    _timer->start();
    // The first tick is a whole interval away, so the fields are filled now.
    refreshCountdown();
}

void UIPanelBuy::refreshCountdown()
{
    if (!_timer || !_vo)
        return;
    // The extra tick is taken off again: 6 repeats with 2 done show 3. After the last tick the sum
    // is -1, which the clamp turns into 0.
    const int shown = std::max(0, _timer->repeatCount() - _timer->currentCount() - 1);
    setField(_txtDelivery, withDuration(translate(TextKeys::BUY_PANEL_WAIT_DELIVERY), shown));
    // A record without a delivery time finishes for nothing rather than for a division by zero.
    const double deliveryTime = _vo->deliveryTime();
    // The price falls in proportion to the time left and rounds up: a price of 10 over 60 seconds
    // with 25 left is 4.17, shown as 5. Rounding up keeps a positive price from reading 0 while
    // time remains.
    const double price = deliveryTime > 0 ? std::ceil(_vo->deliveryPrice() * shown / deliveryTime) : 0;
    setField(_hardPrice, wholeNumber(price));
}

void UIPanelBuy::onCountdownEnd()
{
    refreshCountdown();
    // Kept last, because a listener may free the panel.
    raiseDelivery();
}

void UIPanelBuy::raiseClicked(const char* data)
{
    // Sent as a std::string rather than a pointer, so the event owns its text.
    vantel::EventBasic event(CLICKED, this, std::string(data));
    dispatch(event);
}

void UIPanelBuy::raiseDelivery()
{
    vantel::EventBasic event(DELIVERY, this, _vo);
    dispatch(event);
}

void UIPanelBuy::cancelDelayed()
{
    if (_delayed) {
        removeDelayVantel(_delayed);
        _delayed.reset();
    }
}

void UIPanelBuy::show()
{
    if (visible() || destroyed())
        return;
    cancelDelayed();
    setVisible(true);
    setTouchable(true);
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    // This transition overshoots its target and settles back, so x briefly passes shownX() during
    // the slide.
    tweenVantel(content(), SLIDE_SECONDS, {{"x", shownX()}}, std::move(options));
    BasicUI::show();
}

void UIPanelBuy::hide()
{
    if (!visible() || destroyed())
        return;
    cancelDelayed();
    // A slide still running would go on pulling x towards shownX() after the jump below, so it is
    // removed first.
    if (auto* stage = display::Stage::current())
        stage->juggler().removeTweens(content().get());
    setX(hiddenX());
    BasicUI::hide();
}

void UIPanelBuy::showWithDelay(double delay)
{
    // At most one delayed show is pending, and a new call restarts the wait: calls at 0 and 0.3
    // seconds with a delay of 0.5 show the panel once, at 0.8.
    cancelDelayed();
    _delayed = std::make_shared<display::DelayedCall>([this] { show(); }, delay, lifetime());
    addDelayVantel(_delayed);
}

// A button is returned even while hidden or disabled. A known price id still gives null when the
// layout lacked that button.
std::shared_ptr<IFocusButton> UIPanelBuy::getFocusButton(const std::string& buttonId) const
{
    if (buttonId == FocusButtonList::ADOPT)
        return _btnAdopt;
    if (buttonId == FocusButtonList::BUY_SOFT)
        return _btnBuySoft;
    if (buttonId == FocusButtonList::BUY_HARD)
        return _btnBuyHard;
    if (buttonId == FocusButtonList::EQUIP)
        return _btnEquip;
    if (buttonId == FocusButtonList::UNEQUIP)
        return _btnUnequip;
    return nullptr;
}

std::string UIPanelBuy::softTitle() const
{
    return _softTitle ? _softTitle->text() : "";
}

std::string UIPanelBuy::softPrice() const
{
    return _softPrice ? _softPrice->text() : "";
}

std::string UIPanelBuy::hardPrice() const
{
    return _hardPrice ? _hardPrice->text() : "";
}

void UIPanelBuy::onPreDestroy()
{
    cancelDelayed();
    // The handlers capture this, so their handles are released before the timer is stopped and the
    // buttons are destroyed.
    _timerTick.reset();
    _timerComplete.reset();
    if (_timer) {
        _timer->stop();
        _timer.reset();
    }
    _buttonClicks.clear();
    // Destroyed explicitly rather than left to the resets below: getFocusButton() hands out shared
    // ownership, so a button may outlive the panel and must not keep listening.
    for (const auto& button : {_btnBuyHard, _btnBuySoft})
        if (button)
            button->destroy();
    for (const auto& button : {_btnEquip, _btnUnequip, _btnAdopt})
        if (button)
            button->destroy();
    _btnBuyHard.reset();
    _btnBuySoft.reset();
    _btnEquip.reset();
    _btnUnequip.reset();
    _btnAdopt.reset();
}

} // namespace bramble
