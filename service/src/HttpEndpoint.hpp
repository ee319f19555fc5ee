#pragma once

#include "InsightsCollector.hpp"
#include "Service.hpp"
#include "SocialNetwork.hpp"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace cloudsvc {

// The remoting endpoint, POST on "<any prefix>/amf/amf/appid/<appid>/", and the analytics
// collector, POST on "/insights/api", and the local social network under "/social/", on one port;
// HTTPS when a certificate is given.
class HttpEndpoint {
public:
    static constexpr std::size_t kMaxBodyBytes = 8u << 20;

    HttpEndpoint(Service& service, InsightsCollector& insights, SocialNetwork& social,
                 const std::filesystem::path& cert = {}, const std::filesystem::path& key = {});
    ~HttpEndpoint();

    // The port bound (a free one for 0), or the failure.
    platform::Result<int> bind(const std::string& host, int port);
    // Serves until stop(); false if it could not.
    bool listen();
    // From any thread, before or while listen() runs.
    void stop();

private:
    Service& _service;
    std::unique_ptr<httplib::Server> _server;
    bool _secure = false;
    std::atomic<bool> _stopping{false};
    std::atomic<bool> _ended{false};
};

} // namespace cloudsvc
