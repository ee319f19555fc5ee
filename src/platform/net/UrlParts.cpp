/*
 * Splits an address into scheme, host and port with libcurl's URL parser, without any network
 * access. Text with risky characters is refused before parsing, and addresses with user
 * information or a scheme other than http or https after it. Scheme and host come out in lower
 * case, so callers can compare them directly.
 */
#include "platform/net/UrlParts.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace platform::net {

namespace {

// Lets unique_ptr free the handle on every early return.
struct UrlHandleDeleter {
    void operator()(CURLU* handle) const { curl_url_cleanup(handle); }
};

// Gives nullopt for a part the address lacks. libcurl allocates the text, so it is copied and then
// released with curl_free().
std::optional<std::string> part(CURLU* handle, CURLUPart which)
{
    char* text = nullptr;
    if (curl_url_get(handle, which, &text, 0) != CURLUE_OK || !text)
        return std::nullopt;
    std::string out(text);
    curl_free(text);
    return out;
}

// Changes ASCII letters only, whatever the locale.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::optional<UrlParts> parseUrl(const std::string& url)
{
    // Left to the reader, these let an address look like one host and go to another.
    if (std::any_of(url.begin(), url.end(), [](char c) {
            // Where char is signed, bytes from 0x80 up would be negative and count as control
            // characters without this cast.
            const auto byte = static_cast<unsigned char>(c);
            return byte <= 0x20 || byte == 0x7F || c == '\\';
        }))
        return std::nullopt;
    std::unique_ptr<CURLU, UrlHandleDeleter> handle(curl_url());
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    auto scheme = part(handle.get(), CURLUPART_SCHEME);
    auto host = part(handle.get(), CURLUPART_HOST);
    if (!scheme || !host || host->empty() || part(handle.get(), CURLUPART_USER) ||
        part(handle.get(), CURLUPART_PASSWORD))
        return std::nullopt;
    UrlParts parts;
    std::transform(scheme->begin(), scheme->end(), std::back_inserter(parts.scheme), lower);
    if (parts.scheme != "http" && parts.scheme != "https")
        return std::nullopt;
    std::string hostText = *host;
    // "[::1]" becomes "::1".
    if (hostText.size() >= 2 && hostText.front() == '[' && hostText.back() == ']')
        hostText = hostText.substr(1, hostText.size() - 2);
    std::transform(hostText.begin(), hostText.end(), std::back_inserter(parts.host), lower);
    parts.port = part(handle.get(), CURLUPART_PORT).value_or("");
    return parts;
}

} // namespace platform::net
