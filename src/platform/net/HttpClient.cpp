/*
 * Runs HTTP transfers side by side on one curl multi handle, driven by the caller. request()
 * checks and configures a Transfer and either adds it to the multi handle or parks it as refused.
 * poll() moves the transfers along and runs the callbacks, for refused requests too, so request()
 * itself does not call back. wait() lets a caller sleep between polls until there is network
 * activity. With cookies enabled, the transfers use one share handle, which has to outlive their
 * easy handles.
 */
#include "platform/net/HttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

namespace platform::net {

namespace {

bool sameName(std::string_view a, std::string_view b)
{
    // The form of std::equal with both ends given also compares lengths. The casts are needed
    // because tolower() is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // Line ends are cut at the back as well, because curl passes header lines with their CR LF.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// A header name is a token: printable, no spaces, no colon.
bool validHeaderName(std::string_view name)
{
    // Bytes outside ASCII fail whether char is signed or not: they are either negative or above
    // 127.
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127 && c != ':'; });
}

// A line break in a value would let it add headers of its own, or a second request.
bool validHeaderValue(std::string_view value)
{
    // The explicit length 3 keeps the NUL in the searched set; without it the view would end
    // before that character.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

long toMs(double seconds)
{
    // Written as a negated comparison so that NaN also gives 0, like zero and negative times. For
    // curl, 0 means no overall limit, and its default limit for connecting.
    if (!(seconds > 0))
        return 0;
    // Rounding up keeps a tiny timeout from becoming 0 and so switching the limit off: 0.0004 s
    // gives 1 ms. The cap of 1e9 ms fits a 32-bit long.
    return static_cast<long>(std::min(std::ceil(seconds * 1000.0), 1e9));
}

void addHeaderLine(HttpHeaders& headers, std::string_view line)
{
    if (line.starts_with("HTTP/")) {
        // A new response begins (a redirect or an interim 100): only the last one's headers count.
        headers.clear();
        return;
    }
    std::string_view content = trim(line);
    if (content.empty())
        return;
    // A line that starts with blank space continues the header before it: "A: 1" followed by " 2"
    // gives the value "1 2".
    if ((line.front() == ' ' || line.front() == '\t') && !headers.empty()) {
        headers.back().second.append(" ").append(content);
        return;
    }
    // Splits at the first colon, so a value may hold colons of its own. A line without one is
    // dropped.
    std::size_t colon = content.find(':');
    if (colon != std::string_view::npos)
        headers.emplace_back(std::string(trim(content.substr(0, colon))),
                             std::string(trim(content.substr(colon + 1))));
}

void initCurlOnce()
{
    // A static local is initialised once even if several threads construct clients together.
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}

} // namespace

// Ignores case and returns the first match, or null if there is none. The pointer leads into this
// response and is valid as long as its headers stay unchanged.
const std::string* HttpResponse::header(std::string_view name) const
{
    for (const auto& [key, value] : headers) {
        if (sameName(key, name))
            return &value;
    }
    return nullptr;
}

// State of one request, owning its easy handle and header list. Curl holds raw pointers to this
// object, its error buffer and its body, so it cannot be copied and must stay at one address;
// moving the unique_ptr that holds it is fine.
struct HttpClient::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    Bytes body; // the POST body; curl reads it in place
    OnComplete onComplete;
    OnError onError;
    std::size_t cap = 0; // for the body, and for the headers apart
    std::size_t bodyBytes = 0;
    std::size_t headerBytes = 0;
    bool tooLarge = false;
    HttpResponse response;
    std::optional<HttpError> error;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { release(); }

    // The handle must have left the multi handle already.
    void release()
    {
        // The handle goes before the list it refers to. Clearing both pointers makes a second call
        // harmless, which matters as the destructor calls this again after settle().
        if (easy)
            curl_easy_cleanup(easy);
        easy = nullptr;
        curl_slist_free_all(headerList);
        headerList = nullptr;
    }

    bool take(std::size_t& counter, std::size_t n)
    {
        // counter never exceeds cap, so the subtraction cannot wrap, whereas adding n first could
        // overflow. With a cap of 100 and 90 taken, 10 more bytes pass and 11 are refused.
        if (n > cap - counter) {
            tooLarge = true;
            return false;
        }
        counter += n;
        return true;
    }

    // Runs the one callback. The client may be gone once it returns.
    void deliver()
    {
        if (error) {
            if (onError)
                onError(std::move(*error));
        } else if (onComplete) {
            onComplete(std::move(response));
        }
    }

    void fail(HttpErrorKind kind, std::string message, int status = 0)
    {
        error = HttpError{kind, std::move(message), status, {}};
    }

    std::optional<std::string> configure(const HttpRequest& request, const Options& options, CURLSH* share);
    void settle(CURLcode code);

    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto& self = *static_cast<Transfer*>(user);
        std::size_t n = size * count;
        // Returning fewer bytes than given makes curl abort with a write error. The counter runs
        // on over redirects, although addHeaderLine() drops the earlier responses' headers.
        if (!self.take(self.headerBytes, n))
            return 0;
        addHeaderLine(self.response.headers, std::string_view(data, n));
        return n;
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto& self = *static_cast<Transfer*>(user);
        std::size_t n = size * count;
        if (!self.take(self.bodyBytes, n))
            return 0; // curl aborts the transfer
        self.response.body.insert(self.response.body.end(), data, data + n);
        return n;
    }
};

// Validates the request, then builds the header list and the easy handle. Returns the problem as
// text, or nothing on success. A failure may leave a list or handle behind, which release() frees.
// cap must be set beforehand.
std::optional<std::string> HttpClient::Transfer::configure(const HttpRequest& request, const Options& options,
                                                           CURLSH* share)
{
    // The URL is passed on as a C string, which would end silently at a NUL.
    if (request.url.find('\0') != std::string::npos)
        return "the URL holds a NUL byte";
    if (!request.contentType.empty() && !validHeaderValue(request.contentType))
        return "the content type holds a line break";
    for (const auto& [name, value] : request.headers) {
        if (!validHeaderName(name))
            return std::string("malformed header name");
        if (!validHeaderValue(value))
            return "the value of header " + name + " holds a line break";
    }

    // Header lines; an empty value needs curl's "Name;" form, as "Name:" would remove the header.
    auto add = [this](const std::string& line) {
        // A failed append returns null and leaves the old list intact, so headerList is replaced
        // only on success and can still be freed.
        curl_slist* grown = curl_slist_append(headerList, line.c_str());
        if (grown)
            headerList = grown;
        return grown != nullptr;
    };
    bool listed = true;
    if (!request.contentType.empty())
        listed = add("Content-Type: " + request.contentType);
    bool ownExpect = false;
    for (const auto& [name, value] : request.headers) {
        ownExpect = ownExpect || sameName(name, "Expect");
        listed = listed && add(value.empty() ? name + ";" : name + ": " + value);
    }
    // Without this curl holds large POST bodies back waiting for a "100 Continue".
    if (!ownExpect)
        listed = listed && add("Expect:");
    if (!listed)
        return "out of memory";

    easy = curl_easy_init();
    if (!easy)
        return "could not create a transfer";
    // The first error sticks: later options are skipped, and one check at the end covers them all.
    CURLcode rc = CURLE_OK;
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK)
            rc = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, errorText);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_URL, request.url.c_str());
    // A server-given address must never reach local files or other protocols.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, options.maxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_TIMEOUT_MS, toMs(request.timeoutSeconds));
    set(CURLOPT_CONNECTTIMEOUT_MS, toMs(request.connectTimeoutSeconds));
    // Refuses a declared length over the cap up front; take() catches the rest as it streams.
    set(CURLOPT_MAXFILESIZE_LARGE,
        static_cast<curl_off_t>(std::min<std::size_t>(cap, std::numeric_limits<curl_off_t>::max())));
    set(CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    if (share) {
        set(CURLOPT_SHARE, share);
        set(CURLOPT_COOKIEFILE, ""); // the cookie engine on, reading no file
    }
    switch (request.method) {
    case HttpMethod::Get:
        set(CURLOPT_HTTPGET, 1L);
        break;
    case HttpMethod::Head:
        set(CURLOPT_NOBODY, 1L);
        break;
    case HttpMethod::Post:
        // Copied into the transfer because curl reads it during later polls, when the request
        // object is gone.
        body = request.body;
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // Never null: curl would read the body from standard input.
        set(CURLOPT_POSTFIELDS, body.empty() ? "" : reinterpret_cast<const char*>(body.data()));
        break;
    }
    set(CURLOPT_HTTPHEADER, headerList);
    if (rc != CURLE_OK)
        return curl_easy_strerror(rc);
    return std::nullopt;
}

// Turns curl's result into a response or an error. The handle must have left the multi handle but
// still exist, since status and final URL are read from it; the URL's text belongs to the handle
// and is copied before the release.
void HttpClient::Transfer::settle(CURLcode code)
{
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    const char* url = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url)
        response.finalUrl = url;
    response.status = static_cast<int>(status);

    // Curl counts a 4xx or 5xx answer as a successful transfer, so it is made an error here, with
    // the body kept for the caller.
    if (code == CURLE_OK && status >= 400) {
        fail(HttpErrorKind::HttpStatus, "the server answered with status " + std::to_string(status),
             response.status);
        error->body = std::move(response.body);
    } else if (code != CURLE_OK) {
        // The buffer holds curl's more specific text if it wrote one; otherwise the general text
        // for the code is used.
        std::string message = errorText[0] ? errorText : curl_easy_strerror(code);
        HttpErrorKind kind = HttpErrorKind::Network;
        if (code == CURLE_OPERATION_TIMEDOUT) {
            kind = HttpErrorKind::Timeout;
        } else if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && tooLarge)) {
            kind = HttpErrorKind::TooLarge;
            message = "the response is larger than " + std::to_string(cap) + " bytes";
        } else if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT) {
            kind = HttpErrorKind::InvalidRequest;
        }
        fail(kind, std::move(message), response.status);
    }
    // Done before the callback runs, because the callback may destroy the client and with it the
    // share this handle uses.
    release();
}

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : _options(options)
{
    initCurlOnce();
    _multi = curl_multi_init();
    if (_options.cookies) {
        // If the share cannot be created, the client works on without cookies.
        _share = curl_share_init();
        if (_share)
            curl_share_setopt(_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }
}

// Transfers still pending are dropped without running their callbacks. Handles leave the multi
// handle first, as release() requires.
HttpClient::~HttpClient()
{
    for (auto& [id, transfer] : _active)
        curl_multi_remove_handle(_multi, transfer->easy);
    _active.clear();
    _refused.clear();
    // Every handle that used the share is gone, so it can go too.
    curl_multi_cleanup(_multi);
    if (_share)
        curl_share_cleanup(_share);
}

HttpClient::RequestId HttpClient::request(HttpRequest request, OnComplete onComplete, OnError onError)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->id = _nextId++;
    transfer->cap = _options.maxResponseBytes;
    transfer->onComplete = std::move(onComplete);
    transfer->onError = std::move(onError);

    std::optional<std::string> problem;
    if (!_multi)
        problem = "the HTTP client could not start";
    else
        problem = transfer->configure(request, _options, _share);
    // Adding the handle only queues it; poll() does the transferring.
    if (!problem && curl_multi_add_handle(_multi, transfer->easy) != CURLM_OK)
        problem = "could not start the transfer";

    RequestId id = transfer->id;
    if (problem) {
        // A refused transfer needs no curl resources, just its error and callbacks until the next
        // poll().
        transfer->release();
        transfer->fail(HttpErrorKind::InvalidRequest, std::move(*problem));
        _refused.push_back(std::move(transfer));
    } else {
        _active.emplace(id, std::move(transfer));
    }
    return id;
}

// After true, neither callback of that request will run. An id already delivered, or being
// delivered right now, gives false, since poll() takes a transfer out before calling back.
bool HttpClient::cancel(RequestId id)
{
    if (auto it = _active.find(id); it != _active.end()) {
        curl_multi_remove_handle(_multi, it->second->easy);
        _active.erase(it);
        return true;
    }
    auto it = std::find_if(_refused.begin(), _refused.end(), [id](const auto& t) { return t->id == id; });
    if (it == _refused.end())
        return false;
    _refused.erase(it);
    return true;
}

void HttpClient::poll()
{
    // Expires when the client is destroyed, which a callback may do. After each callback it is
    // checked before any member is touched; the transfer being delivered is a local and outlives
    // the client.
    std::weak_ptr<bool> alive = _alive;
    // The loop also picks up requests that a callback makes and that are refused at once.
    while (!_refused.empty()) {
        std::unique_ptr<Transfer> transfer = std::move(_refused.front());
        _refused.erase(_refused.begin());
        transfer->deliver();
        if (alive.expired())
            return;
    }
    if (_active.empty())
        return;

    int running = 0;
    curl_multi_perform(_multi, &running);
    int queued = 0;
    // One message at a time: a callback may cancel a transfer whose message is still queued,
    // and removing its handle takes that message away.
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // Both are copied out now, because removing the handle from the multi handle invalidates
        // the message.
        CURL* easy = message->easy_handle;
        CURLcode code = message->data.result;
        void* owner = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
        auto it = _active.find(static_cast<Transfer*>(owner)->id);
        if (it == _active.end())
            continue;
        std::unique_ptr<Transfer> transfer = std::move(it->second);
        _active.erase(it);
        curl_multi_remove_handle(_multi, easy);
        transfer->settle(code);
        transfer->deliver();
        if (alive.expired())
            return;
    }
}

void HttpClient::wait(int ms)
{
    // Refused requests are ready for delivery, so sleeping would only delay them. With nothing
    // active there is nothing to wait for.
    if (_active.empty() || !_refused.empty())
        return;
    curl_multi_poll(_multi, nullptr, 0, std::max(ms, 0), nullptr);
}

std::size_t HttpClient::pendingCount() const
{
    return _active.size() + _refused.size();
}

void HttpClient::clearCookies()
{
    if (!_share)
        return;
    // Any handle on the share reaches its cookie store.
    CURL* easy = curl_easy_init();
    if (!easy)
        return;
    // The share must be attached first, or the command would clear just this handle's own empty
    // cookie store.
    curl_easy_setopt(easy, CURLOPT_SHARE, _share);
    curl_easy_setopt(easy, CURLOPT_COOKIELIST, "ALL");
    curl_easy_cleanup(easy);
}

} // namespace platform::net
