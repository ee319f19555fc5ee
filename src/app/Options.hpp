#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The command line of the desktop build.
struct Options {
    bool headless = false;
    // Runs this many frames, then exits; without it the game runs until stopped.
    std::optional<int> frames;
    std::optional<std::filesystem::path> storageDir;
    // Writes the last frame drawn to this PNG file before exiting.
    std::optional<std::filesystem::path> screenshot;
    bool help = false;
    // Runs as the web build, with these launch parameters of the hosting page.
    bool web = false;
    platform::Value launchParameters = platform::Value::object();
};

// The arguments after the program name. A failure names the offending argument.
platform::Result<Options> parseOptions(const std::vector<std::string_view>& args);

std::string usage();

} // namespace app
