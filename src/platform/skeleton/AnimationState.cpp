/*
 * Tracks one playback of an animation and looks up timeline values at a given time. advance()
 * first uses up the fade-in, then counts plays until the loop count is reached; time() maps the
 * progress onto the animation's own length. The sample() functions keep no state and depend only
 * on their arguments.
 */
#include "platform/skeleton/AnimationState.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform::skeleton {

namespace {
// Far beyond any real count, yet safe to add to.
constexpr std::int64_t kMaxPlays = std::int64_t{1} << 60;
} // namespace

// Negative, NaN or infinite times fall back to the data's values, as does a play duration of 0. A
// negative or NaN loop count does too; 2.7 becomes 2, and 0 plays without end.
AnimationState::AnimationState(const AnimationData& data, double fadeInSeconds, double durationSeconds,
                               double loopCount)
    : _data(&data)
{
    _fadeIn = fadeInSeconds >= 0 && std::isfinite(fadeInSeconds) ? fadeInSeconds : data.fadeIn;
    _playDuration = durationSeconds > 0 && std::isfinite(durationSeconds) ? durationSeconds : data.duration;
    if (loopCount >= 0)
        _loopCount = loopCount >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(loopCount);
    else
        _loopCount = data.loopCount;
}

double AnimationState::time() const
{
    if (_complete)
        return _data->duration;
    if (_playDuration <= 0)
        return 0;
    // With a play duration of 2 and data of length 1, a play time of 0.5 gives 0.25.
    return std::clamp(_playTime / _playDuration, 0.0, 1.0) * _data->duration;
}

// Returns true only on the step that completes the last play.
bool AnimationState::advance(double seconds)
{
    // Written as a negation so that NaN is rejected along with negative steps.
    if (_complete || !(seconds >= 0))
        return false;
    if (isFading()) {
        _fadeElapsed += seconds;
        if (_fadeElapsed < _fadeIn)
            return false;
        // What is left after the fade goes to the play: a fade of 0.3 with 0.2 elapsed and a step
        // of 0.25 leaves 0.15.
        seconds = _fadeElapsed - _fadeIn;
        _fadeElapsed = _fadeIn;
    }
    if (_playDuration <= 0 || !std::isfinite(seconds)) {
        // Plays of no length (or an endless step) are all over at once.
        if (_loopCount > 0) {
            _playsDone = _loopCount;
            _complete = true;
            return true;
        }
        return false;
    }
    _playTime += seconds;
    if (_playTime < _playDuration)
        return false;
    // One step can span several plays. With a duration of 1 and a play time of 2.5, 2 plays are
    // over: a loop count of 2 completes, while an endless one goes on at 0.5.
    const double plays = std::floor(_playTime / _playDuration);
    if (_loopCount > 0 && static_cast<double>(_playsDone) + plays >= static_cast<double>(_loopCount)) {
        _playsDone = _loopCount;
        _playTime = _playDuration;
        _complete = true;
        return true;
    }
    // Capped before the cast, which is undefined for values outside the integer's range; the sum
    // then stays well below overflow.
    _playsDone = std::min(kMaxPlays, _playsDone + static_cast<std::int64_t>(std::min(plays, 1e18)));
    _playTime = std::clamp(std::fmod(_playTime, _playDuration), 0.0, _playDuration);
    if (_playTime >= _playDuration)
        _playTime = 0;
    return false;
}

// Needs at least one frame, with frames sorted by time. Times outside the frames hold the first or
// last offset.
BoneTransform AnimationState::sample(const BoneTimeline& timeline, double time)
{
    const auto& frames = timeline.frames;
    // The first frame after the time; the one before it is the segment's start.
    const auto next = std::upper_bound(frames.begin(), frames.end(), time,
                                       [](double t, const BoneFrame& f) { return t < f.time; });
    if (next == frames.begin())
        return frames.front().offset;
    if (next == frames.end())
        return frames.back().offset;
    const BoneFrame& from = *(next - 1);
    const double span = next->time - from.time;
    // Between frames at 1 and 3, time 1.5 gives a ratio of 0.25 before easing.
    double ratio = span > 0 ? (time - from.time) / span : 1.0;
    if (from.ease)
        ratio = from.ease(ratio);
    return BoneTransform::lerp(from.offset, next->offset, ratio);
}

// Displays switch without blending: with frames at 0 and 1, time 0.9 still shows the first. A time
// before the first frame shows it too.
int AnimationState::sample(const SlotTimeline& timeline, double time)
{
    const auto& frames = timeline.frames;
    const auto next = std::upper_bound(frames.begin(), frames.end(), time,
                                       [](double t, const SlotFrame& f) { return t < f.time; });
    return next == frames.begin() ? frames.front().display : (next - 1)->display;
}

} // namespace platform::skeleton
