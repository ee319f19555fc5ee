#pragma once

#include "platform/core/Logger.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A tap on the stage at a point, in stage pixels, at a moment of game time.
struct Tap {
    double x = 0;
    double y = 0;
    double seconds = 0;
};

// A press of the button a shown screen hands out for a focus id, at a game time.
struct Press {
    std::string id;
    double seconds = 0;
};

// The command line of the desktop build.
struct Options {
    bool headless = false;
    // Runs this many frames, then exits; without it (or seconds) the game runs until stopped.
    std::optional<int> frames;
    // Runs this long in game time (frames at the game's frame rate), then exits.
    std::optional<double> seconds;
    std::optional<std::filesystem::path> storageDir;
    // Writes the last frame drawn to this PNG file before exiting.
    std::optional<std::filesystem::path> screenshot;
    bool help = false;
    // Runs as the web build, with these launch parameters of the hosting page.
    bool web = false;
    platform::Value launchParameters = platform::Value::object();
    // The device's language, as a lower-case code.
    std::optional<std::string> lang;
    // Registers a log sink on standard error at this level; as shipped there is none.
    std::optional<platform::LogLevel> log;
    // Prints the type of every event sent on the game's bus, one a line, on standard output.
    bool traceEvents = false;
    std::vector<Tap> taps;
    std::vector<Press> presses;
    // Seeds the game's one source of chance, so that the same seed and taps replay the same run.
    std::optional<std::uint64_t> seed;
};

// The arguments after the program name. A failure names the offending argument.
platform::Result<Options> parseOptions(const std::vector<std::string_view>& args);

std::string usage();

} // namespace app
