/*
 * Links three sliders to three body sizes, in both directions. An update turns the animal's sizes
 * into slider ratios; a scroll turns the ratio back into a rounded size and raises it as an event,
 * leaving the animal itself unchanged. SLIDERS drives both ways, and its index is shared with
 * _scrollers and _scrolls.
 */
#include "views/components/uis/custo/UIPanelSize.hpp"

#include "consts/SheepBodyPartSizes.hpp"
#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/events/EventBasic.hpp"
#include "views/components/uis/UIScroller.hpp"

#include <cmath>

namespace bramble {

namespace display = platform::display;

// The last member points to the VOAnimal getter for that size. Each max must differ from its min,
// since update divides by their difference.
const std::array<UIPanelSize::Slider, 3> UIPanelSize::SLIDERS{{
    {"nose", "sSizePannel.sScrollerNose", CHANGE_NOSE_SIZE, SheepBodyPartSizes::MIN_NOSE_SIZE,
     SheepBodyPartSizes::MAX_NOSE_SIZE, &VOAnimal::noseSize},
    {"head", "sSizePannel.sScrollerHead", CHANGE_HEAD_SIZE, SheepBodyPartSizes::MIN_HEAD_SIZE,
     SheepBodyPartSizes::MAX_HEAD_SIZE, &VOAnimal::headSize},
    {"body", "sSizePannel.sScrollerBody", CHANGE_BODY_SIZE, SheepBodyPartSizes::MIN_BODY_SIZE,
     SheepBodyPartSizes::MAX_BODY_SIZE, &VOAnimal::bodySize},
}};

UIPanelSize::UIPanelSize(std::shared_ptr<display::DisplayObject> container)
    : UISlidingPanel(std::move(container), LAYOUT)
{
    for (std::size_t i = 0; i < SLIDERS.size(); ++i) {
        auto content = resolveUI(SLIDERS[i].path);
        if (!content) {
            Log::w(std::string("Warning : UIPanelSize -> the layout has no slider ") + SLIDERS[i].path, this);
            // The slot stays null, which update, scroller and onPreDestroy allow for; the other
            // sliders still work.
            continue;
        }
        _scrollers[i] = std::make_shared<UIScroller>(content);
        _scrollers[i]->update(0);
        _scrolls[i] = _scrollers[i]->listen(UIScroller::SCROLL,
                                            [this, i](platform::Event& event) { onScroll(i, event); });
    }
    caption("sSizePannel.txtNose", TextKeys::CUSTO_SIZE_NOSE);
    caption("sSizePannel.txtBody", TextKeys::CUSTO_SIZE_BODY);
    caption("sSizePannel.txtHead", TextKeys::CUSTO_SIZE_HEAD);
    caption("sSizePannel.txtTitle", TextKeys::CUSTO_SIZE_TITLE);
}

UIPanelSize::~UIPanelSize() = default;

double UIPanelSize::sizeAt(double min, double max, double ratio)
{
    // From 0.8 to 1.3 at ratio 0.5 the sum is about 1.05; times 10 plus 0.5 is about 11, and floor
    // gives 1.1. Landing a hair under 11 without the margin would give 1.0.
    const double value = min + (max - min) * ratio;
    // The margin keeps a half that the sum lands just under (0.8 + 0.25) a half.
    return std::floor(value * 10 + 0.5 + 1e-9) / 10;
}

void UIPanelSize::update(const VOAnimal& animal)
{
    for (std::size_t i = 0; i < SLIDERS.size(); ++i)
        if (_scrollers[i]) {
            const Slider& slider = SLIDERS[i];
            // The inverse of sizeAt, without rounding: size 1.0 between 0.5 and 1.5 puts the knob
            // at 0.5.
            _scrollers[i]->update(((animal.*slider.size)() - slider.min) / (slider.max - slider.min));
        }
}

void UIPanelSize::onScroll(std::size_t i, platform::Event& event)
{
    const auto* scroll = dynamic_cast<vantel::EventBasic*>(&event);
    // The data must be exactly a double; an event holding another type is dropped.
    const auto* ratio = scroll ? std::any_cast<double>(&scroll->data()) : nullptr;
    if (!ratio)
        return;
    vantel::EventBasic change(SLIDERS[i].event, this, sizeAt(SLIDERS[i].min, SLIDERS[i].max, *ratio));
    dispatch(change);
}

UIScroller* UIPanelSize::scroller(const std::string& part) const
{
    for (std::size_t i = 0; i < SLIDERS.size(); ++i)
        if (part == SLIDERS[i].part)
            return _scrollers[i].get();
    return nullptr;
}

void UIPanelSize::onPreDestroy()
{
    // Handles are released before the scrollers they listen to, as their callbacks use this panel.
    for (auto& handle : _scrolls)
        handle.reset();
    for (auto& scroller : _scrollers) {
        if (scroller)
            scroller->destroy();
        scroller.reset();
    }
}

} // namespace bramble
