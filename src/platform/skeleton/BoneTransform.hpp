#pragma once

namespace platform::skeleton {

// A bone's transform or an animation's offset to it: position in points, rotation in radians
// (clockwise on screen), scale factors.
struct BoneTransform {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;

    // Straight from `from` (t = 0) to `to` (t = 1).
    static BoneTransform lerp(const BoneTransform& from, const BoneTransform& to, double t)
    {
        return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                from.rotation + (to.rotation - from.rotation) * t,
                from.scaleX + (to.scaleX - from.scaleX) * t, from.scaleY + (to.scaleY - from.scaleY) * t};
    }

    bool operator==(const BoneTransform&) const = default;
};

} // namespace platform::skeleton
