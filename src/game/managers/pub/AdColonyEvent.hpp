/*
 * Names the five outcomes that listeners subscribe to: three for playing a rewarded video, two for
 * the reward itself.
 */
#pragma once

#include "platform/core/Event.hpp"

#include <memory>
#include <string>

namespace bramble {

// What became of a rewarded video; the type alone tells it.
class AdColonyEvent : public platform::Event {
public:
    static constexpr const char* ON_PLAY_V4VC_START = "AdColonyEvent.ON_PLAY_V4VC_START";
    static constexpr const char* ON_PLAY_V4VC_SUCCESS = "AdColonyEvent.ON_PLAY_V4VC_SUCCESS";
    static constexpr const char* ON_PLAY_V4VC_FAIL = "AdColonyEvent.ON_PLAY_V4VC_FAIL";
    static constexpr const char* ON_REWARD_V4VC_SUCCESS = "AdColonyEvent.ON_REWARD_V4VC_SUCCESS";
    static constexpr const char* ON_REWARD_V4VC_FAIL = "AdColonyEvent.ON_REWARD_V4VC_FAIL";

    explicit AdColonyEvent(std::string type) : Event(std::move(type)) {}

    // The type string is the whole state, so passing it on makes a full copy; a field added to
    // this class must be copied here too.
    std::shared_ptr<platform::Event> clone() const override
    {
        return std::make_shared<AdColonyEvent>(type());
    }
};

} // namespace bramble
