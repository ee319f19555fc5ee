/*
 * Feeds tables of links to URLUtil and compares the query variables and campaign texts it gives
 * back. The cases build on each other: splitting a query into names and values, choosing a
 * campaign text from one link, then finding such a link inside a launch or push object. Where
 * nothing usable is found, the caller's default comes back.
 */
#include "utils/URLUtil.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

using bramble::URLUtil;
using platform::Value;

static_assert(!std::is_default_constructible_v<URLUtil>, "static utility methods only");

TEST(URLUtilTest, ExtractVars)
{
    struct Row {
        const char* url;
        Value vars;
    };
    // Text without a question mark is read as a query as a whole. Otherwise it is cut at the first
    // question mark, and each pair at its first equals sign, so later ones belong to the value. A
    // bare name such as c is skipped, a repeated name keeps its last value, and a plus sign is not
    // turned into a space.
    const Row rows[] = {
        {"", Value::object()},
        {"a=1&b=x%3Dy&c&a=2", Value::object({{"a", "2"}, {"b", "x=y"}})},
        {"http://host/page?", Value::object()},
        {"http://host/page?q=1?r=2&e=", Value::object({{"q", "1?r=2"}, {"e", ""}})},
        {"?k=a=b=c", Value::object({{"k", "a=b=c"}})},
        {"x?%41=%41", Value::object({{"%41", "A"}})}, // names are not decoded
        {"x?t=caf%C3%A9+au%20lait", Value::object({{"t", "caf\xC3\xA9+au lait"}})},
        // Escapes that do not decode leave that value as written, and the others are read.
        {"x?bad=100%&cut=%E2%82&ok=%7E", Value::object({{"bad", "100%"}, {"cut", "%E2%82"}, {"ok", "~"}})},
        {"x?bad=%zz&u=%F0%9F%98%80", Value::object({{"bad", "%zz"}, {"u", "\xF0\x9F\x98\x80"}})},
        {"x?s=%ED%A0%80", Value::object({{"s", "%ED%A0%80"}})}, // a lone surrogate is not UTF-8
    };
    for (const Row& r : rows) {
        Value vars = URLUtil::extractVars(r.url);
        EXPECT_EQ(vars, r.vars) << r.url << " gave " << vars.keys().size() << " names";
    }
}

TEST(URLUtilTest, ExtractUTM)
{
    struct Row {
        const char* url;
        const char* defaultUtm;
        const char* utm;
    };
    // An fb_source beats utm values in the same link, and its campaign is ref or, without one,
    // fb_source again. Plain utm values count only when source and medium are both present and not
    // empty; the campaign is optional. The result holds decoded values, so "spring%20sale" comes
    // out with a space.
    const Row rows[] = {
        {"", "D", "D"},
        {"fb_source=feed", "", "utm_source=facebook&utm_medium=feed&utm_campaign=feed"},
        {"app://open?fb_source=notification&ref=bookmarks&utm_source=x&utm_medium=y", "",
         "utm_source=facebook&utm_medium=notification&utm_campaign=bookmarks"},
        {"utm_source=mail", "D", "D"},
        {"utm_source=mail&utm_medium=news", "D", "utm_source=mail&utm_medium=news"},
        {"app://?utm_source=mail&utm_medium=news&utm_campaign=spring%20sale", "D",
         "utm_source=mail&utm_medium=news&utm_campaign=spring sale"},
        {"utm_source=&utm_medium=news", "D", "D"},
        {"nothing=here", "D", "D"},
        // A link that wraps the real one: the wrapped link's query counts, the outer one not.
        {"https://l.example/"
         "?utm_source=outer&utm_medium=outer&target_url=https%3A%2F%2Fgame%2F%3Futm_source%3Dad%26"
         "utm_medium%3Dbanner",
         "D", "utm_source=ad&utm_medium=banner"},
        {"https://l.example/?target_url=&utm_source=outer&utm_medium=o", "D",
         "utm_source=outer&utm_medium=o"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(URLUtil::extractUTM(r.url, r.defaultUtm), r.utm) << r.url;
}

TEST(URLUtilTest, ExtractUTMFromObject)
{
    const std::string D = URLUtil::DEFAULT_UTM;
    struct Row {
        const char* name;
        Value object;
        std::string utm;
    };
    // Array entries are tried in order, and those that are no text or hold no campaign are passed
    // over: "plain" and 3 give way to the fb_source entry, which ends the search. In an object the
    // link is found under url.
    const Row rows[] = {
        {"null", Value(), D},
        {"text", "utm_source=s&utm_medium=m", "utm_source=s&utm_medium=m"},
        {"launch arguments in order, first special one wins",
         Value::array({"plain", 3, "fb_source=feed", "utm_source=s&utm_medium=m"}),
         "utm_source=facebook&utm_medium=feed&utm_campaign=feed"},
        {"push parameters", Value::object({{"badge", 1}, {"url", "a?utm_source=push&utm_medium=n"}}),
         "utm_source=push&utm_medium=n"},
        {"nothing special", Value::array({"a=b", Value::object()}), D},
        {"number", 5, D},
    };
    for (const Row& r : rows)
        EXPECT_EQ(URLUtil::extractUTMFromObject(r.object, D), r.utm) << r.name;
    // Without a default argument the fallback is an empty text, not DEFAULT_UTM.
    EXPECT_EQ(URLUtil::extractUTMFromObject(Value()), "");
}

TEST(URLUtilTest, IsSpecialUTM)
{
    EXPECT_FALSE(URLUtil::isSpecialUTM(URLUtil::DEFAULT_UTM));
    EXPECT_FALSE(URLUtil::isSpecialUTM("utm_source=application&utm_medium=icon&utm_campaign=icon"));
    EXPECT_TRUE(URLUtil::isSpecialUTM("utm_source=facebook&utm_medium=feed&utm_campaign=feed"));
    // An empty text counts as special, so a caller that wants to leave it out has to test for it
    // separately.
    EXPECT_TRUE(URLUtil::isSpecialUTM(""));
}
