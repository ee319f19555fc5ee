#pragma once

#include "vantel/ui/BasicUI.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform::display {
class ScrollContainer;
} // namespace platform::display

namespace bramble {

// A drag slider over a display object holding the track "sJauge" (from the local origin) and the
// knob "sCursor". Only moving touches count: the knob follows the finger along the track, with
// no momentum, and every move raises "UIScroller.SCROLL" with the ratio in [0, 1].
class UIScroller : public BasicUI {
public:
    static constexpr const char* HORIZONTAL = "UIScroller.HORIZONTAL";
    static constexpr const char* VERTICAL = "UIScroller.VERTICAL";
    static constexpr const char* SCROLL = "UIScroller.SCROLL";

    explicit UIScroller(std::shared_ptr<platform::display::DisplayObject> content,
                        std::string direction = HORIZONTAL);

    // Places the knob at the clamped ratio without raising anything.
    void update(double ratio);

    const std::string& direction() const { return _direction; }
    void setDirection(std::string direction) { _direction = std::move(direction); }

    // Null when the display lacks them.
    const std::shared_ptr<BasicUI>& track() const { return _track; }
    const std::shared_ptr<BasicUI>& knob() const { return _knob; }

    std::string_view packageName() const override { return "views.components.uis"; }

protected:
    void onPreDestroy() override;

private:
    bool vertical() const { return _direction == VERTICAL; }
    double trackLength() const;
    void onTouch(platform::Event& event);

    std::string _direction;
    std::shared_ptr<BasicUI> _track;
    std::shared_ptr<BasicUI> _knob;
    // The content may outlive the scroller.
    platform::ListenerHandle _touchListening;
};

// A scroll bar and a scroll container kept in step both ways (the bar runs along the container's
// axis): dragging the bar moves the
// container, scrolling the container moves the knob (to the start when it cannot scroll) and then
// runs onAreaScrolled. The container goes beneath the bar's part in its parent, so the bar keeps
// its touches. The handles end the link.
struct ScrollerLink {
    std::shared_ptr<UIScroller> scroller;
    platform::ListenerHandle barMoved;
    platform::ListenerHandle areaScrolled;
};
// Without a part there is no bar, and the caller places the container itself.
ScrollerLink linkScroller(const std::shared_ptr<platform::display::DisplayObject>& part,
                          const std::shared_ptr<platform::display::ScrollContainer>& area,
                          std::function<void()> onAreaScrolled = {});

} // namespace bramble
