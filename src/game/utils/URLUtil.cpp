/*
 * Reads query strings and reduces them to a traffic-source text. extractUTMFromObject() feeds
 * candidate texts to extractUTM(), which parses them with extractVars(), which in turn decodes
 * each value through decodeURIComponent(). Failure never stops the chain: an undecodable value is
 * kept raw, and an address without a usable source yields the caller's default.
 */
#include "utils/URLUtil.hpp"

namespace bramble {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(std::string_view s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t n = s.size(), i = 0;
    while (i < n) {
        unsigned char c = p[i];
        std::size_t length = 0;
        // Range allowed for the second byte, narrowed below for some lead bytes. E0 80 would be an
        // overlong form, so E0 needs at least A0; ED stops at 9F, ahead of the surrogates; F0
        // starts at 90 and F4 stops at 8F.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            lo = c == 0xE0 ? 0xA0 : 0x80;
            hi = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            lo = c == 0xF0 ? 0x90 : 0x80;
            hi = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length test must come first: it keeps the reads of the following bytes inside the
        // text.
        if (i + length > n || p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return false;
        i += length;
    }
    return true;
}

// A value that is not a string counts as empty, so callers need only one test.
std::string textOf(const platform::Value& vars, std::string_view name)
{
    const platform::Value& v = vars.get(name);
    return v.isString() ? v.asString() : std::string();
}

} // namespace

// Works in a local buffer and assigns out only at the end, so out is unchanged on failure. A plus
// sign is not turned into a space.
bool URLUtil::decodeURIComponent(std::string_view text, std::string& out)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Both digits must exist: in "a%20" the escape at 1 needs index 3, the last one, while
        // "a%2" is refused.
        if (i + 2 >= text.size())
            return false;
        int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return false;
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    // Checked on the whole result, since one character can span several escapes: %C3%A9 is valid,
    // %C3 alone is not.
    if (!validUtf8(decoded))
        return false;
    out = std::move(decoded);
    return true;
}

platform::Value URLUtil::extractVars(std::string_view url)
{
    platform::Value vars = platform::Value::object();
    // Without a question mark the whole text is taken as the query.
    std::string_view query = url;
    auto mark = url.find('?');
    if (mark != std::string_view::npos)
        query = url.substr(mark + 1);
    if (query.empty())
        return vars;
    std::size_t start = 0;
    // Setting start to end + 1 takes it past the size after the last piece, which ends the loop. A
    // trailing "&" only adds an empty piece, skipped for want of an equals sign.
    while (start <= query.size()) {
        auto end = query.find('&', start);
        if (end == std::string_view::npos)
            end = query.size();
        std::string_view piece = query.substr(start, end - start);
        // Only the first equals sign splits: "a=b=c" gives the name a and the value "b=c". A piece
        // without one is dropped.
        auto equals = piece.find('=');
        if (equals != std::string_view::npos) {
            std::string_view raw = piece.substr(equals + 1);
            std::string value;
            if (!decodeURIComponent(raw, value))
                value.assign(raw); // kept as written: the other values and the caller go on
            vars.set(std::string(piece.substr(0, equals)), std::move(value));
        }
        start = end + 1;
    }
    return vars;
}

std::string URLUtil::extractUTM(std::string_view url, const std::string& defaultUtm)
{
    if (url.empty())
        return defaultUtm;
    platform::Value vars = extractVars(url);
    std::string target = textOf(vars, "target_url");
    // The wrapped link replaces the outer values altogether, so a source named only outside it is
    // lost. Just one level is unwrapped.
    if (!target.empty())
        vars = extractVars(target);

    std::string source, medium, campaign;
    std::string fbSource = textOf(vars, "fb_source");
    // fb_source takes precedence over any utm_ values. With fb_source=feed and ref=x the result is
    // "utm_source=facebook&utm_medium=feed&utm_campaign=x"; without ref the campaign is feed too.
    if (!fbSource.empty()) {
        source = "facebook";
        medium = fbSource;
        std::string ref = textOf(vars, "ref");
        campaign = ref.empty() ? fbSource : ref;
    } else {
        source = textOf(vars, "utm_source");
        medium = textOf(vars, "utm_medium");
        campaign = textOf(vars, "utm_campaign");
    }
    if (source.empty() || medium.empty())
        return defaultUtm;
    std::string utm = "utm_source=" + source + "&utm_medium=" + medium;
    if (!campaign.empty())
        utm += "&utm_campaign=" + campaign;
    return utm;
}

std::string URLUtil::extractUTMFromObject(const platform::Value& object, const std::string& defaultUtm)
{
    if (object.isNullish())
        return defaultUtm;
    if (object.isString())
        return extractUTM(object.asString(), defaultUtm);
    auto tryText = [&defaultUtm](const platform::Value& v, std::string& found) {
        if (!v.isString())
            return false;
        found = extractUTM(v.asString(), defaultUtm);
        // A text whose own result equals the default counts as no answer, and the search goes on.
        return found != defaultUtm;
    };
    std::string found;
    for (const auto& item : object.items())
        if (tryText(item, found))
            return found;
    for (const auto& [name, v] : object.fields())
        if (tryText(v, found))
            return found;
    for (const auto& [key, v] : object.entries())
        if (tryText(v, found))
            return found;
    return defaultUtm;
}

} // namespace bramble
