/*
 * Moves a target's properties along an easing curve as time is fed in through advanceTime. The
 * clock _currentTime is negative during a delay and runs from 0 to _totalTime within a cycle. When
 * it first reaches 0 the start values are captured, and from then on each step blends start and
 * end by progress() and writes the result to the target. Repeats set the clock back, and the last
 * cycle takes the tween out of its juggler before reporting completion.
 */
#include "platform/display/Tween.hpp"

#include "platform/core/Logger.hpp"
#include "platform/display/Juggler.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::display {

namespace {

// Case-sensitive; the bare name "Color" does not count, as something must come before the suffix.
bool isColorName(std::string_view name)
{
    return name == "color" || (name.size() > 5 && name.ends_with("Color"));
}

// Blends each 8-bit channel separately, since blending the packed number would spill between
// channels. Halfway from 0xFF0000 to 0x0000FF gives 0x800080, 127.5 rounding up to 128. The clamp
// keeps an overshooting curve inside its channel.
double lerpColor(double from, double to, double t)
{
    const auto a = static_cast<std::uint32_t>(std::clamp(from, 0.0, 16777215.0));
    const auto b = static_cast<std::uint32_t>(std::clamp(to, 0.0, 16777215.0));
    std::uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double ca = (a >> shift) & 0xFF;
        const double cb = (b >> shift) & 0xFF;
        const double c = std::clamp(std::round(ca + (cb - ca) * t), 0.0, 255.0);
        out |= static_cast<std::uint32_t>(c) << shift;
    }
    return out;
}

} // namespace

// _transitionName must stay declared before _transition, which is looked up from it after the
// argument has been moved away.
Tween::Tween(const std::shared_ptr<ITweenTarget>& target, double seconds, std::string transition)
    : _target(target), _owner(target ? Lifetime::Ref(target->lifetime()) : Lifetime::Ref()),
      _transitionName(std::move(transition)), _transition(Transitions::get(_transitionName)),
      _totalTime(seconds > 0 ? seconds : 0)
{
}

// Add properties before the tween starts: start values are captured once, and apply skips a
// property without one.
void Tween::animate(std::string property, double endValue)
{
    for (auto& p : _properties)
        if (p.name == property) {
            p.end = endValue;
            return;
        }
    Property p;
    p.color = isColorName(property);
    p.name = std::move(property);
    p.end = endValue;
    _properties.push_back(std::move(p));
}

void Tween::moveTo(double x, double y)
{
    animate("x", x);
    animate("y", y);
}

void Tween::scaleTo(double factor)
{
    animate("scaleX", factor);
    animate("scaleY", factor);
}

void Tween::fadeTo(double alpha)
{
    animate("alpha", alpha);
}

void Tween::setDelay(double seconds)
{
    const double delay = seconds > 0 ? seconds : 0;
    // Takes the old delay back and applies the new one, keeping the time already elapsed. With 0.5
    // of a delay of 1 gone, the clock is at -0.5; a new delay of 3 moves it to -2.5.
    _currentTime = _currentTime + _delay - delay;
    _delay = delay;
}

double Tween::progress() const
{
    const double ratio = _totalTime > 0 ? std::clamp(_currentTime / _totalTime, 0.0, 1.0) : 1.0;
    // With reverse set, odd cycles run backwards: a ratio of 0.25 is eased as 0.75.
    const bool reversed = _reverse && (_cyclesDone % 2 == 1);
    return reversed ? _transition(1.0 - ratio) : _transition(ratio);
}

bool Tween::isComplete() const
{
    // _repeatCount counts down to 1 for the last cycle, so 0 never completes.
    return _currentTime >= _totalTime && _repeatCount == 1;
}

void Tween::captureStartValues(ITweenTarget& target)
{
    for (auto& p : _properties) {
        if (auto value = target.getProperty(p.name)) {
            p.start = *value;
            p.known = true;
        } else {
            logWarning("Tween: the target has no property \"" + p.name + "\"");
        }
    }
}

void Tween::apply(ITweenTarget& target, double eased)
{
    for (const auto& p : _properties) {
        if (!p.known)
            continue;
        double value = p.color ? lerpColor(p.start, p.end, eased) : p.start + (p.end - p.start) * eased;
        if (_roundToInt)
            value = std::round(value);
        target.setProperty(p.name, value);
    }
}

void Tween::advanceTime(double seconds)
{
    if (seconds <= 0 || isComplete())
        return;
    // The strong reference keeps the target alive through the callbacks below.
    const auto target = _target.lock();
    if (!target) {
        removeFromJuggler();
        return;
    }

    const double previousTime = _currentTime;
    const double restTime = _totalTime - _currentTime;
    // Time beyond the end of this cycle is kept for the next: at 0.8 of 1 second, a step of 0.5
    // carries 0.3 over.
    double carryOver = seconds > restTime ? seconds - restTime : 0.0;
    _currentTime = std::min(_totalTime, _currentTime + seconds);
    if (_currentTime < 0 || previousTime >= _totalTime)
        return;

    if (!_started) {
        _started = true;
        // Captured before _onStart runs, so changes made there do not alter the start values;
        // repeats reuse them.
        captureStartValues(*target);
        if (_onStart)
            _onStart();
    }
    // Must come before _cyclesDone goes up, or the final step of a cycle would be eased in the
    // next cycle's direction.
    apply(*target, progress());
    if (_onUpdate)
        _onUpdate();

    if (previousTime < _totalTime && _currentTime >= _totalTime) {
        if (_repeatCount == 0 || _repeatCount > 1) {
            // The pause between cycles is negative time, just like the first delay.
            _currentTime = -_repeatDelay;
            ++_cyclesDone;
            if (_repeatCount > 1)
                --_repeatCount;
            // A cycle of no length would take the carried time for ever.
            if (_totalTime + _repeatDelay <= 0)
                carryOver = 0;
        } else {
            // Out of the juggler first, so that the callback may add it again or start another.
            std::function<void()> onComplete = _onComplete;
            removeFromJuggler();
            if (onComplete)
                onComplete();
            return;
        }
    }
    if (carryOver > 0)
        advanceTime(carryOver);
}

} // namespace platform::display
