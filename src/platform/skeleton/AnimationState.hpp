#pragma once

#include "platform/skeleton/BoneTransform.hpp"
#include "platform/skeleton/SkeletonData.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

namespace platform::skeleton {

// One start of an animation: where it stands in its play, how many plays are done, and its
// fade-in. While it fades in it holds its first pose; then it plays its loops and completes
// once after the last (an animation that loops for ever never completes).
class AnimationState {
public:
    // The arguments as gotoAndPlay takes them: a negative or NaN fade-in, duration or loop
    // count takes the animation's own; so does a duration of 0 or an infinite one.
    AnimationState(const AnimationData& data, double fadeInSeconds, double durationSeconds, double loopCount);

    const std::string& name() const { return _data->name; }
    const AnimationData& data() const { return *_data; }

    double fadeInTime() const { return _fadeIn; }
    // Real seconds one play lasts.
    double playDuration() const { return _playDuration; }
    // 0 for ever.
    int loopCount() const { return _loopCount; }
    std::int64_t playsDone() const { return _playsDone; }

    // The position in the animation's own time, 0 to its duration.
    double time() const;
    bool isFading() const { return _fadeElapsed < _fadeIn; }
    // How much of the pose is this animation's, 0 to 1.
    double fadeWeight() const { return _fadeIn > 0 ? std::min(_fadeElapsed / _fadeIn, 1.0) : 1.0; }
    bool isComplete() const { return _complete; }
    bool isPlaying() const { return !_complete; }

    // Moves on by real seconds (nothing for a negative or NaN value); true when this call
    // ended the last play.
    bool advance(double seconds);

    // The offsets of a bone timeline and the picture of a slot timeline at a time.
    static BoneTransform sample(const BoneTimeline& timeline, double time);
    static int sample(const SlotTimeline& timeline, double time);

private:
    const AnimationData* _data;
    double _fadeIn;
    double _fadeElapsed = 0;
    double _playDuration;
    double _playTime = 0;
    int _loopCount;
    std::int64_t _playsDone = 0;
    bool _complete = false;
};

} // namespace platform::skeleton
