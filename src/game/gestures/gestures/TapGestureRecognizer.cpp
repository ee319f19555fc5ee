/*
 * Recognises a touch that is still possible as a tap when it is released. The start declares it
 * possible, moves withdraw or restore that according to the target's bounds or the point mode, and
 * the release returns the current state. The settings are read once at initialisation and keep
 * their defaults where absent.
 */
#include "gestures/gestures/TapGestureRecognizer.hpp"

#include "gestures/utils/GestureConfigKey.hpp"
#include "gestures/utils/GestureType.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bramble {

using platform::display::TouchPhase;

TapGestureRecognizer::TapGestureRecognizer(int priority, bool requireGestureRecognizerToFail)
    : GestureRecognizerPlugin(GestureType::TAP, priority, requireGestureRecognizerToFail, false, 1)
{
}

bool TapGestureRecognizer::_onInitGesture(std::shared_ptr<Gesture> description, const GestureConfig* settings,
                                          GestureManager* manager)
{
    const bool accepted = GestureRecognizerPlugin::_onInitGesture(std::move(description), settings, manager);
    if (const double* maxDist = configNumber(GestureConfigKey::MAX_DIST)) {
        // An unsigned count of pixels: a negative or impossible setting means no margin.
        const double v = std::isfinite(*maxDist) ? std::floor(*maxDist) : 0;
        // The value is clamped before the cast, as converting an out-of-range double to unsigned
        // is undefined. 12.7 becomes 12, and 0.5 becomes 0.
        _maxDist =
            v <= 0 ? 0u : static_cast<unsigned>(std::min(v, double(std::numeric_limits<unsigned>::max())));
    }
    if (const bool* pointMode = configFlag(GestureConfigKey::POINT_MODE))
        _pointMode = *pointMode;
    return accepted;
}

bool TapGestureRecognizer::checkGesture(const TouchList& touches)
{
    if (touches.empty())
        return false;
    const auto& touch = *touches.front();
    switch (touch.phase()) {
    case TouchPhase::Began:
        notifyPossible(true);
        _failed = false;
        return false;
    case TouchPhase::Moved:
        // Here the first move settles it: nothing later in the same touch makes the tap possible
        // again.
        if (_pointMode) {
            _failed = true;
            if (_possible)
                notifyPossible(false);
            return false;
        }
        if (auto* object = target()) {
            // Bounds are taken in the stage's space to match the touch's global position. With x
            // 100, width 50 and a margin of 80, global x from 20 to 230 is inside.
            const auto bounds = object->getBounds(object->stage());
            const double margin = _maxDist;
            const bool outside = touch.globalX() < bounds.x - margin || touch.globalY() < bounds.y - margin ||
                                 touch.globalX() > bounds.x + bounds.width + margin ||
                                 touch.globalY() > bounds.y + bounds.height + margin;
            // Judged anew on each move, so a finger that slides out and comes back can still tap.
            notifyPossible(!outside);
        }
        return false;
    case TouchPhase::Ended:
        _failed = false;
        return _possible;
    default:
        return false;
    }
}

} // namespace bramble
