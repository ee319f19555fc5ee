#include "Options.hpp"

#include <charconv>
#include <limits>

namespace app {

namespace {

// Digits only: no sign, no spaces, no trailing letters.
std::optional<int> positiveInt(std::string_view text)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

} // namespace

platform::Result<Options> parseOptions(const std::vector<std::string_view>& args)
{
    using R = platform::Result<Options>;
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help") {
            options.help = true;
        } else if (arg == "--frames") {
            auto text = value();
            if (!text)
                return R::failure("--frames needs a number of frames");
            auto frames = positiveInt(*text);
            if (!frames)
                return R::failure("--frames needs a positive whole number, not \"" + std::string(*text) +
                                  "\"");
            options.frames = *frames;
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
        } else if (arg == "--web") {
            // The web build: every following key=value is a launch parameter of the page.
            options.web = true;
            while (i + 1 < args.size() && args[i + 1].substr(0, 2) != "--") {
                const std::string_view pair = args[++i];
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
    return options;
}

std::string usage()
{
    return "usage: bramble [--headless] [--frames N] [--screenshot FILE.png] [--storage DIR] [--web "
           "[key=value ...]] "
           "[--help]";
}

} // namespace app
