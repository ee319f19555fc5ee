/*
 * Runs an HTTP server on its own thread and takes each POST through one handler: decode, record,
 * check the signature, wait if the method is held, then build the scripted reply. The test thread
 * scripts answers and reads what was seen while handlers run, so both sides share the state under
 * one mutex. One condition variable wakes handlers that wait for another call or for shutdown.
 */
#pragma once

#include "fw/tools/crypt/SHA1.hpp"
#include "platform/core/Value.hpp"
#include "platform/net/AmfEnvelope.hpp"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

// A remoting gateway on loopback: decodes each envelope with the platform codecs, checks the
// signature of its query and answers from a per-method table.
class FakeGateway {
public:
    struct Seen {
        std::string query; // t=...&h=... as received
        std::string path;
        std::string method;
        platform::Value::Array args;
        std::string cookie;
    };

    // What the fake gateway does with one call: answer a result, a status, garbage, or nothing.
    struct Answer {
        enum class Kind { Result, Status, Garbage, Never } kind = Kind::Result;
        platform::Value value;
    };

    // The signing text must equal the one the client signs with, or each of its calls counts as
    // badly signed.
    explicit FakeGateway(std::string signing = std::string(256, 'k')) : _signing(std::move(signing))
    {
        // Seconds an idle connection may occupy a worker; a short limit keeps the join in the
        // destructor from waiting long.
        _server.set_keep_alive_timeout(1);
        _server.Post(R"(/.*)",
                     [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
        // The system picks a free port, and binding happens before the thread starts, so url() has
        // its port once construction ends.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }
    ~FakeGateway()
    {
        {
            // Set under the lock so that a handler about to sleep cannot miss it. Waiting handlers
            // must return before the server thread can be joined.
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _server.stop();
        _thread.join();
    }

    std::string url(const std::string& path = "/gateway/") const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    void answer(const std::string& method, Answer a)
    {
        std::lock_guard lock(_mutex);
        _answers[method] = std::move(a);
    }
    // The answer to method waits until a call of other has been answered.
    void holdUntil(const std::string& method, const std::string& other)
    {
        std::lock_guard lock(_mutex);
        _holds[method] = other;
    }
    std::vector<Seen> seen() const
    {
        std::lock_guard lock(_mutex);
        return _seen;
    }
    int badSignatures() const
    {
        std::lock_guard lock(_mutex);
        return _badSignatures;
    }

private:
    void handle(const httplib::Request& req, httplib::Response& res)
    {
        platform::Result<platform::net::AmfPacket> packet = platform::net::readAmfPacket(
            reinterpret_cast<const std::uint8_t*>(req.body.data()), req.body.size());
        // A refused packet leaves no trace in seen() or badSignatures().
        if (!packet || packet.value().bodies.size() != 1) {
            res.status = 400;
            return;
        }
        const platform::net::AmfBody& body = packet.value().bodies[0];
        // For the target "/gateway/?t=5&h=ab" this keeps "t=5&h=ab". Without a question mark, npos
        // + 1 wraps to 0 and the whole target is kept.
        Seen seen{req.target.substr(req.target.find('?') + 1), req.path, body.target, body.value.items(),
                  req.get_header_value("Cookie")};
        const std::string t = req.get_param_value("t");
        const bool signedWell = req.get_param_value("h") == bramble::SHA1::hex_sha1(t + _signing);

        std::unique_lock lock(_mutex);
        _seen.push_back(seen);
        // Adds 1 for a mismatch, 0 for a match; a badly signed call is still answered.
        _badSignatures += !signedWell;
        // The wait releases the mutex, so the other call can get through. Answered marks are never
        // cleared: if the other method was answered earlier, there is no wait. The answer is
        // looked up afterwards, so a test may still change it during the hold.
        if (auto hold = _holds.find(body.target); hold != _holds.end())
            _wake.wait(lock, [&] { return _stopping || _answered.count(hold->second); });
        Answer a;
        if (auto it = _answers.find(body.target); it != _answers.end())
            a = it->second;
        else
            a.value = body.target; // echo the method
        // The call is already in seen(), but its method is not marked answered, so a call held for
        // it waits until shutdown.
        if (a.kind == Answer::Kind::Never) {
            _wake.wait(lock, [&] { return _stopping; });
            return;
        }

        platform::net::AmfPacket reply;
        platform::net::AmfBody out;
        // A response name of "/1" becomes "/1/onResult" or "/1/onStatus", which lets the client
        // match the reply to its call.
        out.target = body.response + (a.kind == Answer::Kind::Status ? "/onStatus" : "/onResult");
        out.response = "null";
        out.value = a.value;
        reply.bodies.push_back(out);
        platform::Bytes bytes = platform::net::writeAmfPacket(reply);
        if (a.kind == Answer::Kind::Garbage)
            bytes = {0x00, 0x03, 0xff};
        if (body.target.ends_with(".authenticate"))
            res.set_header("Set-Cookie", "session=abc; Path=/");
        _answered[body.target] = true;
        _wake.notify_all();
        lock.unlock();
        res.set_content(std::string(bytes.begin(), bytes.end()), "application/x-amf");
    }

    std::string _signing;
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::map<std::string, Answer> _answers;
    std::map<std::string, std::string> _holds;
    std::map<std::string, bool> _answered;
    std::vector<Seen> _seen;
    int _badSignatures = 0;
};

} // namespace testing_support
