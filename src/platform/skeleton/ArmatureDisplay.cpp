/*
 * Brings the armature's pose up to date before the sprite is measured, hit-tested or drawn.
 */
#include "platform/skeleton/ArmatureDisplay.hpp"

#include "platform/skeleton/Armature.hpp"

namespace platform::skeleton {

// Armature clears the pointer both in dispose and in its destructor, so a display that lives
// longer skips this step.
void ArmatureDisplay::validate() const
{
    if (_armature)
        _armature->validate();
}

display::Rectangle ArmatureDisplay::getBounds(const display::DisplayObject* targetSpace) const
{
    validate();
    return Sprite::getBounds(targetSpace);
}

display::DisplayObject* ArmatureDisplay::hitTest(const display::Point& localPoint, bool forTouch)
{
    validate();
    return Sprite::hitTest(localPoint, forTouch);
}

void ArmatureDisplay::render(display::RenderSupport& support, float parentAlpha) const
{
    validate();
    Sprite::render(support, parentAlpha);
}

} // namespace platform::skeleton
