#pragma once

#include "models/vos/VOAnimal.hpp"
#include "views/components/uis/custo/UISlidingPanel.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <array>
#include <memory>
#include <string>

namespace bramble {

class UIScroller;

// The size panel: one horizontal slider for each of the nose, the head and the body. A drag
// raises its part's event with the scale factor under the finger, rounded to one decimal; the
// knob itself follows the finger.
class UIPanelSize : public UISlidingPanel {
public:
    static constexpr const char* LAYOUT = "sizePannel";
    static constexpr const char* CHANGE_BODY_SIZE = "UIPanelSize.CHANGE_BODY_SIZE";
    static constexpr const char* CHANGE_HEAD_SIZE = "UIPanelSize.CHANGE_HEAD_SIZE";
    static constexpr const char* CHANGE_NOSE_SIZE = "UIPanelSize.CHANGE_NOSE_SIZE";

    explicit UIPanelSize(std::shared_ptr<platform::display::DisplayObject> container);
    ~UIPanelSize() override;

    void update(const VOAnimal& animal);

    // min + (max - min) x ratio to the nearest tenth, halves upward.
    static double sizeAt(double min, double max, double ratio);

    // "nose", "head" or "body"; null for another part or when the layout lacks it.
    UIScroller* scroller(const std::string& part) const;

protected:
    void onPreDestroy() override;

private:
    struct Slider {
        const char* part;
        const char* path;
        const char* event;
        double min;
        double max;
        double (VOAnimal::*size)() const;
    };
    static const std::array<Slider, 3> SLIDERS;

    void onScroll(std::size_t slider, platform::Event& event);

    std::array<std::shared_ptr<UIScroller>, 3> _scrollers;
    std::array<platform::ListenerHandle, 3> _scrolls;
};

} // namespace bramble
