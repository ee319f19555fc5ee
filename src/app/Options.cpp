/*
 * Turns the command line into an Options value, or into a failure with a message for the user.
 * parseOptions walks the arguments once and hands each value to a small strict parser, which
 * answers nothing for text it does not accept in full. The messages are put together in
 * parseOptions alone, so the parsers stay free of wording. Checks that concern two options
 * together wait until the walk is over.
 */
#include "Options.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace app {

namespace {

// Digits only: no sign, no spaces, no trailing letters.
std::optional<int> positiveInt(std::string_view text)
{
    // from_chars would accept a leading minus, so the first character is checked before it runs.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // All three tests count: "99999999999" is out of range, "12a" stops before the end, and "0" is
    // a number but not a positive one.
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

// Digits only, 0 included, within 64 bits.
std::optional<std::uint64_t> wholeNumber(std::string_view text)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The largest value taken is 18446744073709551615; one more is reported as out of range and
    // refused, not wrapped.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A plain decimal number of 0 or more: digits with at most one point, nothing else.
std::optional<double> nonNegativeNumber(std::string_view text)
{
    if (text.empty() || text.size() > 32)
        return std::nullopt;
    // The characters are checked first because from_chars by itself also reads "1e5", "inf", "nan"
    // and a minus sign.
    bool point = false;
    bool digit = false;
    for (char c : text) {
        if (c == '.') {
            if (point)
                return std::nullopt;
            point = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return std::nullopt;
        }
    }
    // A lone "." gets this far without a digit; ".5" and "5." have one and are accepted.
    if (!digit)
        return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "X,Y@SECONDS".
std::optional<Tap> parseTap(std::string_view text)
{
    const auto comma = text.find(',');
    const auto at = text.find('@');
    if (comma == std::string_view::npos || at == std::string_view::npos || at < comma)
        return std::nullopt;
    auto x = nonNegativeNumber(text.substr(0, comma));
    auto y = nonNegativeNumber(text.substr(comma + 1, at - comma - 1));
    auto seconds = nonNegativeNumber(text.substr(at + 1));
    if (!x || !y || !seconds)
        return std::nullopt;
    return Tap{*x, *y, *seconds};
}

// ID@SECONDS, the id as the focus list spells them.
std::optional<Press> parsePress(std::string_view text)
{
    // Splitting at the last at sign leaves any earlier one in the id, where the character check
    // refuses it.
    const auto at = text.rfind('@');
    if (at == std::string_view::npos || at == 0)
        return std::nullopt;
    const std::string_view id = text.substr(0, at);
    for (const char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return std::nullopt;
    auto seconds = nonNegativeNumber(text.substr(at + 1));
    if (!seconds)
        return std::nullopt;
    return Press{std::string(id), *seconds};
}

// The levels a sink can be asked for: "off" would ask for none.
std::optional<platform::LogLevel> parseLevel(std::string_view text)
{
    auto level = platform::parseLogLevel(text);
    if (level == platform::LogLevel::Off)
        return std::nullopt;
    return level;
}

// Two to three lower-case letters: the form the device reports its language in.
bool isLanguageCode(std::string_view text)
{
    if (text.size() < 2 || text.size() > 3)
        return false;
    for (char c : text)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}

} // namespace

// The first bad argument ends the parse, and no partly filled Options is returned. A single-valued
// option given twice keeps the later value, while taps and presses add up in the order given.
platform::Result<Options> parseOptions(const std::vector<std::string_view>& args)
{
    using R = platform::Result<Options>;
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Moves i on to the value, so the loop's own step then passes it. It takes whatever comes
        // next, even text that starts with "--"; nothing is returned only at the end of the list.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help") {
            // Only sets the flag: parsing goes on, so a bad argument after it is still a failure.
            options.help = true;
        } else if (arg == "--trace-events") {
            options.traceEvents = true;
        } else if (arg == "--frames") {
            auto text = value();
            if (!text)
                return R::failure("--frames needs a number of frames");
            auto frames = positiveInt(*text);
            if (!frames)
                return R::failure("--frames needs a positive whole number, not \"" + std::string(*text) +
                                  "\"");
            options.frames = *frames;
        } else if (arg == "--seconds") {
            auto text = value();
            if (!text)
                return R::failure("--seconds needs a number of seconds");
            auto seconds = nonNegativeNumber(*text);
            // A day of game time is far more than any run needs, and keeps the frame count whole.
            if (!seconds || *seconds <= 0 || *seconds > 86400)
                return R::failure("--seconds needs a number above 0 and at most 86400, not \"" +
                                  std::string(*text) + "\"");
            options.seconds = *seconds;
        } else if (arg == "--storage") {
            auto text = value();
            if (!text || text->empty())
                return R::failure("--storage needs a folder");
            options.storageDir = std::filesystem::path(*text);
        } else if (arg == "--screenshot") {
            auto text = value();
            if (!text || text->empty())
                return R::failure("--screenshot needs a file name");
            options.screenshot = std::filesystem::path(*text);
        } else if (arg == "--lang") {
            auto text = value();
            if (!text || !isLanguageCode(*text))
                return R::failure("--lang needs a lower-case language code such as fr, not \"" +
                                  std::string(text ? *text : "") + "\"");
            options.lang = std::string(*text);
        } else if (arg == "--log") {
            auto text = value();
            // A missing value and an unknown level both leave this empty, so one message serves
            // both, quoting "" when there was no value.
            auto level = text ? parseLevel(*text) : std::nullopt;
            if (!level)
                return R::failure("--log needs one of debug, info, warning, error, not \"" +
                                  std::string(text ? *text : "") + "\"");
            options.log = *level;
        } else if (arg == "--tap") {
            auto text = value();
            auto tap = text ? parseTap(*text) : std::nullopt;
            if (!tap)
                return R::failure("--tap needs X,Y@SECONDS, not \"" + std::string(text ? *text : "") + "\"");
            options.taps.push_back(*tap);
        } else if (arg == "--press") {
            auto text = value();
            auto press = text ? parsePress(*text) : std::nullopt;
            if (!press)
                return R::failure("--press needs ID@SECONDS with a button id such as race_bronze, not \"" +
                                  std::string(text ? *text : "") + "\"");
            options.presses.push_back(*press);
        } else if (arg == "--seed") {
            auto text = value();
            auto seed = text ? wholeNumber(*text) : std::nullopt;
            if (!seed)
                return R::failure("--seed needs a whole number of 0 or more, not \"" +
                                  std::string(text ? *text : "") + "\"");
            options.seed = *seed;
        } else if (arg == "--web") {
            // The web build: every following key=value is a launch parameter of the page.
            options.web = true;
            // Looks one argument ahead and leaves the next option for the outer loop: "--web a=1
            // b=2 --seed 3" sets a and b, then reads the seed. No pairs at all is fine.
            while (i + 1 < args.size() && args[i + 1].substr(0, 2) != "--") {
                const std::string_view pair = args[++i];
                // Only the first equals sign splits: "a=b=c" sets a to "b=c", and "a=" sets it to
                // empty text. An empty key is refused.
                const auto eq = pair.find('=');
                if (eq == std::string_view::npos || eq == 0)
                    return R::failure("--web takes key=value pairs, not \"" + std::string(pair) + "\"");
                options.launchParameters.set(std::string(pair.substr(0, eq)),
                                             std::string(pair.substr(eq + 1)));
            }
        } else {
            return R::failure("unknown option \"" + std::string(arg) + "\"");
        }
    }
    // Checked after the loop so that the order of the two options makes no difference.
    if (options.frames && options.seconds)
        return R::failure("--frames and --seconds both say when to stop; give one");
    return options;
}

std::string usage()
{
    // Written by hand and tied to parseOptions by nothing, so an option added there has to be
    // added here too.
    return "usage: bramble [--headless] [--frames N | --seconds S] [--screenshot FILE.png] [--storage DIR] "
           "[--lang xx] [--log debug|info|warning|error] [--trace-events] [--tap X,Y@SECONDS ...] [--press ID@SECONDS ...] "
           "[--seed N] "
           "[--web [key=value ...]] [--help]";
}

} // namespace app
