#pragma once

#include "platform/core/Value.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post, Head };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent in this order. Names and values may not hold line breaks or NULs.
    HttpHeaders headers;
    Bytes body; // POST only
    // Sent as the Content-Type header when not empty.
    std::string contentType;
    // Whole transfer and connection set-up; 0 means no limit.
    double timeoutSeconds = 30;
    double connectTimeoutSeconds = 10;
};

struct HttpResponse {
    int status = 0;
    // Those of the final response when redirects were followed.
    HttpHeaders headers;
    Bytes body;
    std::string finalUrl;

    // The first header of that name (case-insensitive), or nullptr.
    const std::string* header(std::string_view name) const;
};

enum class HttpErrorKind {
    Timeout,
    Network,        // name resolution, connection, TLS, a broken transfer, too many redirects
    HttpStatus,     // the server answered with a status of 400 or above
    TooLarge,       // the response went over the client's size cap
    InvalidRequest, // a malformed URL, a scheme other than http or https, a malformed header
};

struct HttpError {
    HttpErrorKind kind = HttpErrorKind::Network;
    std::string message;
    int status = 0; // when a response status was received
    Bytes body;     // the response body of an HttpStatus error
};

// HTTP transfers on libcurl's multi interface, driven by the game loop: request() only queues,
// poll() moves every transfer on without blocking and runs the callbacks, on the caller's thread.
// Each request ends in exactly one of its two callbacks, unless it is cancelled first, in which
// case neither runs. A callback may start requests, cancel others, or destroy the client.
class HttpClient {
public:
    using RequestId = std::uint64_t; // never 0
    using OnComplete = std::function<void(HttpResponse)>;
    using OnError = std::function<void(HttpError)>;

    struct Options {
        std::size_t maxResponseBytes = 64u << 20; // for the body, and for the headers apart
        long maxRedirects = 5;
        bool cookies = true; // one in-memory cookie store shared by every request of the client
    };

    HttpClient();
    explicit HttpClient(Options options);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId request(HttpRequest request, OnComplete onComplete, OnError onError);
    // False when the id is not pending (finished, cancelled or unknown).
    bool cancel(RequestId id);
    void poll();
    // Blocks up to ms milliseconds, or until a transfer has something to do; returns at once when
    // nothing is pending or a result is already waiting for poll().
    void wait(int ms);
    std::size_t pendingCount() const;
    void clearCookies();

private:
    struct Transfer;

    Options _options;
    void* _multi = nullptr; // CURLM
    void* _share = nullptr; // CURLSH, holding the cookies
    RequestId _nextId = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> _active;
    // Refused before they could start; reported at the next poll().
    std::vector<std::unique_ptr<Transfer>> _refused;
    // Expires with the client, so poll() can tell that a callback destroyed it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform::net
