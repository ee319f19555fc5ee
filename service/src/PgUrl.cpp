#include "PgUrl.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

namespace cloudsvc {

namespace {

std::string percentDecoded(const std::string& text)
{
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && digit(text[i + 1]) >= 0 && digit(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(digit(text[i + 1]) * 16 + digit(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Every "password = value" of a "key=value" string or of a URL's query.
void keywordPasswords(const std::string& url, std::vector<std::string>& secrets)
{
    for (std::size_t at = url.find("password"); at != std::string::npos; at = url.find("password", at + 1)) {
        std::size_t i = at + 8;
        while (i < url.size() && url[i] == ' ')
            ++i;
        if (i >= url.size() || url[i] != '=')
            continue;
        ++i;
        while (i < url.size() && url[i] == ' ')
            ++i;
        std::string value;
        if (i < url.size() && url[i] == '\'') {
            const std::size_t start = ++i;
            for (; i < url.size() && url[i] != '\''; ++i) {
                if (url[i] == '\\' && i + 1 < url.size())
                    ++i;
                value.push_back(url[i]);
            }
            // As written too, escapes and all.
            secrets.push_back(url.substr(start, i - start));
        } else {
            for (; i < url.size() && url[i] != '&' && !std::isspace(static_cast<unsigned char>(url[i])); ++i)
                value.push_back(url[i]);
        }
        secrets.push_back(value);
    }
}

// The "user:password@" of postgresql://user:password@host/db. The last "@" before the query
// ends it, so a password holding an unencoded "@" or "/" is still found whole.
void userInfoPassword(const std::string& url, std::vector<std::string>& secrets)
{
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return;
    const std::size_t start = scheme + 3;
    const std::size_t query = url.find('?', start);
    const std::size_t at = url.rfind('@', query == std::string::npos ? std::string::npos : query);
    if (at == std::string::npos || at < start)
        return;
    const std::size_t colon = url.find(':', start);
    if (colon != std::string::npos && colon < at)
        secrets.push_back(url.substr(colon + 1, at - colon - 1));
}

} // namespace

std::string hidePassword(std::string text, const std::string& url)
{
    std::vector<std::string> secrets;
    userInfoPassword(url, secrets);
    keywordPasswords(url, secrets);
    for (std::size_t i = 0, written = secrets.size(); i < written; ++i)
        secrets.push_back(percentDecoded(secrets[i]));
    // The longest first, so that no part of a longer one is left showing.
    std::sort(secrets.begin(), secrets.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& secret : secrets) {
        if (secret.empty())
            continue;
        for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
            text.replace(at, secret.size(), "***");
    }
    return text;
}

} // namespace cloudsvc
