#include "platform/skeleton/WorldClock.hpp"

#include "platform/core/Clock.hpp"
#include "platform/skeleton/Armature.hpp"

#include <algorithm>
#include <cmath>

namespace platform::skeleton {

WorldClock::~WorldClock()
{
    clear();
}

WorldClock& WorldClock::clock()
{
    static WorldClock instance;
    return instance;
}

void WorldClock::add(const std::shared_ptr<Armature>& armature)
{
    if (!armature || armature->_clock == this || armature->disposed())
        return;
    if (armature->_clock)
        armature->_clock->remove(armature.get());
    armature->_clock = this;
    _armatures.push_back({armature, armature.get()});
}

void WorldClock::remove(const Armature* armature)
{
    const auto at =
        std::find_if(_armatures.begin(), _armatures.end(), [&](const Entry& e) { return e.raw == armature; });
    if (at == _armatures.end())
        return;
    // The armature may be in its destructor: its pointer is all there is to go by.
    at->raw->_clock = nullptr;
    _armatures.erase(at);
}

bool WorldClock::contains(const Armature* armature) const
{
    return armature && armature->_clock == this;
}

void WorldClock::clear()
{
    for (const Entry& e : _armatures)
        e.raw->_clock = nullptr;
    _armatures.clear();
}

void WorldClock::setTimeScale(double scale)
{
    _timeScale = std::isfinite(scale) && scale > 0 ? scale : 0;
}

void WorldClock::advanceTime(double seconds)
{
    const double now = platform::clock().sinceStartMs();
    if (!(seconds >= 0)) {
        // The other figures of the same frame: their next to nothing is left for the next
        // frame to count, rather than posing every armature once per figure.
        if (_lastAdvanceMs && now - *_lastAdvanceMs < kSameFrameMs)
            return;
        seconds = _lastAdvanceMs ? (now - *_lastAdvanceMs) / 1000.0 : 0;
    }
    _lastAdvanceMs = now;
    const double step = seconds * _timeScale;
    _time += step;

    // Held for the whole pass: listeners may drop or remove armatures meanwhile.
    std::vector<std::shared_ptr<Armature>> armatures;
    armatures.reserve(_armatures.size());
    for (const Entry& e : _armatures)
        if (auto a = e.armature.lock())
            armatures.push_back(std::move(a));
    for (const auto& a : armatures)
        if (a->_clock == this)
            a->advanceTime(step);
}

void WorldClock::reset()
{
    clear();
    _timeScale = 1;
    _time = 0;
    _lastAdvanceMs.reset();
}

} // namespace platform::skeleton
