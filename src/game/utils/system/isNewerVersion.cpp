/*
 * Compares two version texts part by part. normalise and split turn each into a list of parts, and
 * the first pair that differs decides: by value for numbers, by rank for known pre-release words,
 * otherwise by lower-case text order. When all shared parts are equal, the first extra part of the
 * longer list decides.
 */
#include "utils/system/isNewerVersion.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace bramble {

namespace {

bool isDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

bool isOther(char c)
{
    return !isDigitChar(c) && c != '.';
}

// Separators become dots and a dot goes wherever digits meet anything else, so that every part
// is all digits, holds no digit at all, or is empty.
std::string normalise(std::string_view text)
{
    std::string dotted;
    dotted.reserve(text.size());
    for (char c : text) {
        if (c == '+' || c == '-' || c == '_' || c == ' ')
            c = '.';
        // Runs of separators shrink to one dot, so "1.-2" reads "1.2"; a leading or trailing dot
        // stays and later gives an empty part.
        if (c == '.' && !dotted.empty() && dotted.back() == '.')
            continue;
        dotted.push_back(c);
    }

    std::string lettersThenDigits;
    lettersThenDigits.reserve(dotted.size() * 2);
    for (std::size_t i = 0; i < dotted.size(); ++i) {
        // "1.0rc1" becomes "1.0rc.1" here.
        if (i > 0 && isOther(dotted[i - 1]) && isDigitChar(dotted[i]))
            lettersThenDigits.push_back('.');
        lettersThenDigits.push_back(dotted[i]);
    }

    std::string out;
    out.reserve(lettersThenDigits.size() * 2);
    for (std::size_t i = 0; i < lettersThenDigits.size(); ++i) {
        // The other direction: "1.0rc.1" becomes "1.0.rc.1".
        if (i > 0 && isDigitChar(lettersThenDigits[i - 1]) && isOther(lettersThenDigits[i]))
            out.push_back('.');
        out.push_back(lettersThenDigits[i]);
    }
    return out;
}

// Text without a dot gives one part, so the list is never empty.
std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = text.find('.', start);
        if (dot == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
}

// The first character is enough, because normalise leaves no part that mixes digits with anything
// else.
bool isNumeric(const std::string& part)
{
    return !part.empty() && isDigitChar(part.front());
}

// Numeric parts compare by value however long they are: leading zeros dropped, then the
// longer is the larger, then digit by digit.
int compareNumbers(const std::string& a, const std::string& b)
{
    std::string_view x = a, y = b;
    // For "000" the search gives npos; min cuts that to the size, so the part becomes empty and
    // equals "0".
    x.remove_prefix(std::min(x.find_first_not_of('0'), x.size()));
    y.remove_prefix(std::min(y.find_first_not_of('0'), y.size()));
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return x.compare(y) < 0 ? -1 : (x.compare(y) > 0 ? 1 : 0);
}

std::string lower(std::string text)
{
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Expects lower-case text; nullopt leaves the pair to plain text order.
std::optional<int> rank(const std::string& lowered)
{
    static constexpr std::array<std::string_view, 3> kRanking{"alpha", "beta", "rc"};
    for (std::size_t i = 0; i < kRanking.size(); ++i)
        if (lowered == kRanking[i])
            return static_cast<int>(i);
    return std::nullopt;
}

} // namespace

bool isNewerVersion(std::string_view current, std::string_view candidate)
{
    const std::vector<std::string> cur = split(normalise(current));
    const std::vector<std::string> cand = split(normalise(candidate));

    const std::size_t n = std::min(cur.size(), cand.size());
    for (std::size_t i = 0; i < n; ++i) {
        const bool curNumeric = isNumeric(cur[i]);
        const bool candNumeric = isNumeric(cand[i]);
        if (curNumeric && candNumeric) {
            if (int order = compareNumbers(cur[i], cand[i]); order != 0)
                return order < 0;
            continue;
        }
        // "1.0rc1" against "1.0.1" meets "rc" and "1" in the third place, so the candidate is
        // newer.
        if (curNumeric != candNumeric)
            return candNumeric;

        const std::string curText = lower(cur[i]);
        const std::string candText = lower(cand[i]);
        const auto curRank = rank(curText);
        const auto candRank = rank(candText);
        if (curRank && candRank) {
            if (*curRank != *candRank)
                return *candRank > *curRank;
            continue;
        }
        if (curText != candText)
            return candText > curText;
    }

    if (cur.size() == cand.size())
        return false;
    // "1.0rc1" against "1.0" has "rc" as its first extra part, so the candidate is newer; for
    // "1.0.0" against "1.0" it is "0", so the candidate is older.
    if (cur.size() > cand.size())
        return !isNumeric(cur[n]);
    return isNumeric(cand[n]);
}

} // namespace bramble
