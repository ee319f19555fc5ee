/*
 * Plays an HTTP endpoint that a client under test reports to. The serving side records each
 * accepted POST under one mutex, and the test side reads copies of those records, so a snapshot
 * stays valid while more requests arrive. A test gives its client url(), may change the reply
 * through answer(), then checks what came in.
 */
#pragma once

#include "support/LoopbackServer.hpp"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A loopback analytics collector for one test: takes POSTs at one path, keeps every body it got,
// and answers with the status it is told (200 at first).
class LoopbackCollector {
public:
    explicit LoopbackCollector(std::string path = "/insights/api") : _path(std::move(path))
    {
        _server.set_keep_alive_timeout(1);
        _server.Post(_path, [this](const httplib::Request& req, httplib::Response& res) {
            // One lock spans both pushes, so the two lists stay in step: entry 2 of each describes
            // the same request.
            std::lock_guard lock(_mutex);
            _bodies.push_back(req.body);
            _contentTypes.push_back(req.get_header_value("Content-type"));
            res.status = _status.load();
            res.set_content(res.status == 200 ? "ok" : "refused", "text/plain");
        });
        // The route must be registered before this, because serving begins here.
        _port = serveOnLoopback(_server, _thread);
    }
    // The handler uses this object's members, so the serving thread is joined before they are
    // destroyed.
    ~LoopbackCollector() { stopServing(_server, _thread); }
    LoopbackCollector(const LoopbackCollector&) = delete;
    LoopbackCollector& operator=(const LoopbackCollector&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + _path; }
    void answer(int status) { _status = status; }
    std::vector<std::string> bodies() const
    {
        std::lock_guard lock(_mutex);
        return _bodies;
    }
    std::vector<std::string> contentTypes() const
    {
        std::lock_guard lock(_mutex);
        return _contentTypes;
    }
    std::size_t count() const
    {
        std::lock_guard lock(_mutex);
        return _bodies.size();
    }

private:
    std::string _path;
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<int> _status{200};
    mutable std::mutex _mutex;
    std::vector<std::string> _bodies;
    std::vector<std::string> _contentTypes;
};

} // namespace testing_support
