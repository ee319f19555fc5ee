#pragma once

#include "platform/display/Sprite.hpp"

namespace platform::skeleton {

class Armature;

// The sprite of an armature: one child node per slot, in draw order. Before it is drawn or
// measured it has its armature bring the pose up to date, so a change made while the armature
// stands still (a bone resized on a stopped figure) shows too.
class ArmatureDisplay : public display::Sprite {
public:
    explicit ArmatureDisplay(Armature* armature) : _armature(armature) {}

    // Null once the armature is gone.
    Armature* armature() const { return _armature; }

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    display::DisplayObject* hitTest(const display::Point& localPoint, bool forTouch = false) override;
    void render(display::RenderSupport& support, float parentAlpha) const override;

private:
    friend class Armature;

    void validate() const;

    Armature* _armature;
};

} // namespace platform::skeleton
