/*
 * Sends each call as an HTTP POST of one encoded packet and routes the decoded reply to one of
 * three callbacks. connect() must succeed first: it stores the address and registers a poller that
 * drives the HTTP client from the runtime's loop. A sequence number ties each call to its answer
 * within the reply.
 */
#include "platform/net/RemotingConnection.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/device/Browser.hpp"
#include "platform/net/AmfEnvelope.hpp"

#include <stdexcept>
#include <utility>

namespace platform::net {

namespace {

constexpr const char* kContentType = "application/x-amf";
constexpr std::size_t kMaxReplyBytes = 16u << 20;

HttpClient::Options options()
{
    HttpClient::Options o;
    o.maxResponseBytes = kMaxReplyBytes;
    o.maxRedirects = 0; // a POST is not replayed elsewhere
    o.cookies = true;
    return o;
}

} // namespace

RemotingConnection::RemotingConnection() : _client(options()) {}

// The poller captures this, so it must be removed before the object goes. The stored pointer is
// only compared, never followed, so a runtime that is already gone is not touched.
RemotingConnection::~RemotingConnection()
{
    Runtime* runtime = Runtime::current();
    if (_poller != 0 && runtime == _polledBy && runtime)
        runtime->removePoller(_poller);
}

Status RemotingConnection::connect(std::string url)
{
    if (!device::Browser::isWebAddress(url))
        return Status::failure("the gateway is not an http or https address");
    Runtime* runtime = Runtime::current();
    if (!runtime)
        return Status::failure("no runtime loop to carry the connection");
    // Connecting again under the same runtime keeps the one poller and just changes the address.
    if (_polledBy != runtime) {
        _poller = runtime->addPoller([this] { _client.poll(); });
        _polledBy = runtime;
    }
    // Assigned last, so a refused connect() leaves the earlier address in use.
    _url = std::move(url);
    return {};
}

// A closed connection or an encoding error calls onFailure before call() returns. Other outcomes
// come later, from the client's poll().
void RemotingConnection::call(const std::string& method, Value::Array arguments,
                              double timeoutSeconds, OnResult onResult, OnStatus onStatus,
                              OnFailure onFailure)
{
    if (_url.empty()) {
        if (onFailure)
            onFailure("the connection is not open");
        return;
    }
    // Incremented before use, so the first call has sequence 1.
    const std::uint32_t sequence = ++_sequence;
    AmfPacket packet;
    packet.bodies.push_back(amfCall(method, std::move(arguments), sequence));

    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = _url;
    request.contentType = kContentType;
    request.timeoutSeconds = timeoutSeconds;
    request.connectTimeoutSeconds = timeoutSeconds;
    try {
        request.body = writeAmfPacket(packet);
    } catch (const std::exception& e) {
        if (onFailure)
            onFailure(std::string("the call cannot be encoded: ") + e.what());
        return;
    }

    // The callbacks are captured by copy, since the caller's may be gone when the reply arrives.
    // onFailure goes into both lambdas because either may need it.
    _client.request(
        std::move(request),
        [sequence, onResult, onStatus, onFailure](HttpResponse response) {
            Result<AmfPacket> reply = readAmfPacket(response.body);
            if (!reply) {
                if (onFailure)
                    onFailure("malformed reply: " + reply.error());
                return;
            }
            for (AmfBody& body : reply.value().bodies) {
                // Bodies answering another sequence are passed over: call 3 ignores a body for 2
                // and goes on looking.
                if (amfReplySequence(body) != sequence)
                    continue;
                if (isAmfResult(body)) {
                    if (onResult)
                        onResult(std::move(body.value));
                    return;
                }
                if (isAmfStatus(body)) {
                    if (onStatus)
                        onStatus(std::move(body.value));
                    return;
                }
            }
            // Reached when no body was both for this sequence and a result or a status.
            if (onFailure)
                onFailure("the reply holds no answer to the call");
        },
        [onFailure](HttpError error) {
            if (onFailure)
                onFailure(error.message);
        });
}

} // namespace platform::net
