#pragma once

#include "e2e/LoopbackSettings.hpp"
#include "BrambleSprint.hpp"
#include "BrambleSprintContext.hpp"
#include "Main.hpp"
#include "config/ConfigApplication.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/ConsoleLogger.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "controllers/events/EventApplication.hpp"
#include "models/ModelSave.hpp"
#include "vantel/CustomVantel.hpp"
#include "views/components/ViewIntro.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/mediators/StageMediator.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/core/Value.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/DesktopWindow.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"
#include "platform/display/RuntimeStage.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchPhase.hpp"
#include "platform/display/TouchProcessor.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/KeyValueStore.hpp"

#include "support/FinishedTutorial.hpp"
#include "support/TestPaths.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

// The whole game inside this process, as the desktop executable starts it, but on a manual
// clock, over the built application folder and a fresh storage folder, without a window or a
// sound device, so that a test can look at the game's state between frames.
//
// The game's globals are the process's own and are never set back: make one per process (a
// death-test child each).
class InProcessGame {
public:
    static constexpr int kWidth = 960;
    static constexpr int kHeight = 640;
    // What the game's loop runs at.
    static constexpr double kFrameSeconds = 1.0 / bramble::ConfigApplication::FPS;
    // The mouse's touch id of the desktop window.
    static constexpr int kTouchId = 0;

    struct Options {
        // The device's language, as the executable's --lang sets it; none keeps this machine's.
        std::optional<std::string> language;
        // Written to the game's local store before the start.
        std::map<std::string, std::string> stored;
        // As the executable's --seed: the game's one source of chance, seeded.
        std::optional<std::uint64_t> seed;
        // Drawn each frame into a desktop window (SDL's dummy driver unless visible), whose last
        // frame screenshot() saves; visible needs a display.
        bool window = false;
        bool visible = false;
        // In place of the built application folder.
        std::optional<std::filesystem::path> appDir;
        // In place of a fresh storage folder of its own: a saved game to play on, or to prepare
        // for the real binary.
        std::optional<std::filesystem::path> storageDir;
        // Settings of the environment set after the loopback addresses, which they may replace.
        std::map<std::string, std::string> settings;
        // The wall-clock time the game starts at, in ms since the epoch (a later start of the
        // same folder can be made to come days after the first).
        double wallStartMs = 1'700'000'000'000.0;
        // A player who has finished the tutorial (testing_support::finishTutorial), made so just
        // before the game's first start of the main screens and written to the disk without a new
        // save version (a cloud save's version stays in step): the overlay never shows. Tests
        // that are not about the tutorial play as such a player.
        bool tutorialDone = false;
    };

    // A type heard on the context's bus, before any other listener of it.
    struct Heard {
        std::string type;
        int frame = 0;
        double ms = 0; // game time
        bool loadingFinished = false;
    };

    // Events of these types are recorded from the context's first event on.
    InProcessGame(const Options& options, std::vector<std::string> listenFor)
        : _listenFor(std::move(listenFor)), _tutorialDone(options.tutorialDone), _clock(options.wallStartMs)
    {
        // Every service address on loopback, as the executable's end-to-end runs have them.
        for (const auto& [name, value] : kLoopbackSettings)
            ::setenv(name, value, 1);
        for (const auto& [name, value] : options.settings)
            ::setenv(name.c_str(), value.c_str(), 1);
        platform::storage::Folders::setAppDir(options.appDir ? *options.appDir : testing_support::appDir());
        if (options.storageDir)
            _storagePath = *options.storageDir;
        platform::storage::Folders::setStorageDir(_storagePath);
        platform::storage::Settings::reload();
        writeStore(options.stored);
        // Warnings reach standard error, which a failing death test shows.
        bramble::Log::addLogger(std::make_shared<bramble::ConsoleLogger>());

        bramble::AudioEngine::installMixer(std::make_shared<platform::audio::SilentMixer>());
        if (options.seed) {
            _seeded.emplace(*options.seed);
            platform::installRandom(&*_seeded);
        }
        if (options.window) {
            platform::display::WindowOptions windowOptions;
            windowOptions.width = kWidth;
            windowOptions.height = kHeight;
            windowOptions.headless = !options.visible;
            windowOptions.keepLastFrame = true;
            auto opened = platform::display::DesktopWindow::open(
                _runtime, platform::display::Stage::create(kWidth, kHeight), windowOptions);
            if (opened)
                _window = std::move(opened.value());
            else
                _setUpError = "cannot open the window: " + opened.error();
        }
        if (options.language)
            setDeviceLanguage(*options.language);
        bramble::BrambleSprint::setContextObserver([this](bramble::BrambleSprintContext& context) {
            _context = &context;
            platform::EventListener record([this](platform::Event& event) {
                _heard.push_back({event.type(), _frames, platform::clock().sinceStartMs(),
                                  bramble::ConfigApplication::LOADING_FINISH});
                if (_onHeard)
                    _onHeard(_heard.back());
            });
            for (const std::string& type : _listenFor)
                context.eventDispatcher()->addEventListener(type, record, false,
                                                            std::numeric_limits<int>::max());
            if (_tutorialDone)
                finishTutorialOnFirstStart(context);
        });

        _nativeStage = std::make_shared<platform::display::RuntimeStage>(kWidth, kHeight, kWidth, kHeight);
        _main = std::make_unique<bramble::Main>(_nativeStage);
        _main->addedToStage();
        if (_window && _main->vantel())
            _window->setStage(_main->vantel()->stage());
    }

    ~InProcessGame()
    {
        bramble::BrambleSprint::setContextObserver(nullptr);
        _main.reset();
        _window.reset();
        if (_seeded)
            platform::installRandom(nullptr);
        bramble::Log::reset();
        bramble::AudioEngine::reset();
    }

    InProcessGame(const InProcessGame&) = delete;
    InProcessGame& operator=(const InProcessGame&) = delete;

    // One frame after that much game time: a slow device has few frames with much time each.
    void frame(double seconds = kFrameSeconds)
    {
        _clock.advance(seconds);
        ++_frames;
        _runtime.step();
        if (!_loadingFinishedMs && bramble::ConfigApplication::LOADING_FINISH)
            _loadingFinishedMs = _clock.sinceStartMs();
    }

    void frames(int count, double seconds = kFrameSeconds)
    {
        for (int i = 0; i < count; ++i)
            frame(seconds);
    }

    // Frames until the condition holds after one, at most maxFrames of them; false when it never did.
    bool runUntil(const std::function<bool()>& done, double seconds = kFrameSeconds, int maxFrames = 3000)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            frame(seconds);
        }
        return done();
    }

    // A touch down at the stage point on the next frame and up on the one after, as a mouse click.
    void tap(double x, double y, double seconds = kFrameSeconds)
    {
        platform::display::Stage* gpu = stage();
        if (!gpu)
            return;
        gpu->touchProcessor().enqueue(kTouchId, platform::display::TouchPhase::Began, x, y);
        frame(seconds);
        gpu->touchProcessor().enqueue(kTouchId, platform::display::TouchPhase::Ended, x, y);
        frame(seconds);
    }

    // The game's context, once it is made; null before.
    bramble::BrambleSprintContext* context() const { return _context; }
    // Sent on the game's bus as a mediator or a command would; false without a context.
    bool dispatch(platform::Event& event)
    {
        if (!_context)
            return false;
        _context->eventDispatcher()->dispatchEvent(event);
        return true;
    }
    // The window's last frame as a PNG file; fails without a window.
    platform::Status screenshot(const std::filesystem::path& path) const
    {
        if (!_window)
            return platform::Status::failure("the game runs without a window");
        return _window->screenshot(path);
    }
    platform::display::DesktopWindow* window() const { return _window.get(); }
    const std::filesystem::path& storageDir() const { return _storagePath; }

    // Null before the GPU layer exists.
    platform::display::Stage* stage() const
    {
        const auto& layer = _main ? _main->vantel() : nullptr;
        return layer ? layer->stage().get() : nullptr;
    }
    // No command holds the global touch lock.
    bool takesTouch() const
    {
        platform::display::Stage* gpu = stage();
        return gpu && gpu->touchable();
    }

    // The live intro screen, or null.
    std::shared_ptr<bramble::ViewIntro> intro() const
    {
        return std::dynamic_pointer_cast<bramble::ViewIntro>(
            bramble::StageMediator::getInstance()->findView(bramble::ViewIntro::viewClass(), false));
    }
    // The centre of the intro's play button on the stage, when there is one on screen.
    std::optional<platform::display::Point> playButtonCentre() const
    {
        auto view = intro();
        platform::display::Stage* gpu = stage();
        if (!view || !gpu || !view->playButton() || !view->playButton()->content())
            return std::nullopt;
        const platform::display::Rectangle bounds = view->playButton()->content()->getBounds(gpu);
        if (bounds.isEmpty())
            return std::nullopt;
        return platform::display::Point{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }

    static bool loadingFinished() { return bramble::ConfigApplication::LOADING_FINISH; }
    // The game time of the first frame after which the loading had finished.
    std::optional<double> loadingFinishedMs() const { return _loadingFinishedMs; }

    const std::vector<Heard>& heard() const { return _heard; }
    // Told of each recorded event as it comes, before the game acts on it.
    void whenHeard(std::function<void(const Heard&)> hook) { _onHeard = std::move(hook); }
    std::size_t count(const std::string& type) const
    {
        std::size_t n = 0;
        for (const Heard& h : _heard)
            n += h.type == type;
        return n;
    }
    // Empty when the storage was prepared as asked.
    const std::string& setUpError() const { return _setUpError; }

    // Where the run stands, for a failure message.
    std::string report() const
    {
        std::ostringstream out;
        out << "after " << _frames << " frames, " << _clock.sinceStartMs()
            << " ms of game time; LOADING_FINISH " << loadingFinished() << "; intro "
            << (intro() ? "up" : "not up") << "; touch " << (takesTouch() ? "on" : "locked") << "\nheard:";
        for (const Heard& h : _heard)
            out << "\n  frame " << h.frame << " (" << h.ms << " ms) " << h.type
                << (h.loadingFinished ? " [loaded]" : "");
        return out.str();
    }

private:
    struct ClockInstaller {
        explicit ClockInstaller(platform::Clock* clock) { platform::installClock(clock); }
        ~ClockInstaller() { platform::installClock(nullptr); }
    };

    void writeStore(const std::map<std::string, std::string>& values)
    {
        if (values.empty())
            return;
        auto store =
            platform::storage::KeyValueStore::open(bramble::ConfigApplication::COOKIE_NAME, _storagePath);
        if (!store.ok()) {
            _setUpError = "cannot open the game's local store: " + store.error();
            return;
        }
        for (const auto& [key, value] : values)
            if (auto set = store.value()->set(key, platform::Value(value)); !set.ok())
                _setUpError = "cannot store \"" + key + "\": " + set.error();
    }

    // As the executable's --lang: this machine's facts with another language.
    static void setDeviceLanguage(const std::string& language)
    {
        platform::device::DeviceFacts facts = platform::device::Device::facts();
        facts.language = language;
        if (auto interfaces = platform::device::DeviceFacts::readNetworkInterfaces())
            facts.networkInterfaces = interfaces.value();
        platform::device::Device::setFacts(std::move(facts));
    }

    // Before any other listener of the first start of the main screens, whose tutorial check then
    // finds nothing to play.
    void finishTutorialOnFirstStart(bramble::BrambleSprintContext& context)
    {
        platform::EventListener finish([this, &context](platform::Event&) {
            if (!_tutorialDone)
                return;
            _tutorialDone = false;
            std::string failed = testing_support::finishTutorial(context.injector());
            if (failed.empty())
                if (auto saved = context.injector().getInstance<bramble::ModelSave>()->saveDB(false); !saved.ok())
                    failed = "the finished tutorial was not saved: " + saved.error();
            if (!failed.empty())
                _setUpError = failed;
        });
        context.eventDispatcher()->addEventListener(bramble::EventApplication::CMD_START_VIEWS, finish, false,
                                                    std::numeric_limits<int>::max());
    }

    testing_support::TempDir _storage;
    std::filesystem::path _storagePath = _storage.path();
    std::vector<std::string> _listenFor;
    std::vector<Heard> _heard;
    std::function<void(const Heard&)> _onHeard;
    std::string _setUpError;
    int _frames = 0;
    bool _tutorialDone = false;
    std::optional<double> _loadingFinishedMs;
    // The clock before the runtime, the runtime before the game, the game gone first.
    platform::ManualClock _clock;
    ClockInstaller _installed{&_clock};
    std::optional<platform::SeededRandom> _seeded;
    platform::Runtime _runtime;
    std::unique_ptr<platform::display::DesktopWindow> _window;
    std::shared_ptr<platform::display::RuntimeStage> _nativeStage;
    std::unique_ptr<bramble::Main> _main;
    bramble::BrambleSprintContext* _context = nullptr;
};

} // namespace e2e
