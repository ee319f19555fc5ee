#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/net/HttpClient.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::net {

// A remoting connection over HTTP: each call is one POST of an AMF0 envelope whose body carries
// the arguments in AMF3, answered under the call's own response URI. The cookies the gateway
// sets are kept for the life of the connection, so a session follows the client. Polled by the
// current runtime's loop; every callback runs on that thread.
class RemotingConnection {
public:
    using OnResult = std::function<void(Value)>;
    using OnStatus = std::function<void(Value)>;
    // No answer came: the request failed on the way, timed out or the reply held nothing for it.
    using OnFailure = std::function<void(std::string)>;

    RemotingConnection();
    ~RemotingConnection();
    RemotingConnection(const RemotingConnection&) = delete;
    RemotingConnection& operator=(const RemotingConnection&) = delete;

    // Later calls go to this address; only http and https are taken.
    Status connect(std::string url);
    bool connected() const { return !_url.empty(); }

    // Each call ends in exactly one callback, unless the connection goes first.
    void call(const std::string& method, Value::Array arguments, double timeoutSeconds,
              OnResult onResult, OnStatus onStatus, OnFailure onFailure);

    std::size_t pendingCount() const { return _client.pendingCount(); }
    // Blocks up to ms milliseconds for network activity (tests driving a manual loop).
    void waitForActivity(int ms) { _client.wait(ms); }

private:
    HttpClient _client;
    std::string _url;
    std::uint32_t _sequence = 0;
    std::uint64_t _poller = 0;
    void* _polledBy = nullptr;
};

} // namespace platform::net
