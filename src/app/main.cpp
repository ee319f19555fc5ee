// The desktop build of the game.
#include "EventTrace.hpp"
#include "Options.hpp"

#include "BrambleSprint.hpp"
#include "BrambleSprintContext.hpp"
#include "Main.hpp"
#include "config/ConfigApplication.hpp"
#include "config/applicationIdentity.hpp"
#include "fw/tools/loggers/ConsoleLogger.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/CustomVantel.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "views/mediators/StageMediator.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Logger.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/DesktopWindow.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/RuntimeStage.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchPhase.hpp"
#include "platform/display/TouchProcessor.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/web/DesktopHostPage.hpp"
#include "platform/web/PageBridge.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 640;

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

// The device's language as the user asked for it; the rest of the facts are this machine's.
void setDeviceLanguage(const std::string& lang)
{
    platform::device::DeviceFacts facts = platform::device::Device::facts();
    facts.language = lang;
    // Replaced facts are used as they stand, so they take this machine's interfaces with them.
    if (auto interfaces = platform::device::DeviceFacts::readNetworkInterfaces())
        facts.networkInterfaces = interfaces.value();
    platform::device::Device::setFacts(std::move(facts));
}

int frameOf(double seconds)
{
    return static_cast<int>(std::lround(seconds * bramble::ConfigApplication::FPS));
}

// Whether the object and every container up to the stage are visible: a hidden button takes no
// touch, which would land on whatever lies beneath it.
bool shownOnStage(const platform::display::DisplayObject& object, const platform::display::Stage& stage)
{
    for (const platform::display::DisplayObject* at = &object; at; at = at->parent()) {
        if (!at->visible())
            return false;
        if (at == &stage)
            return true;
    }
    return false;
}

// The middle of the button that a shown screen hands out for the focus id, in stage points;
// nothing when the button is not shown.
std::optional<platform::display::Point> buttonCentre(const std::string& id, platform::display::Stage& stage)
{
    const auto screens = bramble::StageMediator::getInstance();
    auto button = screens ? screens->findFocusButton(id) : nullptr;
    auto* widget = dynamic_cast<bramble::BasicUI*>(button.get());
    if (!widget || !widget->content() || !shownOnStage(*widget->content(), stage))
        return std::nullopt;
    const platform::display::Rectangle bounds = widget->content()->getBounds(&stage);
    if (bounds.isEmpty())
        return std::nullopt;
    return platform::display::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// Runs the frames (all of them until stopped when limit is negative), touching the stage at
// each tap's frame: down on that frame, up on the next. With a stepped game clock the loop keeps
// to real time itself, so that the loading's threads get the time they would have had.
void run(platform::Runtime& runtime, int limit, const std::vector<app::Tap>& taps,
         const std::vector<app::Press>& presses, platform::display::Stage* stage, bool stepped)
{
    // Each press is looked for at its own frame, and let go on the next one where it went down.
    std::multimap<int, std::string> pressed;
    for (const app::Press& press : presses)
        pressed.emplace(frameOf(press.seconds), press.id);
    std::multimap<int, platform::display::Point> releases;
    const auto start = std::chrono::steady_clock::now();
    const auto period = std::chrono::duration<double>(1.0 / bramble::ConfigApplication::FPS);
    std::multimap<int, std::pair<platform::display::TouchPhase, app::Tap>> touches;
    for (const app::Tap& tap : taps) {
        touches.emplace(frameOf(tap.seconds), std::pair{platform::display::TouchPhase::Began, tap});
        touches.emplace(frameOf(tap.seconds) + 1, std::pair{platform::display::TouchPhase::Ended, tap});
    }
    for (int frame = 0; limit < 0 || frame < limit; ++frame) {
        auto [from, to] = touches.equal_range(frame);
        for (auto it = from; it != to && stage; ++it)
            stage->touchProcessor().enqueue(platform::display::DesktopWindow::kMouseTouchId, it->second.first,
                                            it->second.second.x, it->second.second.y);
        for (auto [it, end] = releases.equal_range(frame); it != end && stage; ++it)
            stage->touchProcessor().enqueue(platform::display::DesktopWindow::kMouseTouchId,
                                            platform::display::TouchPhase::Ended, it->second.x, it->second.y);
        for (auto [it, end] = pressed.equal_range(frame); it != end; ++it) {
            const auto centre = stage ? buttonCentre(it->second, *stage) : std::nullopt;
            if (!centre) {
                std::cerr << "bramble: --press " << it->second << "@" << frame / bramble::ConfigApplication::FPS
                          << ": no screen shown hands out that button; the run goes on\n";
                bramble::Log::w("Warning : --press -> no screen shown hands out the button \"" + it->second + "\"");
                continue;
            }
            stage->touchProcessor().enqueue(platform::display::DesktopWindow::kMouseTouchId,
                                            platform::display::TouchPhase::Began, centre->x, centre->y);
            releases.emplace(frame + 1, *centre);
        }
        if (stepped)
            std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      period * frame));
        if (runtime.runFrames(1) == 0)
            return; // stopped
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything logs or looks for a folder: both go by the game's name.
    platform::AppIdentity::install(bramble::applicationIdentity());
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

    if (options.web) {
        platform::device::Device::setWebBuild(options.launchParameters);
        // No browser around the desktop build: a page of our own answers the game's calls.
        platform::web::PageBridge::setPage(std::make_shared<platform::web::DesktopHostPage>());
    }

    // Installed before anything draws a number, and kept for the whole run.
    static std::optional<platform::SeededRandom> seeded;
    if (options.seed) {
        seeded.emplace(*options.seed);
        platform::installRandom(&*seeded);
    }

    // As shipped the game logs nowhere; asked for, its log goes to standard error.
    if (options.log) {
        platform::setLogThreshold(*options.log);
        bramble::Log::addLogger(std::make_shared<bramble::ConsoleLogger>());
    }

    // Off screen means no sound device either; a driver the user chose stays chosen.
    if (options.headless)
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    // Off screen the game's time moves exactly one frame period a frame, however the machine
    // keeps up, so that the same seed and taps give the same frames (figures and tweens go by
    // the time that passed). On screen it is the real time.
    static std::optional<platform::ManualClock> stepped;
    if (options.headless) {
        stepped.emplace(platform::SystemClock().wallMs());
        platform::installClock(&*stepped);
    }

    platform::Runtime runtime;
    // The window first: the screen facts are read once video is up.
    platform::display::WindowOptions windowOptions;
    windowOptions.width = kWindowWidth;
    windowOptions.height = kWindowHeight;
    windowOptions.headless = options.headless;
    // Kept for the screenshot alone, at the end: a hidden window then draws nothing until it.
    windowOptions.keepLastFrame = false;
    auto window = platform::display::DesktopWindow::open(
        runtime, platform::display::Stage::create(kWindowWidth, kWindowHeight), windowOptions);
    if (!window) {
        std::cerr << "bramble: " << window.error() << "\n";
        return 1;
    }
    if (options.lang)
        setDeviceLanguage(*options.lang);

    if (options.traceEvents) {
        bramble::BrambleSprint::setContextObserver([](bramble::BrambleSprintContext& context) {
            app::traceBus(*context.eventDispatcher(),
                          [](std::string_view type) { std::cout << type << std::endl; });
        });
    }

    // The window is this build's whole screen.
    auto nativeStage = std::make_shared<platform::display::RuntimeStage>(kWindowWidth, kWindowHeight,
                                                                         kWindowWidth, kWindowHeight);
    bramble::Main entry(nativeStage);
    entry.addedToStage();
    platform::display::Stage* gpuStage = nullptr;
    if (const auto& layer = entry.vantel()) {
        window.value()->setStage(layer->stage());
        gpuStage = layer->stage().get();
    }

    handleStopSignals();
    int limit = -1;
    if (options.frames)
        limit = *options.frames;
    else if (options.seconds)
        limit = std::max(1, frameOf(*options.seconds));
    run(runtime, limit, options.taps, options.presses, gpuStage, stepped.has_value());

    if (options.screenshot) {
        // Nothing has run since the last frame, so this draws that frame again, this time kept.
        window.value()->renderer().setKeepLastFrame(true);
        window.value()->renderFrame();
        if (auto saved = window.value()->screenshot(*options.screenshot); !saved) {
            std::cerr << "bramble: " << saved.error() << "\n";
            return 1;
        }
    }
    return 0;
}
