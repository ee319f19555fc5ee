#pragma once

#include "consts/NamedConst.hpp"
#include "orvix/events/EventBasic.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

// X(constant, type text)
#define BRAMBLE_EVENT_REWARD_TYPES(X)                                                                        \
    X(CMD_LOOK_PUB_NOTES, "EventReward.CMD_LOOK_PUB_NOTES")                                                  \
    X(PUB_NOTES_REWARDED, "EventReward.PUB_NOTES_REWARDED")

namespace bramble {

// The rewarded video for currency: the request to watch one, and the notice that one was
// rewarded, which tells the header whether another may still be offered today. The data is a
// plain object with the one key "canShowPubReward".
class EventReward : public EventBasic {
public:
    BRAMBLE_EVENT_REWARD_TYPES(BRAMBLE_NAMED_CONST)

    EventReward(std::string type, ObjectRef sender, bool canShowPubReward = false, bool bubbles = false,
                bool cancelable = false);

    bool canShowPubReward() const;
    void setCanShowPubReward(bool canShowPubReward);

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_REWARD_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_REWARD_TYPES
