/*
 * Puts the cloud service, the analytics collector and the social network behind one HTTP or HTTPS
 * server. The constructor picks the server and registers the routes, each of which unpacks a
 * request, hands it to one of the three objects and writes back the answer. bind() comes first,
 * then listen() blocks while serving, and stop() is called from another thread. The flags
 * _stopping and _ended let those last two meet in either order.
 */
#include "HttpEndpoint.hpp"

#include <httplib.h>

#include <chrono>
#include <thread>

namespace cloudsvc {

namespace {

// The value of one cookie of a Cookie header, "" when it is not there.
std::string cookieValue(const std::string& header, const std::string& name)
{
    // With the header "a=1; b=2" and the name "b", the first piece fails, pos moves to 4, the
    // space is dropped and "2" is returned. The first match wins.
    std::size_t pos = 0;
    while (pos < header.size()) {
        std::size_t end = header.find(';', pos);
        if (end == std::string::npos)
            end = header.size();
        std::string_view pair(header.data() + pos, end - pos);
        while (!pair.empty() && pair.front() == ' ')
            pair.remove_prefix(1);
        // The size test makes pair[name.size()] a valid index, and the "=" test keeps a longer
        // name with the same beginning from matching.
        if (pair.size() > name.size() && pair.substr(0, name.size()) == name && pair[name.size()] == '=')
            return std::string(pair.substr(name.size() + 1));
        pos = end + 1;
    }
    return {};
}

} // namespace

HttpEndpoint::HttpEndpoint(Service& service, InsightsCollector& insights, SocialNetwork& social,
                           const std::filesystem::path& cert, const std::filesystem::path& key)
    : _service(service)
{
    if (!cert.empty()) {
        // A certificate or key that cannot be loaded does not show here; bind() reports it through
        // is_valid().
        _server = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
        _secure = true;
    } else {
        _server = std::make_unique<httplib::Server>();
    }
    _server->set_payload_max_length(kMaxBodyBytes);
    // An answer goes out as headers and body: without this each call waits out delayed ACKs.
    _server->set_tcp_nodelay(true);
    // An idle kept-alive connection holds a worker until this runs out, and a stop waits for it.
    _server->set_keep_alive_timeout(1);
    _server->set_read_timeout(10, 0);
    _server->set_write_timeout(10, 0);
    // Any prefix is accepted before /amf/, and the last segment becomes the request's first field:
    // the benchmark's path ends in "bench/", which gives "bench".
    _server->Post(R"(.*/amf/amf/appid/([A-Za-z0-9_-]{1,32})/?)", [this](const httplib::Request& req,
                                                                        httplib::Response& res) {
        auto packet = platform::net::readAmfPacket(reinterpret_cast<const std::uint8_t*>(req.body.data()),
                                                   req.body.size());
        if (!packet) {
            _service.refuseMalformed();
            res.status = 400;
            return;
        }
        Request request{req.matches[1], req.get_param_value("t"), req.get_param_value("h"),
                        cookieValue(req.get_header_value("Cookie"), Service::kCookieName)};
        Reply reply = _service.handle(request, packet.value());
        if (!reply.newCookie.empty())
            res.set_header("Set-Cookie", std::string(Service::kCookieName) + "=" + reply.newCookie +
                                             "; Path=/; HttpOnly; SameSite=Strict" +
                                             (_secure ? "; Secure" : ""));
        platform::Bytes bytes;
        // An exception while encoding the reply becomes a plain 500 with no body.
        try {
            bytes = platform::net::writeAmfPacket(reply.packet);
        } catch (const std::exception&) {
            res.status = 500;
            return;
        }
        res.set_content(std::string(bytes.begin(), bytes.end()), "application/x-amf");
    });
    _server->Post(InsightsCollector::kPath, [&insights](const httplib::Request& req, httplib::Response& res) {
        CollectAnswer answer = insights.collect(req.body);
        res.status = answer.status;
        res.set_content(answer.body, "application/json");
    });
    // The routes below capture this by value, because they run long after the constructor's locals
    // are gone.
    auto send = [](httplib::Response& res, const SocialAnswer& answer) {
        res.status = answer.status;
        res.set_header("Cache-Control", "no-store");
        res.set_content(answer.body, answer.contentType);
    };
    _server->Post(R"(/social/([a-z]{1,16}))", [&social, send](const httplib::Request& req, httplib::Response& res) {
        send(res, social.post(req.matches[1], req.body));
    });
    _server->Get(R"(/social/avatar/([0-9]{1,20})\.png)", [&social, send](const httplib::Request& req,
                                                                        httplib::Response& res) {
        send(res, social.avatar(req.matches[1]));
    });
}

// Defined where httplib.h is included, since destroying _server needs the complete server type.
HttpEndpoint::~HttpEndpoint() = default;

platform::Result<int> HttpEndpoint::bind(const std::string& host, int port)
{
    if (!_server->is_valid())
        return platform::Result<int>::failure("the certificate or its key cannot be used");
    // The two calls report differently, one with a port number and one with a bool, so both are
    // brought to a port or -1 for the single check below.
    const int bound =
        port == 0 ? _server->bind_to_any_port(host) : (_server->bind_to_port(host, port) ? port : -1);
    if (bound <= 0)
        return platform::Result<int>::failure("cannot listen on " + host + ":" + std::to_string(port));
    return bound;
}

bool HttpEndpoint::listen()
{
    // When stop() came first the server is never started, and that counts as a normal end, so the
    // result is true.
    const bool served = _stopping || _server->listen_after_bind();
    // Set after serving ends for whatever reason, so that a stop() still waiting, or called later,
    // does not wait for a server that will not run again.
    _ended = true;
    return served;
}

void HttpEndpoint::stop()
{
    // The server ignores a stop that comes before it runs: wait until it runs, or has given up.
    _stopping = true;
    // Relies on listen() being called at some point; without it neither condition would ever end
    // the loop.
    while (!_server->is_running() && !_ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _server->stop();
}

} // namespace cloudsvc
