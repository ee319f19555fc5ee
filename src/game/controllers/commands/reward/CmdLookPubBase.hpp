#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "platform/core/EventListener.hpp"

#include <memory>
#include <string>

namespace platform::display {
class DelayedCall;
}

namespace bramble {

class ModelMarketing;
class VOUser;

// A rewarded video, watched for a reward within the day's cap: on a phone from the video
// network, on the web build from the hosting page's offer wall. Only the network's reward
// notice, or the page's call back, grants. The two rewards differ in the hooks below.
//
// A phone's video holds the waiting overlay and the touch lock until its end notice; should none
// come within VIDEO_TIME_LIMIT seconds, both are given back and a late reward is still granted.
class CmdLookPubBase : public CmdVantelBase {
public:
    static constexpr double VIDEO_TIME_LIMIT = 180;

    void execute() override;

protected:
    // What tells the two rewards apart besides their hooks.
    struct Points {
        int startEvent;
        int grantEvent;
        // The flag handed to the page's offer wall.
        bool ticketOffer;
        // The day's count in the local store.
        const char* counterKey;
    };

    virtual const Points& points() const = 0;
    virtual bool allowed(ModelMarketing& marketing) const = 0;
    // The video zone; "" is the network's default one.
    virtual std::string zone() const = 0;
    virtual void reward(VOUser& user, ModelMarketing& marketing) const = 0;
    virtual void afterReward(ModelMarketing& marketing) = 0;

private:
    void listenToVideo();
    void onRewarded();
    void onFailed();
    void grant();
    void close();
    void endLimit();

    std::weak_ptr<platform::display::DelayedCall> _limit;
    bool _closed = false;
};

} // namespace bramble
