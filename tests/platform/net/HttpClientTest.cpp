/*
 * Runs HttpClient against an HTTP server on the loopback address and checks what reaches its
 * callbacks. The fixture starts the server on a thread of its own in SetUp(), while the test
 * thread sends requests and has to keep polling for them to finish. fetch() does this for a single
 * request and returns an Outcome, which counts the callbacks and keeps what they were given. Tests
 * with several requests in flight call request() directly. Server handlers share _released and
 * _atGate with each other and with the test thread, under _mutex, and TearDown() sets _released so
 * that no handler stays waiting.
 */
#include "platform/net/HttpClient.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::net {
namespace {

using namespace std::chrono_literals;

// What one request ended with; a test checks that exactly one callback ran.
struct Outcome {
    int completions = 0;
    int errors = 0;
    std::optional<HttpResponse> response;
    std::optional<HttpError> error;

    // The callback holds a pointer to this Outcome, which must therefore stay at the same address
    // until the request has ended or been cancelled.
    HttpClient::OnComplete onComplete()
    {
        return [this](HttpResponse r) {
            // Counted as well as stored, since a second call would overwrite the response and
            // otherwise go unseen.
            ++completions;
            response = std::move(r);
        };
    }
    HttpClient::OnError onError()
    {
        return [this](HttpError e) {
            ++errors;
            error = std::move(e);
        };
    }
    int calls() const { return completions + errors; }
};

// Built from both ends of the buffer, so NUL bytes do not cut the text short.
std::string text(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A loopback server on a free port, run on its own thread for the length of one test.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An idle kept-alive connection holds a server thread for at most a second.
        _server.set_keep_alive_timeout(1);
        _server.set_tcp_nodelay(true);
        // Sends the request's headers back as lines of "name=value", so a test can search the body
        // for what the client sent.
        _server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string lines;
            for (const auto& [name, value] : req.headers)
                lines += name + "=" + value + "\n";
            // A header that only the final answer carries; the redirect test uses it to tell which
            // headers were kept.
            res.set_header("X-Reply", "yes");
            res.set_content(lines, "text/plain");
        });
        _server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, req.get_header_value("Content-Type").c_str());
        });
        _server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("status body " + std::string(req.matches[1]), "text/plain");
        });
        // set_content() declares the Content-Length, so the client can learn the size before any
        // of the body arrives.
        _server.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
        });
        // No Content-Length: the size shows only as the body streams in.
        _server.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            std::size_t total = std::stoul(req.matches[1]);
            res.set_chunked_content_provider(
                "text/plain", [total](std::size_t offset, httplib::DataSink& sink) {
                    // The provider is called again and again with the offset reached so far. For
                    // 5000 it writes 1000 bytes at each of 0, 1000, 2000, 3000 and 4000, and the
                    // call at 5000 ends the body.
                    if (offset >= total) {
                        sink.done();
                        return true;
                    }
                    std::string chunk(std::min<std::size_t>(total - offset, 1000), 'y');
                    return sink.write(chunk.data(), chunk.size());
                });
        });
        // Holds its answer back until the test ends.
        _server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(_mutex);
            // The predicate is tested before waiting, so a release that came earlier is not
            // missed. The 20 s bound lets the handler end even if nobody releases it.
            _cv.wait_for(lock, 20s, [this] { return _released; });
            res.set_content("late", "text/plain");
        });
        // Answers only once three requests are inside at the same time.
        _server.Get("/gate", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(_mutex);
            // Never counted down: once the third request is in, the gate stays open for those
            // already waiting and for later ones.
            ++_atGate;
            _cv.notify_all();
            // Waiting gives up _mutex, which lets the next request enter and raise the count.
            bool open = _cv.wait_for(lock, 20s, [this] { return _atGate >= 3 || _released; });
            // A gate that times out answers 503, which the client reports as an error, so requests
            // sent one after another cannot pass for parallel ones.
            res.status = open ? 200 : 503;
            res.set_content("gate " + req.get_param_value("n"), "text/plain");
        });
        _server.Get("/redirect",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo"); });
        _server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        _server.Get("/loop",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        _server.Get("/set-cookie", [](const httplib::Request&, httplib::Response& res) {
            // Path=/ makes the cookie valid for /cookie as well as for the address that set it.
            res.set_header("Set-Cookie", "session=s3ss10n; Path=/");
            res.set_content("set", "text/plain");
        });
        _server.Get("/cookie", [](const httplib::Request& req, httplib::Response& res) {
            // Without a Cookie header this is an empty string, so an empty body means that no
            // cookie was sent.
            res.set_content(req.get_header_value("Cookie"), "text/plain");
        });

        // Binding here, before the thread starts, makes the port known to url() and lets a failure
        // stop the test early.
        _port = _server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // stop() is lost on a server that has not begun listening yet.
        auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!_server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_TRUE(_server.is_running());
    }

    void TearDown() override
    {
        // The client first, so that the server's kept-alive connections close.
        _client.reset();
        {
            // Set under the mutex so that a handler cannot test the flag, miss the change and then
            // go to sleep.
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _cv.notify_all();
        // The listening thread ends only after its running handlers have, so they must be released
        // before the join, or a waiting /slow would hold it up for as long as 20 s.
        _server.stop();
        // TearDown() runs even when SetUp() failed, perhaps before the thread was started.
        if (_thread.joinable())
            _thread.join();
    }

    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    // Every call replaces the fixture's client and destroys the one before, so a reference from an
    // earlier call must not be used afterwards.
    HttpClient& client(HttpClient::Options options = {})
    {
        _client = std::make_unique<HttpClient>(options);
        return *_client;
    }

    // Polls until nothing is pending, with a deadline far past what a loaded machine needs.
    static bool drive(HttpClient& client, std::chrono::seconds limit = 15s)
    {
        // The default 15 s is shorter than the 20 s for which /slow and /gate hold a request, so a
        // request stuck there makes this return false before the server gives up.
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (client.pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
            client.poll();
            client.wait(50);
        }
        return client.pendingCount() == 0;
    }

    // Expects exactly one callback. The caller still has to check which one, by testing response
    // or error before reading it.
    Outcome fetch(HttpClient& client, HttpRequest request)
    {
        Outcome outcome;
        client.request(std::move(request), outcome.onComplete(), outcome.onError());
        EXPECT_TRUE(drive(client));
        EXPECT_EQ(outcome.calls(), 1);
        return outcome;
    }

    Outcome get(HttpClient& client, const std::string& path)
    {
        HttpRequest request;
        request.url = url(path);
        return fetch(client, std::move(request));
    }

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    // Guards _released and _atGate, which server threads and the test thread both touch; _cv
    // signals a change to either.
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _released = false;
    int _atGate = 0;
    std::unique_ptr<HttpClient> _client;
};

TEST_F(HttpClientTest, GetSendsHeadersInOrderAndReadsTheResponse)
{
    HttpRequest request;
    request.url = url("/echo");
    request.headers = {{"X-One", "1"}, {"X-Two", "two words"}};
    Outcome outcome = fetch(client(), request);

    ASSERT_TRUE(outcome.response);
    const HttpResponse& response = *outcome.response;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.finalUrl, url("/echo"));
    std::string echoed = text(response.body);
    EXPECT_NE(echoed.find("X-One=1\n"), std::string::npos) << echoed;
    EXPECT_NE(echoed.find("X-Two=two words\n"), std::string::npos) << echoed;
    // The server sent X-Reply; finding it in lower case shows that the case of the name does not
    // matter. A header that is absent gives a null pointer, so this comes before the dereference.
    ASSERT_NE(response.header("x-reply"), nullptr);
    EXPECT_EQ(*response.header("x-reply"), "yes");
    EXPECT_EQ(response.header("X-Absent"), nullptr);
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndOnlyTheLastHeadersKept)
{
    Outcome outcome = get(client(), "/redirect");
    ASSERT_TRUE(outcome.response);
    EXPECT_EQ(outcome.response->status, 200);
    EXPECT_EQ(outcome.response->finalUrl, url("/echo"));
    // Location belongs to the redirect answer alone, so finding it here would mean that headers of
    // two answers were mixed.
    EXPECT_EQ(outcome.response->header("Location"), nullptr);
    EXPECT_NE(outcome.response->header("X-Reply"), nullptr);
}

TEST_F(HttpClientTest, PostBodiesMakeTheRoundTripByteForByte)
{
    Bytes binary;
    // 7 is odd, so the first 256 products taken modulo 256 hit each byte value once, and the next
    // 256 hit them again. The 21 overwritten at index 3 still occurs at index 259.
    for (int i = 0; i < 512; ++i)
        binary.push_back(static_cast<std::uint8_t>(i * 7));
    binary[3] = 0;
    // Large enough that curl would otherwise wait for "100 Continue".
    Bytes large(2 << 20, 0xAB);
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"binary with NULs", binary}, {"empty", {}}, {"two megabytes", large}};

    // One client serves all three cases, so a body left over from one request would show in the
    // next.
    HttpClient& http = client();
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        HttpRequest request;
        request.method = HttpMethod::Post;
        request.url = url("/echo");
        request.contentType = "application/x-amf";
        request.body = body;
        Outcome outcome = fetch(http, request);
        ASSERT_TRUE(outcome.response);
        EXPECT_EQ(outcome.response->body, body);
        if (!body.empty()) {
            ASSERT_NE(outcome.response->header("Content-Type"), nullptr);
            EXPECT_EQ(*outcome.response->header("Content-Type"), "application/x-amf");
        }
    }
}

// The server answers HEAD through its GET handler and declares a length of 100 without sending a
// body. A client that waited for those bytes would not finish.
TEST_F(HttpClientTest, HeadReadsTheHeadersOnly)
{
    HttpRequest request;
    request.method = HttpMethod::Head;
    request.url = url("/sized/100");
    Outcome outcome = fetch(client(), request);
    ASSERT_TRUE(outcome.response);
    EXPECT_EQ(outcome.response->status, 200);
    EXPECT_TRUE(outcome.response->body.empty());
}

TEST_F(HttpClientTest, EveryFailureReachesTheErrorCallbackOnce)
{
    // A port that is bound but never listens refuses connections, and stays ours for the test.
    int closedSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(closedSocket, 0);
    sockaddr_in address{};
    // The port stays 0 from the zeroed struct, which asks the system for a free one; getsockname()
    // then reads back which it chose, in network byte order.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(closedSocket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(closedSocket, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::string closedUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    struct Case {
        const char* name;
        std::string url;
        HttpErrorKind kind;
        // 0 means that the row states no status, and the check below is skipped.
        int status = 0;
        std::string body = {};
        // 64 MiB, far above what the other rows receive, so the cap matters only where a row
        // lowers it.
        std::size_t cap = 64u << 20;
        double timeout = 30;
        HttpHeaders headers = {};
    };
    // The two rows over the cap fail at different moments: 1001 declared bytes can be refused from
    // the header, while 5000 chunked bytes show their size only after status 200 has arrived. The
    // redirect to a file must be refused like a file address given directly. A line break in a
    // header value would otherwise start a header of its own.
    const std::vector<Case> cases = {
        {"not found", url("/status/404"), HttpErrorKind::HttpStatus, 404, "status body 404"},
        {"server error", url("/status/500"), HttpErrorKind::HttpStatus, 500, "status body 500"},
        {"connection refused", closedUrl, HttpErrorKind::Network},
        {"slow past its time-out", url("/slow"), HttpErrorKind::Timeout, 0, "", 64u << 20, 0.2},
        {"declared length over the cap", url("/sized/1001"), HttpErrorKind::TooLarge, 0, "", 1000},
        {"streamed body over the cap", url("/chunked/5000"), HttpErrorKind::TooLarge, 200, "", 1000},
        {"local file", "file:///etc/passwd", HttpErrorKind::InvalidRequest},
        {"other scheme", "ftp://127.0.0.1/", HttpErrorKind::InvalidRequest},
        {"malformed URL", "http://", HttpErrorKind::InvalidRequest},
        {"redirect to a local file", url("/to-file"), HttpErrorKind::InvalidRequest},
        {"endless redirects", url("/loop"), HttpErrorKind::Network},
        {"header value with a line break",
         url("/echo"),
         HttpErrorKind::InvalidRequest,
         0,
         "",
         64u << 20,
         30,
         {{"X-Evil", "a\r\nX-Injected: 1"}}},
        {"header name with a colon",
         url("/echo"),
         HttpErrorKind::InvalidRequest,
         0,
         "",
         64u << 20,
         30,
         {{"X-Bad:", "a"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request;
        request.url = c.url;
        request.timeoutSeconds = c.timeout;
        request.headers = c.headers;
        // The cap is fixed when a client is made, so each case gets a new one.
        Outcome outcome = fetch(client({.maxResponseBytes = c.cap}), request);
        EXPECT_EQ(outcome.completions, 0);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->kind, c.kind) << outcome.error->message;
        EXPECT_FALSE(outcome.error->message.empty());
        if (c.status != 0) {
            EXPECT_EQ(outcome.error->status, c.status);
        }
        // Error pages keep their body, but the rows over the cap expect an empty one: the part
        // already received is not passed on.
        EXPECT_EQ(text(outcome.error->body), c.body);
    }
    ::close(closedSocket);
}

TEST_F(HttpClientTest, BodiesUpToTheCapArePassedWhole)
{
    // The cap itself is still allowed: 1000 bytes pass here, and 1001 fail in the test above.
    HttpClient& http = client({.maxResponseBytes = 1000});
    for (const char* path : {"/sized/1000", "/chunked/1000"}) {
        SCOPED_TRACE(path);
        Outcome outcome = get(http, path);
        ASSERT_TRUE(outcome.response);
        EXPECT_EQ(outcome.response->body.size(), 1000u);
    }
}

TEST_F(HttpClientTest, RefusedRequestsAreReportedFromPollNotFromRequest)
{
    HttpClient& http = client();
    Outcome outcome;
    HttpRequest request;
    request.url = url("/echo");
    request.headers = {{"X-Evil", "a\nb"}};
    http.request(request, outcome.onComplete(), outcome.onError());
    // A caller can rely on no callback running inside request(), even for a request refused at
    // once. Until poll() reports it, the refused request counts as pending.
    EXPECT_EQ(outcome.calls(), 0);
    EXPECT_EQ(http.pendingCount(), 1u);
    http.poll();
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(http.pendingCount(), 0u);
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack)
{
    HttpClient& http = client();
    Outcome slow, fast, refused;
    HttpRequest slowRequest;
    slowRequest.url = url("/slow");
    HttpRequest fastRequest;
    fastRequest.url = url("/echo");
    HttpRequest refusedRequest = fastRequest;
    refusedRequest.headers = {{"Bad Name", "x"}};

    HttpClient::RequestId slowId = http.request(slowRequest, slow.onComplete(), slow.onError());
    HttpClient::RequestId fastId = http.request(fastRequest, fast.onComplete(), fast.onError());
    HttpClient::RequestId refusedId = http.request(refusedRequest, refused.onComplete(), refused.onError());
    EXPECT_NE(slowId, fastId);
    // Cancelled before any poll, while its error is still waiting to be reported; that error must
    // be dropped too.
    EXPECT_TRUE(http.cancel(refusedId));
    http.poll();
    EXPECT_TRUE(http.cancel(slowId));
    EXPECT_TRUE(http.cancel(fastId));
    // An id works once. A second cancel, or an id that was never given out, returns false and
    // changes nothing.
    EXPECT_FALSE(http.cancel(fastId));
    EXPECT_FALSE(http.cancel(12345));
    EXPECT_EQ(http.pendingCount(), 0u);

    // A later request runs to its end; the cancelled ones stay silent all the while.
    Outcome later = get(http, "/echo");
    EXPECT_EQ(later.completions, 1);
    EXPECT_EQ(slow.calls() + fast.calls() + refused.calls(), 0);
}

TEST_F(HttpClientTest, CookiesSetByOneResponseGoWithTheNext)
{
    HttpClient& http = client();
    get(http, "/set-cookie");
    Outcome carried = get(http, "/cookie");
    ASSERT_TRUE(carried.response);
    // Only the name and value travel back; the Path attribute stays with the client.
    EXPECT_EQ(text(carried.response->body), "session=s3ss10n");

    http.clearCookies();
    Outcome cleared = get(http, "/cookie");
    ASSERT_TRUE(cleared.response);
    EXPECT_EQ(text(cleared.response->body), "");

    // This destroys the client that http refers to, so http must not be used from here on.
    HttpClient& withoutCookies = client({.cookies = false});
    get(withoutCookies, "/set-cookie");
    Outcome none = get(withoutCookies, "/cookie");
    ASSERT_TRUE(none.response);
    EXPECT_EQ(text(none.response->body), "");
}

TEST_F(HttpClientTest, RequestsInFlightTogetherCompleteIndependently)
{
    HttpClient& http = client();
    // The server holds each one until all three are in, so they must run at once.
    std::vector<Outcome> outcomes(3);
    // The vector already has its full size: growing it now would move the Outcomes away from the
    // pointers held by their callbacks.
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        HttpRequest request;
        request.url = url("/gate?n=" + std::to_string(i));
        http.request(request, outcomes[i].onComplete(), outcomes[i].onError());
    }
    EXPECT_EQ(http.pendingCount(), 3u);
    ASSERT_TRUE(drive(http));
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outcomes[i].completions, 1);
        EXPECT_EQ(outcomes[i].errors, 0);
        ASSERT_TRUE(outcomes[i].response);
        // The number sent as n comes back in the body, which shows that each answer reached the
        // callbacks of its own request.
        EXPECT_EQ(text(outcomes[i].response->body), "gate " + std::to_string(i));
    }
}

TEST_F(HttpClientTest, CallbacksMayStartAndCancelRequests)
{
    HttpClient& http = client();
    Outcome first, second, slow;
    HttpRequest slowRequest;
    slowRequest.url = url("/slow");
    // Started first and never answered in time, so drive() below can succeed only if the
    // callback's cancel() takes it off the pending list.
    HttpClient::RequestId slowId = http.request(slowRequest, slow.onComplete(), slow.onError());

    HttpRequest firstRequest;
    firstRequest.url = url("/echo");
    http.request(
        firstRequest,
        [&](HttpResponse response) {
            first.onComplete()(std::move(response));
            EXPECT_TRUE(http.cancel(slowId));
            HttpRequest next;
            next.url = url("/redirect");
            // Started from inside a callback, so it must be picked up by the polling already under
            // way; the redirect gives it a second hop to complete.
            http.request(next, second.onComplete(), second.onError());
        },
        first.onError());

    ASSERT_TRUE(drive(http));
    EXPECT_EQ(first.completions, 1);
    EXPECT_EQ(second.completions, 1);
    EXPECT_EQ(slow.calls(), 0);
}

TEST_F(HttpClientTest, ACallbackMayDestroyTheClient)
{
    // Owned by the test and not by the fixture, so that a callback can reset it while poll() is
    // still running.
    auto http = std::make_unique<HttpClient>();
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        HttpRequest request;
        request.url = url("/echo");
        http->request(
            request,
            [&](HttpResponse) {
                ++calls;
                http.reset();
            },
            [&](HttpError) {
                ++calls;
                http.reset();
            });
    }
    auto deadline = std::chrono::steady_clock::now() + 15s;
    while (http && std::chrono::steady_clock::now() < deadline) {
        http->poll();
        // poll() may just have run the callback that reset the pointer, so it is tested again
        // before the wait.
        if (http)
            http->wait(50);
    }
    EXPECT_EQ(http, nullptr);
    // Both requests may be finished in the same poll, yet the one that is left must stay silent
    // once the client is gone.
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace platform::net
