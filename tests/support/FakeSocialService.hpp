/*
 * Serves canned JSON over HTTP for POSTs under /social/, starting from default answers that a test
 * can replace path by path. The handler runs on server threads, records the request and then looks
 * up its answer, while the test scripts and reads from its own thread, so one mutex guards both
 * the answers and the request list.
 */
#pragma once

#include "platform/core/Json.hpp"
#include "platform/core/Value.hpp"

#include "support/LoopbackServer.hpp"

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

// The service's social paths as a test scripts them: each path answers its status and body, and
// every request's path and parsed body is kept.
class FakeSocialService {
public:
    // The token its login issues.
    static inline const std::string TOKEN = std::string(64, 'a');

    FakeSocialService()
    {
        answer("/social/people", 200,
               R"({"data": [{"id": "1001", "first_name": "Ada", "last_name": "Moss", "picture": "/social/avatar/1001.png"},
                            {"id": "1002", "first_name": "Ben", "last_name": "Reed", "picture": "/social/avatar/1002.png"}]})");
        // The token is spliced in between two raw strings, so a test can compare what the client
        // stored with TOKEN.
        answer("/social/login", 200,
               R"({"accessToken": ")" + TOKEN + R"(", "expires": 1900000000, "granted": ["public_profile", "user_friends"]})");
        answer("/social/permissions", 200, R"({"granted": ["public_profile", "user_friends", "publish_actions"]})");
        answer("/social/logout", 200, R"({"ok": true})");
        answer("/social/graph", 200, R"({"id": "1002", "name": "Ben Reed"})");
        answer("/social/dialog", 200, R"({"request": "7", "to": ["1001"]})");
        _server.set_keep_alive_timeout(1);
        _server.Post(R"(/social/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(_mutex);
            platform::Result<platform::Value> body = platform::parseJson(req.body);
            // Recorded before the lookup, so a path that ends in 404 is kept too. A body that does
            // not parse is kept as a default Value.
            _requests.emplace_back(req.path, body ? body.value() : platform::Value());
            auto it = _answers.find(req.path);
            if (it == _answers.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.first;
            res.set_content(it->second.second, "application/json");
        });
        _port = testing_support::serveOnLoopback(_server, _thread);
    }
    // Members are destroyed in reverse order, the answers, requests and mutex before the server,
    // so serving has to end here while handlers can still use them.
    ~FakeSocialService() { testing_support::stopServing(_server, _thread); }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    void answer(const std::string& path, int status, std::string body)
    {
        // Replaces the path's earlier answer for later requests; the path must match exactly,
        // without a query.
        std::lock_guard lock(_mutex);
        _answers[path] = {status, std::move(body)};
    }
    std::vector<std::pair<std::string, platform::Value>> requests() const
    {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    std::vector<std::string> paths() const
    {
        // No lock is taken here: requests() locks the mutex itself, and std::mutex cannot be
        // locked twice by one thread.
        std::vector<std::string> paths;
        for (const auto& request : requests())
            paths.push_back(request.first);
        return paths;
    }
    platform::Value lastBody() const
    {
        // One copy serves both the empty check and the read, so a request arriving in between
        // cannot disturb them.
        auto all = requests();
        return all.empty() ? platform::Value() : all.back().second;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, std::pair<int, std::string>> _answers;
    std::vector<std::pair<std::string, platform::Value>> _requests;
};

} // namespace testing_support
