#pragma once

#include "platform/display/IAnimatable.hpp"
#include "platform/display/ITweenTarget.hpp"
#include "platform/display/Transitions.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

// Animates numeric properties of a target from their values when the tween starts (after its
// delay) to the given end values. Properties named "color" or ending in "Color" are 0xRRGGBB
// colours and move channel by channel. The tween holds its target weakly: once the target is
// gone the tween ends without calling back.
class Tween : public IAnimatable {
public:
    Tween(const std::shared_ptr<ITweenTarget>& target, double seconds, std::string transition = "linear");

    // Adds a property to animate; a second call for the same name replaces its end value.
    void animate(std::string property, double endValue);
    // Shorthands.
    void moveTo(double x, double y);
    void scaleTo(double factor);
    void fadeTo(double alpha);

    void advanceTime(double seconds) override;
    const Lifetime::Ref& owner() const override { return _owner; }

    std::shared_ptr<ITweenTarget> target() const { return _target.lock(); }
    double totalTime() const { return _totalTime; }
    double currentTime() const { return _currentTime; }
    // The eased fraction of the current run (0 to 1, beyond for curves that overshoot).
    double progress() const;
    bool isComplete() const;
    const std::string& transitionName() const { return _transitionName; }

    double delay() const { return _delay; }
    void setDelay(double seconds);
    int repeatCount() const { return _repeatCount; }
    // 0 repeats for ever; negative counts as 1.
    void setRepeatCount(int count) { _repeatCount = count < 0 ? 1 : count; }
    double repeatDelay() const { return _repeatDelay; }
    void setRepeatDelay(double seconds) { _repeatDelay = seconds > 0 ? seconds : 0; }
    bool reverse() const { return _reverse; }
    void setReverse(bool reverse) { _reverse = reverse; }
    bool roundToInt() const { return _roundToInt; }
    void setRoundToInt(bool round) { _roundToInt = round; }

    void setOnStart(std::function<void()> fn) { _onStart = std::move(fn); }
    void setOnUpdate(std::function<void()> fn) { _onUpdate = std::move(fn); }
    void setOnComplete(std::function<void()> fn) { _onComplete = std::move(fn); }

private:
    struct Property {
        std::string name;
        double start = 0;
        double end = 0;
        bool color = false;
        bool known = false;
    };

    void captureStartValues(ITweenTarget& target);
    void apply(ITweenTarget& target, double ratio);

    std::weak_ptr<ITweenTarget> _target;
    Lifetime::Ref _owner;
    std::vector<Property> _properties;
    std::string _transitionName;
    Transitions::Curve _transition;
    double _totalTime;
    double _currentTime = 0;
    double _delay = 0;
    int _repeatCount = 1;
    double _repeatDelay = 0;
    bool _reverse = false;
    bool _roundToInt = false;
    bool _started = false;
    int _cyclesDone = 0;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
};

} // namespace platform::display
