// The desktop build of the game.
#include "Options.hpp"

#include "Main.hpp"
#include "fw/tools/loggers/ConsoleLogger.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/DesktopWindow.hpp"
#include "platform/display/Stage.hpp"
#include "platform/storage/Folders.hpp"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

void onStopSignal(int)
{
    if (auto* runtime = platform::Runtime::current())
        runtime->stop();
}

// Handlers first, then unblock: a stop signal that arrived early (or is blocked by whoever
// started us) is delivered here, to the handler, not lost.
void handleStopSignals()
{
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto parsed = app::parseOptions(args);
    if (!parsed) {
        std::cerr << "bramble: " << parsed.error() << "\n" << app::usage() << "\n";
        return 2;
    }
    const app::Options& options = parsed.value();
    if (options.help) {
        std::cout << app::usage() << "\n";
        return 0;
    }
    if (options.storageDir) {
        std::error_code ec;
        std::filesystem::create_directories(*options.storageDir, ec);
        if (ec || !std::filesystem::is_directory(*options.storageDir, ec)) {
            std::cerr << "bramble: cannot use " << *options.storageDir << " as the storage folder"
                      << (ec ? ": " + ec.message() : std::string(": not a folder")) << "\n";
            return 1;
        }
        platform::storage::Folders::setStorageDir(*options.storageDir);
    }

    if (options.web)
        platform::device::Device::setWebBuild(options.launchParameters);

    // The desktop build hands the game's log to standard error; the shipped mobile and web
    // configurations register no sink.
    bramble::Log::addLogger(std::make_shared<bramble::ConsoleLogger>());

    platform::Runtime runtime;
    bramble::Main::recogniseBuild();
    bramble::Main::fillConsts(options.web ? options.launchParameters : platform::Value::object());
    bramble::Main::chooseCloudIdentity();

    // The stage shows its colour until the game's root is put on it.
    auto stage = platform::display::Stage::create(960, 640);
    platform::display::WindowOptions windowOptions;
    windowOptions.headless = options.headless;
    windowOptions.keepLastFrame = options.screenshot.has_value();
    auto window = platform::display::DesktopWindow::open(runtime, stage, windowOptions);
    if (!window) {
        std::cerr << "bramble: " << window.error() << "\n";
        return 1;
    }
    stage->attachToRuntime(runtime);

    handleStopSignals();
    if (options.frames)
        runtime.runFrames(*options.frames);
    else
        runtime.runUntilStopped();

    if (options.screenshot) {
        if (auto saved = window.value()->screenshot(*options.screenshot); !saved) {
            std::cerr << "bramble: " << saved.error() << "\n";
            return 1;
        }
    }
    return 0;
}
