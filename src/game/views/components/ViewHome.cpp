/*
 * Shows one animal at a time and turns touches into requests for its neighbours, a purchase, an
 * adoption or a delivery. The view does not pick the next animal itself: move hides the panels and
 * sends a signal, and the answer comes back through an animal event into refresh. Taps and swipes
 * share the state of the touch under way, which the backdrop and swipe handlers fill and
 * onScreenTouch settles when the touch ends. Teardown runs through destroyWidgets, reached from
 * remove or from onPreDestroy, whichever comes first.
 */
#include "views/components/ViewHome.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/MoneysList.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "controllers/commands/build/datas/DataBuilderHome.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "gestures/GestureManager.hpp"
#include "gestures/data/GestureVars.hpp"
#include "gestures/data/SwipeGesture.hpp"
#include "gestures/events/GestureEvent.hpp"
#include "utils/sound/playSound.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "utils/tween/removeDelayVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIPanelBuy.hpp"
#include "views/components/uis/StablePanels.hpp"
#include "views/components/uis/UIPanelInfos.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TouchEvent.hpp"

namespace bramble {

namespace display = platform::display;

ViewHome::ViewHome()
{
    setName(NAME);
}

ViewHome::~ViewHome() = default;

double ViewHome::stageWidth()
{
    return SplashLayout::stageWidth();
}

double ViewHome::stageHeight()
{
    return SplashLayout::stageHeight();
}

void ViewHome::registerView()
{
    BasicView::registerView();
    _panels = std::make_unique<StablePanels>(
        *this, [this](platform::Event& event) { onPanelClicked(event); },
        [this](platform::Event& event) { onPanelDelivery(event); });
    _btnLeft = makeArrow(false);
    _btnRight = makeArrow(true);
    hidePanels();

    // Beneath everything: what no arrow or panel button takes is a tap on the stage.
    _backdrop = std::make_shared<display::Quad>(stageWidth(), stageHeight(), 0xFFFFFF);
    // Fully transparent: it is there to receive touches, not to be seen.
    _backdrop->setAlpha(0);
    addChildAt(_backdrop, 0);
    _backdropTouch = _backdrop->listen(display::TouchEvent::TOUCH,
                                       [this](platform::Event& event) { onBackdropTouch(event); });

    // Needs the view to be held by a shared_ptr already, so registerView cannot be called from the
    // constructor.
    auto self = shared_from_this();
    auto swipe = std::make_shared<SwipeGesture>([this](GestureEvent& event) { onSwipe(event); });
    _swipe = GestureManager::add(self, GestureVars().onSwipe(swipe).vars());
    // After the recogniser's, so a touch's end is judged by the swipe first.
    _screenTouch =
        listen(display::TouchEvent::TOUCH, [this](platform::Event& event) { onScreenTouch(event); });
}

// Both arrows use the same left-pointing picture. It is centred on the sprite's origin, so a scale
// of -1 mirrors it in place for the right side. Without the texture the button is still made, only
// with no picture.
std::shared_ptr<UIButton> ViewHome::makeArrow(bool right)
{
    auto sprite = std::make_shared<display::Sprite>();
    addChild(sprite);
    if (auto texture = GetVantelAssets::getTexture(ARROW_TEXTURE)) {
        auto image = std::make_shared<display::Image>(texture);
        image->setX(-image->width() / 2);
        image->setY(-image->height() / 2);
        sprite->addChild(image);
    } else {
        Log::w(std::string("Warning : ViewHome -> no picture \"") + ARROW_TEXTURE + "\" for the arrows",
               this);
    }
    auto button = std::make_shared<UIButton>(sprite);
    if (right)
        button->setScaleX(-1);
    button->registerDefaultScale();
    // The margin is counted to the arrow's edge, hence the added half width. With a converted
    // margin of 70 and a width of 100, the left arrow's centre is at 120 and the right one's at
    // the stage width minus 120.
    const double offset = convertXHD(ARROW_MARGIN) + button->width() / 2;
    button->setX(right ? stageWidth() - offset : offset);
    button->setY(stageHeight() * ARROW_Y);
    button->registerDefaultPosition();
    button->setVisible(false);
    _arrowClicks.push_back(button->listen(
        UIButton::CLICKED, [this, right](platform::Event&) { move(right ? Move::Next : Move::Prev); }));
    return button;
}

void ViewHome::update(std::shared_ptr<IDataBuilder> record)
{
    BasicView::update(record);
    auto data = std::dynamic_pointer_cast<DataBuilderHome>(record);
    if (!data) {
        Log::w("Warning : ViewHome -> no record to show", this);
        return;
    }
    refresh(data->animal);
}

// The common path for records and animal events. A null animal is stored and passed to the panels
// too, but showPanels then leaves them as they are.
void ViewHome::refresh(std::shared_ptr<VOAnimal> animal)
{
    if (destroyed() || !panelBuy() || !panelInfos())
        return;
    _animal = std::move(animal);
    // A delivery found run out is announced from inside the update, and may take the screen down.
    const platform::Lifetime::Ref alive = lifetime();
    panelBuy()->update(_animal);
    // The lifetime token is asked first: if the update destroyed this view, the other two checks
    // would already read freed members.
    if (!alive.alive() || destroyed() || !panelInfos())
        return;
    panelInfos()->updateAnimal(_animal);
    showPanels();
}

void ViewHome::showPanels()
{
    if (!_animal)
        return;
    panelInfos()->showWithDelay(PANELS_DELAY);
    // An adopted animal has nothing left to buy, so only its info panel is shown.
    if (!_animal->adopted())
        panelBuy()->showWithDelay(PANELS_DELAY);
}

void ViewHome::hidePanels()
{
    if (_panels)
        _panels->hide();
}

void ViewHome::onAnimalSelected(EventAnimal& event)
{
    refresh(event.animal());
}

void ViewHome::onAnimalUpdated(EventAnimal& event)
{
    const auto animal = event.animal();
    // An event about another animal must not replace the one on screen. While none is shown,
    // whatever the event carries is taken; once one is shown, a null animal is ignored.
    if (!_animal || (animal && animal->id() == _animal->id()))
        refresh(animal);
}

void ViewHome::onAnimalDelivered(EventAnimal& event)
{
    onAnimalUpdated(event);
}

void ViewHome::move(Move where)
{
    // Lets callers pass a rule's result straight in, with None meaning no request.
    if (where == Move::None)
        return;
    hidePanels();
    // The current animal goes along as the reference point for next and previous.
    dispatchSignal(where == Move::Next ? NEXT_ANIMAL : PREV_ANIMAL, _animal);
}

// On a stage of 1200 by 900, a tap above y 300 does nothing; below that, x under 200 means
// previous and x over 1000 means next. While the buy panel is visible, the area right of its left
// edge and above its bottom is excluded as well, so a near miss on the panel does not change the
// animal. The panel's x is its centre, hence the half width.
ViewHome::Move ViewHome::tapMove(double x, double y) const
{
    const double w = stageWidth();
    const double h = stageHeight();
    if (panelBuy() && panelBuy()->visible() && x > panelBuy()->x() - panelBuy()->panelWidth() / 2 &&
        y < panelBuy()->y() + panelBuy()->panelHeight())
        return Move::None;
    if (y < h / 3)
        return Move::None;
    if (x < w / 6)
        return Move::Prev;
    if (x > w - w / 6)
        return Move::Next;
    return Move::None;
}

// A finger moving right brings the previous animal, one moving left the next. On a stage 1000
// wide, a start below 200 or above 800 is refused; from 500, a step of 5 gives Prev, -5 gives Next
// and 4 gives None. The refused side bands are wider than the tap zones, so a touch that starts in
// a tap zone cannot turn into a swipe.
ViewHome::Move ViewHome::swipeMove(double startX, double dx) const
{
    const double w = stageWidth();
    if (startX < w / 5 || startX > w - w / 5)
        return Move::None;
    if (dx >= SWIPE_STEP)
        return Move::Prev;
    if (dx <= -SWIPE_STEP)
        return Move::Next;
    return Move::None;
}

void ViewHome::onBackdropTouch(platform::Event& event)
{
    auto* touch = dynamic_cast<display::TouchEvent*>(&event);
    if (!touch)
        return;
    if (touch->getTouch(_backdrop.get(), display::TouchPhase::Began))
        _touchOnBackdrop = true;
    // Only noted here, not acted on: the swipe may have used this touch already, and onScreenTouch
    // decides. A touch that began on an arrow or panel and ends on the backdrop does not count.
    if (auto ended = touch->getTouch(_backdrop.get(), display::TouchPhase::Ended); ended && _touchOnBackdrop)
        _tapPending = tapMove(ended->globalX(), ended->globalY());
}

void ViewHome::onSwipe(GestureEvent& event)
{
    // Later steps of a touch that has already moved are dropped. A step that fails the rule leaves
    // _swiped unset, so a following step can still qualify.
    if (!event.gm || _swiped)
        return;
    const Move where = swipeMove(event.gm->startGlobalX(), event.dx);
    if (where == Move::None)
        return;
    _swiped = true;
    move(where);
}

void ViewHome::onScreenTouch(platform::Event& event)
{
    auto* touch = dynamic_cast<display::TouchEvent*>(&event);
    if (!touch)
        return;
    // _touchOnBackdrop is left alone here, because the backdrop's handler has its turn first and
    // may have just set it for this very touch.
    if (touch->getTouch(this, display::TouchPhase::Began)) {
        _swiped = false;
        _tapPending = Move::None;
    }
    if (!touch->getTouch(this, display::TouchPhase::Ended))
        return;
    // One touch, one request: a swipe that asked already leaves the tap nothing to ask.
    const Move tap = _swiped ? Move::None : _tapPending;
    // All touch state is cleared before move, whose signal can set off a change of animal or
    // screen.
    _touchOnBackdrop = false;
    _tapPending = Move::None;
    _swiped = false;
    move(tap);
}

void ViewHome::onPanelClicked(platform::Event& event)
{
    auto* basic = dynamic_cast<vantel::EventBasic*>(&event);
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such events are ignored.
    const auto* action = basic ? std::any_cast<std::string>(&basic->data()) : nullptr;
    if (!action)
        return;
    if (*action == UIPanelBuy::BUY_HARD || *action == UIPanelBuy::BUY_SOFT) {
        auto request = std::make_shared<EventAnimal>(EventAnimal::CMD_BUY, this, _animal,
                                                     *action == UIPanelBuy::BUY_HARD ? MoneysList::HARD
                                                                                     : MoneysList::SOFT);
        dispatchSignal(BUY_ANIMAL, request);
    } else if (*action == UIPanelBuy::ADOPT) {
        dispatchSignal(ADOPT_ANIMAL, _animal);
    }
}

void ViewHome::onPanelDelivery(platform::Event& event)
{
    auto* basic = dynamic_cast<vantel::EventBasic*>(&event);
    // The payload has to be stored as a pointer to the base record, since any_cast matches the
    // exact type; the cast to an animal follows separately.
    const auto* record = basic ? std::any_cast<std::shared_ptr<VOShopRecord>>(&basic->data()) : nullptr;
    auto animal = record ? std::dynamic_pointer_cast<VOAnimal>(*record) : nullptr;
    if (animal)
        dispatchSignal(DELIVERY_ANIMAL, animal);
}

void ViewHome::show(const std::string& transition)
{
    BasicView::show(transition);
    playSound(SoundsList::MUSIC_MENU, true, MUSIC_VOLUME, 0, {}, true);
    // Without an animal the music still starts, but the arrows stay hidden. They are made visible
    // here and nowhere else, so the animal should be set before show.
    if (!_animal)
        return;
    for (const auto& arrow : {_btnLeft, _btnRight})
        if (arrow)
            arrow->setVisible(true);
    showPanels();
}

void ViewHome::hide(const std::string& transition)
{
    BasicView::hide(transition);
    if (_panels)
        _panels->stopListening();
    hidePanels();
    for (const auto& arrow : {_btnLeft, _btnRight})
        if (arrow)
            arrow->setVisible(false);
    // A second hide replaces the pending call, so the delay restarts and HIDDEN goes out once.
    if (_hidden)
        removeDelayVantel(_hidden);
    _hidden =
        std::make_shared<display::DelayedCall>([this] { dispatchSignal(HIDDEN); }, HIDDEN_DELAY, lifetime());
    addDelayVantel(_hidden);
}

std::shared_ptr<IFocusButton> ViewHome::getFocusButton(const std::string& buttonId)
{
    if (buttonId == FocusButtonList::ADOPT && panelBuy())
        return panelBuy()->getFocusButton(buttonId);
    return nullptr;
}

// May run twice, from remove and then from onPreDestroy: whatever is released is also cleared, so
// the second pass finds nothing to do. Listeners go first, so no touch or click reaches a
// half-dismantled view.
void ViewHome::destroyWidgets()
{
    _arrowClicks.clear();
    if (_panels)
        _panels->stopListening();
    _backdropTouch.reset();
    _screenTouch.reset();
    // Cancelled so that HIDDEN is not sent after teardown.
    if (_hidden) {
        removeDelayVantel(_hidden);
        _hidden.reset();
    }
    if (_swipe) {
        _swipe->dispose();
        _swipe.reset();
    }
    // From here on panelBuy and panelInfos return null, which makes refresh and getFocusButton
    // give up early.
    _panels.reset();
    for (auto* arrow : {&_btnLeft, &_btnRight}) {
        if (*arrow) {
            (*arrow)->destroy();
            arrow->reset();
        }
    }
}

void ViewHome::onPreDestroy()
{
    destroyWidgets();
}

void ViewHome::remove()
{
    if (_removed)
        return;
    _removed = true;
    destroyWidgets();
    BasicView::remove();
    // Released last, after the arrows whose pictures may come from it.
    GetVantelAssets::removeTextureAtlas(TEXTURES);
}

} // namespace bramble
