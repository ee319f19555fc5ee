#pragma once

#include "vantel/ui/BasicUI.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>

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

} // namespace bramble
