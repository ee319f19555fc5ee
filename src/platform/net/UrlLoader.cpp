/*
 * Loads addresses over HTTP or from the application folder and delivers both from the runtime's
 * loop. Each load has a shared state whose done flag lets one ending through; the pending work
 * owns that state, while a Handle only watches it. Remote loads share one HTTP client, created on
 * first use and polled by the current runtime, and local ones are scheduled calls that go through
 * ReadAhead. reset() drops the client, and a generation number keeps old handles from acting on
 * its successor.
 */
#include "platform/net/UrlLoader.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/ReadAhead.hpp"
#include "platform/storage/Folders.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace platform::net {

namespace detail {

// State of one load, kept alive by the callbacks that will finish it. Whoever sets done first
// decides the ending; later completions, failures and cancels see it and do nothing.
struct UrlLoad {
    UrlLoader::OnComplete onComplete;
    UrlLoader::OnError onError;
    UrlLoader::OnProgress onProgress;
    bool done = false;
    HttpClient::RequestId requestId = 0;
    // Which client the request id belongs to: ids start again in a new client.
    std::uint64_t clientGeneration = 0;
    // Used by local loads only; remote ones keep requestId, which stays 0 for a local load.
    ScheduledCall call;
};

} // namespace detail

namespace {

using detail::UrlLoad;

// Shared by all loads of the program. The generation rises with each client created, so the first
// client has generation 1.
struct Service {
    std::unique_ptr<HttpClient> client;
    std::uint64_t generation = 0;
    // Lives inside the poller: it expires when the runtime that polls the client goes.
    std::weak_ptr<char> pollerAlive;
    Runtime* polledBy = nullptr;
    Runtime::HookId pollerId = 0;
};

Service& service()
{
    static Service s;
    return s;
}

// Creates the client if there is none and makes sure this runtime polls it. Callers read the
// generation after this call, since the call may raise it.
HttpClient& client(Runtime& runtime)
{
    Service& s = service();
    if (!s.client) {
        HttpClient::Options options;
        options.maxResponseBytes = UrlLoader::kMaxBytes;
        s.client = std::make_unique<HttpClient>(options);
        ++s.generation;
    }
    // Comparing pointers alone would not be enough: a new runtime could sit at the address of a
    // destroyed one. The token dies with the poller that holds it, which reveals the change.
    if (s.pollerAlive.expired() || s.polledBy != &runtime) {
        auto token = std::make_shared<char>();
        s.pollerAlive = token;
        s.polledBy = &runtime;
        s.pollerId = runtime.addPoller([token] {
            // Looked up at every poll, because reset() may have dropped or replaced the client
            // since the poller was added.
            if (HttpClient* c = service().client.get())
                c->poll();
        });
    }
    return *s.client;
}

// The address as messages show it: no query (it may carry more than a version), printable.
std::string shown(std::string_view address)
{
    // Without a '?', find() gives npos and the whole address is kept.
    address = address.substr(0, address.find('?'));
    std::string out;
    for (char c : address.substr(0, 200))
        out += (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) ? c : '?';
    // An address of 250 characters gives its first 200 followed by "..."; one of exactly 200 gets
    // no dots.
    return address.size() > 200 ? out + "..." : out;
}

// done is set and onError moved out before the call, so a callback that cancels its own load finds
// it already over. Clearing the other callbacks releases what they captured.
void fail(const std::shared_ptr<UrlLoad>& load, const std::string& message)
{
    if (load->done)
        return;
    load->done = true;
    UrlLoader::OnError onError = std::move(load->onError);
    load->onComplete = nullptr;
    load->onProgress = nullptr;
    if (onError)
        onError(message);
}

void complete(const std::shared_ptr<UrlLoad>& load, Bytes bytes)
{
    if (load->done)
        return;
    // Runs a copy: cancel() called from inside the progress callback clears load->onProgress,
    // which would destroy the function while it runs.
    if (UrlLoader::OnProgress onProgress = load->onProgress) {
        onProgress(bytes.size(), bytes.size());
        // The progress callback may have cancelled the load.
        if (load->done)
            return;
    }
    load->done = true;
    UrlLoader::OnComplete onComplete = std::move(load->onComplete);
    load->onError = nullptr;
    load->onProgress = nullptr;
    if (onComplete)
        onComplete(std::move(bytes));
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The cast is needed because tolower() is undefined for negative char values other
               // than EOF.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool UrlLoader::Handle::cancel()
{
    // This reference keeps the state alive to the end of the function, even if cancelling releases
    // the callbacks that own it.
    std::shared_ptr<UrlLoad> load = _load.lock();
    if (!load || load->done)
        return false;
    load->done = true;
    load->onComplete = nullptr;
    load->onError = nullptr;
    load->onProgress = nullptr;
    load->call.cancel();
    Service& s = service();
    // Request ids restart at 1 in each client. After a reset, id 1 of generation 1 must not cancel
    // id 1 of generation 2, which belongs to another load.
    if (load->requestId != 0 && s.client && load->clientGeneration == s.generation)
        s.client->cancel(load->requestId);
    return true;
}

bool UrlLoader::Handle::pending() const
{
    std::shared_ptr<UrlLoad> load = _load.lock();
    return load && !load->done;
}

bool UrlLoader::isRemote(std::string_view address)
{
    return startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://");
}

// Checks the text before normalising it, then joins it to the application folder. For example,
// "img/./a.png?v=3" loses its query and becomes img/a.png under that folder.
Result<std::filesystem::path> UrlLoader::localPath(std::string_view address)
{
    const std::string_view relative = address.substr(0, address.find('?'));
    auto refuse = [&](const char* why) {
        return Result<std::filesystem::path>::failure("refused address \"" + shown(address) + "\": " + why);
    };
    // Also catches an address that is only a query, such as "?v=1".
    if (relative.empty())
        return refuse("empty path");
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos)
        return refuse("bad character");
    // A scheme ("file:") or a drive ("C:").
    if (relative.find(':') != std::string_view::npos)
        return refuse("not a relative path");
    if (relative.front() == '/')
        return refuse("absolute path");
    // Compares whole steps between slashes, so "a..b" passes. "a/../b" is refused at its second
    // step, even though it would normalise to "b".
    for (std::size_t start = 0; start <= relative.size();) {
        // The min turns npos into the text's length. Otherwise end + 1 would wrap to 0 and the
        // loop would start over.
        std::size_t end = std::min(relative.find('/', start), relative.size());
        if (relative.substr(start, end - start) == "..")
            return refuse("leaves the application folder");
        start = end + 1;
    }
    const std::filesystem::path normal = std::filesystem::path(relative).lexically_normal();
    // An address such as "." passes the checks above but names the folder itself.
    if (normal.empty() || normal == ".")
        return refuse("names no file");
    return storage::Folders::appDir() / normal;
}

UrlLoader::Handle UrlLoader::load(const std::string& address, OnComplete onComplete, OnError onError,
                                  OnProgress onProgress)
{
    Runtime* runtime = Runtime::current();
    if (!runtime)
        throw std::logic_error("UrlLoader: no runtime to deliver the load of " + shown(address));
    auto load = std::make_shared<UrlLoad>();
    load->onComplete = std::move(onComplete);
    load->onError = std::move(onError);
    load->onProgress = std::move(onProgress);

    if (isRemote(address)) {
        HttpClient& http = client(*runtime);
        HttpRequest request;
        request.url = address;
        // Copied for the error callback, which runs when the caller's address may no longer exist.
        const std::string name = shown(address);
        load->clientGeneration = service().generation;
        load->requestId = http.request(
            std::move(request), [load](HttpResponse response) { complete(load, std::move(response.body)); },
            [load, name](HttpError error) { fail(load, name + ": " + error.message); });
        return Handle(load);
    }

    // Checked and read later, never inside the call, so that even a refusal arrives as the
    // network's would.
    load->call = runtime->callLater(0, [load, address] {
        // A cancelled load must not read the disk.
        if (load->done)
            return;
        auto path = localPath(address);
        if (!path) {
            fail(load, path.error());
            return;
        }
        // The limit is part of ReadAhead's key; ReadAhead::files() queues with this same
        // kMaxBytes, so its bytes can be found here.
        auto bytes = ReadAhead::readFile(path.value(), kMaxBytes);
        if (!bytes) {
            fail(load, shown(address) + ": " + bytes.error());
            return;
        }
        complete(load, std::move(bytes).value());
    });
    return Handle(load);
}

// Uses the same state and client as load(), so the returned Handle cancels in the same way, but
// the status reaches the caller as well as the body.
UrlLoader::Handle UrlLoader::send(HttpRequest request, OnAnswer onAnswer, OnFailure onFailure)
{
    Runtime* runtime = Runtime::current();
    if (!runtime)
        throw std::logic_error("UrlLoader: no runtime to deliver the request to " + shown(request.url));
    auto load = std::make_shared<UrlLoad>();
    // Taken before the request is moved into the client.
    const std::string name = shown(request.url);
    HttpClient& http = client(*runtime);
    load->clientGeneration = service().generation;
    // The load's own callbacks only mark it done; the answer goes straight to the caller.
    load->onComplete = [](Bytes) {};
    load->onError = [](const std::string&) {};
    // Both callbacks hold their own copy: the order in which a call's arguments are made is the
    // compiler's, so neither may move from what the other copies.
    load->requestId = http.request(
        std::move(request),
        [load, onAnswer](HttpResponse response) {
            if (load->done)
                return;
            load->done = true;
            if (onAnswer)
                onAnswer(response.status, std::move(response.body));
        },
        [load, name, onAnswer, onFailure = std::move(onFailure)](HttpError error) {
            if (load->done)
                return;
            load->done = true;
            // The client reports statuses of 400 and above as errors. Here a 404 with its body
            // still goes to onAnswer, whereas load() would pass it to onError.
            if (error.kind == HttpErrorKind::HttpStatus && error.status > 0) {
                if (onAnswer)
                    onAnswer(error.status, std::move(error.body));
            } else if (onFailure) {
                onFailure(name + ": " + error.message);
            }
        });
    return Handle(load);
}

void UrlLoader::reset()
{
    Service& s = service();
    // The stored runtime is followed only once it is known to be the current one and its poller is
    // still alive.
    if (!s.pollerAlive.expired() && s.polledBy == Runtime::current() && s.polledBy)
        s.polledBy->removePoller(s.pollerId);
    s.pollerAlive.reset();
    s.polledBy = nullptr;
    // The generation stays as it is here; the next client() call raises it along with the new
    // client.
    s.client.reset();
}

} // namespace platform::net
