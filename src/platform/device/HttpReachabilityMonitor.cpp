/*
 * Sends one HEAD request and turns its outcome into a single yes or no. start() creates the client
 * and registers a poller, which drives the request from the runtime's loop; the client's callbacks
 * end in report(), which detaches through stop() and then tells the listener. A monitor serves one
 * successful start, since stop() does not clear _started.
 */
#include "platform/device/HttpReachabilityMonitor.hpp"

#include <string_view>

namespace platform::device {

namespace {

bool isWebAddress(std::string_view url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

HttpReachabilityMonitor::HttpReachabilityMonitor(std::string url, double timeoutSeconds)
    : _url(std::move(url)), _timeoutSeconds(timeoutSeconds)
{
}

HttpReachabilityMonitor::~HttpReachabilityMonitor()
{
    stop();
}

Status HttpReachabilityMonitor::start(OnStatus onStatus)
{
    // _started is set only further down, so a start refused for its address or for want of a
    // runtime may be tried again.
    if (_started)
        return Status::failure("the monitor was already started");
    if (!isWebAddress(_url))
        return Status::failure("not an http or https address");
    Runtime* runtime = Runtime::current();
    if (!runtime)
        return Status::failure("no runtime loop to watch the address");

    net::HttpClient::Options options;
    options.maxResponseBytes = 64 * 1024;
    options.maxRedirects = 3;
    options.cookies = false;
    _client = std::make_unique<net::HttpClient>(options);

    net::HttpRequest request;
    request.method = net::HttpMethod::Head;
    request.url = _url;
    request.timeoutSeconds = _timeoutSeconds;
    request.connectTimeoutSeconds = _timeoutSeconds;
    _client->request(
        std::move(request), [this](net::HttpResponse) { report(true); },
        [this](net::HttpError error) {
            // A server that answered, even with an error or too much, is there.
            report(error.kind == net::HttpErrorKind::HttpStatus ||
                   error.kind == net::HttpErrorKind::TooLarge);
        });

    _started = true;
    _onStatus = std::move(onStatus);
    _runtime = runtime;
    // The poller captures this, so it has to be removed before the monitor goes; the destructor
    // does that through stop().
    _poller = runtime->addPoller([this] { _client->poll(); });
    return {};
}

void HttpReachabilityMonitor::stop()
{
    // The runtime may have ended or been replaced since start(), so the stored pointer is used
    // only while it is still the current one.
    if (_poller != 0 && _runtime == Runtime::current() && _runtime)
        _runtime->removePoller(_poller);
    _poller = 0;
    _runtime = nullptr;
    // With no listener left, an answer that still arrives is reported to nobody.
    _onStatus = nullptr;
    // Not dropped here: stop() may run from inside the client's own callback.
}

void HttpReachabilityMonitor::waitForActivity(int ms)
{
    if (_client)
        _client->wait(ms);
}

void HttpReachabilityMonitor::report(bool available)
{
    // Taken out before stop(), which clears _onStatus; in the other order the listener would be
    // lost.
    OnStatus onStatus = std::move(_onStatus);
    stop();
    // Last: the callback may destroy this monitor.
    if (onStatus)
        onStatus(available);
}

} // namespace platform::device
