#pragma once

#include "fw/tools/net/services/ICloudService.hpp"
#include "platform/core/Scheduler.hpp"

#include <string>

namespace bramble {

// The responder of one remote call: the first answer ends the call, later ones run nothing.
class AMFRequest {
public:
    using Callback = ICloudService::Callback;

    AMFRequest(Callback onComplete, Callback onError);

    void onResult(const platform::Value& result);
    void onStatus(const platform::Value& status);
    // No answer came back (the request failed on the way, or the time-out passed).
    void onFailure(const std::string& message);

    bool ended() const { return _ended; }
    void setTimeout(platform::ScheduledCall timeout) { _timeout = std::move(timeout); }

private:
    void end(const Callback& chosen, const platform::Value& answer);

    Callback _onComplete;
    Callback _onError;
    bool _ended = false;
    platform::ScheduledCall _timeout;
};

} // namespace bramble
