/*
 * Turns a touch on a slider into a ratio along its track, and ties such a slider to a scroll
 * container. A drag sets the knob and dispatches the ratio; the linked container multiplies it by
 * its maximum position. When the container scrolls, its position divided by that maximum goes back
 * through update(), which dispatches nothing, so the exchange cannot circle. Track length is read
 * afresh on each use, and the direction decides whether x and width or y and height count.
 */
#include "views/components/uis/UIScroller.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/ScrollContainer.hpp"
#include "platform/display/TouchEvent.hpp"

#include <algorithm>
#include <any>
#include <utility>

namespace bramble {

namespace display = platform::display;

namespace {

// A missing part is logged and returned as null; the slider then works without it.
std::shared_ptr<BasicUI> wrapPart(const BasicUI& owner, const char* name)
{
    auto part = owner.resolveUI(name);
    if (!part) {
        Log::w(std::string("Warning : UIScroller -> the display has no ") + name, &owner);
        return nullptr;
    }
    return std::make_shared<BasicUI>(part);
}

} // namespace

UIScroller::UIScroller(std::shared_ptr<display::DisplayObject> content, std::string direction)
    : BasicUI(std::move(content)), _direction(std::move(direction))
{
    _track = wrapPart(*this, "sJauge");
    _knob = wrapPart(*this, "sCursor");
    _touchListening = this->content()->listen(display::TouchEvent::TOUCH,
                                              [this](platform::Event& event) { onTouch(event); });
}

// Gives 0 for a missing or destroyed track, which pins the knob to the start.
double UIScroller::trackLength() const
{
    if (!_track || _track->destroyed())
        return 0;
    return vertical() ? _track->height() : _track->width();
}

// The ratio is limited first, so on a 200-long track 0.25 puts the knob at 50 and 1.5 puts it at
// 200.
void UIScroller::update(double ratio)
{
    if (!_knob || _knob->destroyed())
        return;
    const double position = trackLength() * std::clamp(ratio, 0.0, 1.0);
    if (vertical())
        _knob->setY(position);
    else
        _knob->setX(position);
}

// Ignores touches that are not moving, and does nothing without a knob.
void UIScroller::onTouch(platform::Event& event)
{
    auto* touchEvent = dynamic_cast<display::TouchEvent*>(&event);
    if (!touchEvent || !content() || !_knob)
        return;
    auto touch = touchEvent->getTouch(content().get(), display::TouchPhase::Moved);
    if (!touch)
        return;
    // The touch is measured in the content's own coordinates, where the track starts at 0, so the
    // value along the axis is already the knob position. On a 200-long track a finger at 250 gives
    // position 200 and ratio 1.
    const display::Point local = touch->getLocation(content().get());
    const double length = trackLength();
    const double position = std::clamp(vertical() ? local.y : local.x, 0.0, std::max(length, 0.0));
    if (vertical())
        _knob->setY(position);
    else
        _knob->setX(position);
    // A track of no length has no ratio to give: its start stands for it.
    const double ratio = length > 0 ? position / length : 0.0;
    // The event lives on the stack and is valid during the dispatch alone; a listener that needs
    // the ratio later has to copy it.
    vantel::EventBasic scroll(SCROLL, this, ratio);
    dispatch(scroll);
}

void UIScroller::onPreDestroy()
{
    // Touch listening ends first, so no touch reaches the knob while the parts are being
    // destroyed.
    _touchListening.reset();
    UtilsDisplay::destroy(_track);
    UtilsDisplay::destroy(_knob);
    _track.reset();
    _knob.reset();
}

// Returns an empty link without an area. Without a part, the area is still listened to and
// onAreaScrolled still runs. The caller has to keep the returned link, as it holds the scroller
// and both handles.
ScrollerLink linkScroller(const std::shared_ptr<display::DisplayObject>& part,
                          const std::shared_ptr<display::ScrollContainer>& area, std::function<void()> onAreaScrolled)
{
    ScrollerLink link;
    if (!area)
        return link;
    // The listeners hold weak pointers, so the link does not keep the container alive and a late
    // event finds nothing to do.
    std::weak_ptr<display::ScrollContainer> weakArea = area;
    if (part) {
        link.scroller = std::make_shared<UIScroller>(part, area->vertical() ? UIScroller::VERTICAL
                                                                             : UIScroller::HORIZONTAL);
        link.scroller->update(0);
        // The container takes the part's index and pushes the part one place up. The lower bound
        // of 0 covers a part whose index comes back negative.
        if (auto* parent = part->parent())
            parent->addChildAt(area, std::max(parent->getChildIndex(part.get()), 0));
        link.barMoved = link.scroller->listen(UIScroller::SCROLL, [weakArea](platform::Event& event) {
            // The pointer form of any_cast gives null instead of throwing when the data is not a
            // double.
            const auto* ratio = std::any_cast<double>(&static_cast<vantel::EventBasic&>(event).data());
            auto live = weakArea.lock();
            if (!ratio || !live)
                return;
            // A ratio of 0.25 with a maximum of 400 scrolls to 100.
            if (live->vertical())
                live->setVerticalScrollPosition(live->maxVerticalScrollPosition() * *ratio);
            else
                live->setHorizontalScrollPosition(live->maxHorizontalScrollPosition() * *ratio);
        });
    }
    std::weak_ptr<UIScroller> weakBar = link.scroller;
    link.areaScrolled = area->listen(display::ScrollContainer::SCROLL,
                                     [weakArea, weakBar, onAreaScrolled = std::move(onAreaScrolled)](platform::Event&) {
                                         auto live = weakArea.lock();
                                         if (!live)
                                             return;
                                         if (auto bar = weakBar.lock(); bar && !bar->destroyed()) {
                                             const bool vertical = live->vertical();
                                             const double max = vertical ? live->maxVerticalScrollPosition()
                                                                         : live->maxHorizontalScrollPosition();
                                             const double at = vertical ? live->verticalScrollPosition()
                                                                        : live->horizontalScrollPosition();
                                             // A maximum of 0 means there is nothing to scroll,
                                             // and the test avoids dividing by it.
                                             bar->update(max > 0 ? at / max : 0);
                                         }
                                         if (onAreaScrolled)
                                             onAreaScrolled();
                                     });
    return link;
}

} // namespace bramble
