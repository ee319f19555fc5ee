#pragma once

#include "fw/tools/insights/IInsightsTracker.hpp"
#include "fw/tools/timer/Timekeeper.hpp"
#include "platform/core/EventListener.hpp"
#include "platform/net/HttpClient.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

// The tracker of the web and desktop builds: events wait in a queue until none has come for
// Consts::INSIGHT_SENDING_DELAY ticks, then go out as one JSON batch. A failed batch is lost.
class InsightsWebTracker : public IInsightsTracker {
public:
    // The device kinds of the wire format.
    static constexpr const char* DID_IOS = "1";
    static constexpr const char* DID_ANDROID = "2";
    static constexpr const char* DID_WEB = "3";

    InsightsWebTracker();
    ~InsightsWebTracker() override;
    InsightsWebTracker(const InsightsWebTracker&) = delete;
    InsightsWebTracker& operator=(const InsightsWebTracker&) = delete;

    void initialize(int applicationID = -1, const std::string& userID = "") override;
    void trackEvent(int eventID, platform::Value data = nullptr, std::int64_t timestamp = -1) override;

    bool initialized() const { return _initialized; }
    const std::vector<platform::Value>& queued() const { return _events; }

    // Only an https address, or an http one on this machine (the local collector), is posted to.
    static bool isAllowedEndpoint(const std::string& url);
    // The batch object of the wire format.
    static platform::Value batch(const std::string& uid, const std::string& did, int aid,
                                 std::vector<platform::Value> events);

protected:
    virtual void sendEvents();
    void onTickH();
    // Every outcome of a live send passes here first; the request's own events come with it.
    virtual void onHttpStatusH(int status, const std::vector<platform::Value>& events);
    void onIOErrorH(const std::string& text);
    void onCompleteH(const std::string& response);

    // False (with the error) when neither the given id nor Consts::APP_ID is an application id.
    bool checkApplicationID(int applicationID);
    // The request as prepared at initialise; false (with a warning) for an endpoint we refuse.
    bool prepareRequest();
    // Starts one POST of the body to the current endpoint. False when it could not be started,
    // with the reason in `error`. The callbacks never run once this tracker is gone.
    bool post(const platform::Value& body, std::function<void(int status, const std::string& response)> onAnswer,
              std::function<void(const std::string& message)> onFailure, std::string& error);
    // The tick source, when the sending delay is above 0.
    void createDelayTimer();
    // The live send of the queue, shared by both kinds.
    void sendLive();

    // Applies the queue's bound: the oldest events go first.
    void enqueue(platform::Value event);
    static std::size_t queueLimit();

    bool _initialized = false;
    platform::net::HttpRequest _request;
    std::string _uid;
    std::string _did;
    std::int32_t _aid = -1;
    std::unique_ptr<Timekeeper> _delayTimer;
    platform::EventListener _tickListener;
    std::int32_t _delayTicks = 0;
    std::vector<platform::Value> _events;
    bool _overflowWarned = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace bramble
