#pragma once

#include "platform/core/Runtime.hpp"
#include "platform/device/ReachabilityMonitor.hpp"
#include "platform/net/HttpClient.hpp"

#include <memory>
#include <string>

namespace platform::device {

// The desktop's monitor: one HTTP HEAD with a short time-out, moved on by the runtime's loop.
// Any answer from the server, an error status included, means the address is reachable; a
// time-out or a network failure means it is not.
class HttpReachabilityMonitor final : public ReachabilityMonitor {
public:
    explicit HttpReachabilityMonitor(std::string url, double timeoutSeconds = 5);
    ~HttpReachabilityMonitor() override;
    HttpReachabilityMonitor(const HttpReachabilityMonitor&) = delete;
    HttpReachabilityMonitor& operator=(const HttpReachabilityMonitor&) = delete;

    // Fails for an address that is not http or https, without a runtime, or when started twice.
    Status start(OnStatus onStatus) override;
    void stop() override;

    // Blocks up to ms milliseconds for network activity, so a test can wait without spinning.
    void waitForActivity(int ms);

private:
    void report(bool available);

    std::string _url;
    double _timeoutSeconds;
    bool _started = false;
    OnStatus _onStatus;
    std::unique_ptr<net::HttpClient> _client;
    Runtime* _runtime = nullptr;
    Runtime::HookId _poller = 0;
};

} // namespace platform::device
