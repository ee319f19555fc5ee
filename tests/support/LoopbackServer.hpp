#pragma once

#include "platform/core/Runtime.hpp"
#include "platform/core/Value.hpp"

#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// Binds the server to a free loopback port and serves it on a thread of its own, waiting until it
// listens; the port.
inline int serveOnLoopback(httplib::Server& server, std::thread& thread)
{
    const int port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([&server] { server.listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    return port;
}

inline void stopServing(httplib::Server& server, std::thread& thread)
{
    server.stop();
    if (thread.joinable())
        thread.join();
}

// A loopback HTTP server for one test: answers GET with the bodies it was given (404 for the
// rest) and records every request target, query included.
class LoopbackServer {
public:
    LoopbackServer()
    {
        _server.set_keep_alive_timeout(1);
        _server.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(_mutex);
            _targets.push_back(req.target);
            auto it = _bodies.find(req.path);
            if (it == _bodies.end()) {
                res.status = 404;
                return;
            }
            res.set_content(std::string(it->second.begin(), it->second.end()), "application/octet-stream");
        });
        _port = serveOnLoopback(_server, _thread);
    }
    ~LoopbackServer() { stopServing(_server, _thread); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool running() const { return _port > 0 && _server.is_running(); }
    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    void serve(const std::string& path, platform::Bytes body)
    {
        std::lock_guard lock(_mutex);
        _bodies[path] = std::move(body);
    }
    std::vector<std::string> targets() const
    {
        std::lock_guard lock(_mutex);
        return _targets;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, platform::Bytes> _bodies;
    std::vector<std::string> _targets;
};

// Runs frames of the runtime until done() holds, within a deadline far past what a loaded
// machine needs; the network answers in real time, so the frames cannot be counted.
inline bool driveUntil(platform::Runtime& runtime, const std::function<bool()>& done)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        runtime.step();
        std::this_thread::yield();
    }
    return true;
}

} // namespace testing_support
