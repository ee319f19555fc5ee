/*
 * Opens an SDL window for a stage and ties both to the runtime's loop through two hooks. The input
 * hook drains SDL's events and turns them into touches, key events, activity notices and size
 * changes; the render hook has the stage draw itself with the window's renderer. The window size
 * and the stage are shared state: the size sets the stage's and scales the mouse position. The
 * hooks hold only a weak handle, so they fall silent when the window goes.
 */
#include "platform/display/DesktopWindow.hpp"

#include "platform/core/AppIdentity.hpp"
#include "platform/core/Logger.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Utf8.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchProcessor.hpp"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace platform::display {

Result<std::unique_ptr<DesktopWindow>> DesktopWindow::open(Runtime& runtime, std::shared_ptr<Stage> stage,
                                                           const WindowOptions& options)
{
    using R = Result<std::unique_ptr<DesktopWindow>>;
    // The arguments are checked before SDL is touched, so these failures have nothing to undo.
    // Each later one gives back what was started before it.
    if (!stage)
        return R::failure("window: no stage to show");
    if (options.width <= 0 || options.height <= 0)
        return R::failure("window: a size of " + std::to_string(options.width) + " x " +
                          std::to_string(options.height) + " cannot be shown");
    // A driver the user chose stays chosen.
    if (options.headless)
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The application handles its stop signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0)
        return R::failure(std::string("window: SDL video did not start (no display? try --headless): ") +
                          SDL_GetError());
    // Where no display answers SDL settles on a driver that shows nothing, and the game would
    // run on unseen: a window nobody asked to hide is refused there, unless the driver was chosen.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL also reads this hint from the SDL_VIDEODRIVER environment variable. With no display,
    // "dummy" is refused when SDL fell back on it but accepted when the user set it there.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!options.headless && (driver == "offscreen" || driver == "dummy") && !(chosen && *chosen)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        const char* display = std::getenv("DISPLAY");
        return R::failure("window: no display answers" +
                          (display && *display ? " at DISPLAY=" + std::string(display) : std::string()) +
                          " (SDL found only its " + driver + " video driver); try --headless");
    }
    Uint32 flags = options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    const std::string& title = options.title.empty() ? AppIdentity::current().title : options.title;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        // Copied before the clean-up, since further SDL calls may change the error text.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return R::failure("window: SDL cannot open a window: " + error);
    }
    auto renderer = SdlRenderer::createForWindow(window, options.headless);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return R::failure("window: " + renderer.error());
    }

    // From here the object owns the window and its hold on SDL video. Its destructor uses the
    // renderer, so that is handed over next, before anything can return.
    std::unique_ptr<DesktopWindow> made(new DesktopWindow(runtime, std::move(stage), window));
    made->_renderer = std::move(renderer.value());
    made->_renderer->setKeepLastFrame(options.keepLastFrame);
    Renderer::install(made->_renderer.get());
    // SDL turns the screen saver off with video; the application's idle mode decides.
    if (auto app = device::Device::nativeApplication())
        (void)app->setSystemIdleMode(app->systemIdleMode());
    else
        SDL_EnableScreenSaver();
    // The size is read back from SDL, since the window may not have got the one asked for.
    made->followWindowSize();
    // Typed characters come as text, in the case the keyboard gives them.
    SDL_StartTextInput();
    logInfo("window: " + std::to_string(made->_windowWidth) + " x " + std::to_string(made->_windowHeight) +
            " on SDL's " + driver + " video driver, drawn by its " + made->_renderer->name() + " renderer");

    // Holds a pointer to the window without owning it. The hooks stay with the runtime and may be
    // called after the window is destroyed; the lock then fails and they do nothing.
    made->_self = std::make_shared<DesktopWindow*>(made.get());
    std::weak_ptr<DesktopWindow*> self = made->_self;
    runtime.setInputHook([self] {
        if (auto window = self.lock())
            (*window)->pollEvents();
    });
    runtime.setRenderHook([self] {
        if (auto window = self.lock())
            (*window)->renderFrame();
    });
    return made;
}

DesktopWindow::DesktopWindow(Runtime& runtime, std::shared_ptr<Stage> stage, SDL_Window* window)
    : _runtime(runtime), _stage(std::move(stage)), _window(window)
{
}

DesktopWindow::~DesktopWindow()
{
    // Cuts the hooks off before anything they use is torn down.
    _self.reset();
    logInfo("window: " + std::to_string(_renderer->framesDrawn()) + " frames drawn (" +
            std::to_string(_renderer->framesPartial()) + " in part), " +
            std::to_string(_renderer->framesSkipped()) + " skipped as unchanged");
    _renderer.reset(); // before its window
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::setStage(std::shared_ptr<Stage> stage)
{
    // open() refuses a null stage as well, so the other methods can use _stage unchecked.
    if (!stage)
        return;
    _stage = std::move(stage);
    followWindowSize();
}

Status DesktopWindow::screenshot(const std::filesystem::path& path) const
{
    return _renderer->screenshot(path);
}

void DesktopWindow::pollEvents()
{
    // Sent on the first poll and not in open(), so listeners added in between still hear it. The
    // flag is set first, so a poll made from a listener would not send it again.
    if (!_invoked) {
        // The application's start, as the runtime announces it.
        _invoked = true;
        if (auto app = device::Device::nativeApplication())
            app->invoke(Value::array());
    }
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

void DesktopWindow::renderFrame()
{
    _stage->render(*_renderer);
}

void DesktopWindow::followWindowSize()
{
    SDL_GetWindowSize(_window, &_windowWidth, &_windowHeight);
    // An empty size is not passed on, so the stage keeps its last one.
    if (_windowWidth > 0 && _windowHeight > 0) {
        _stage->setStageWidth(_windowWidth);
        _stage->setStageHeight(_windowHeight);
    }
}

void DesktopWindow::followActivity()
{
    // Before the first focus event only a minimise tells anything.
    if (_focused < 0 && !_minimised)
        return;
    // Active means focused and not minimised. Losing the focus and then being minimised gives at
    // most one notice, as the second step finds the state unchanged.
    const int active = _focused == 1 && !_minimised ? 1 : 0;
    if (active == _active)
        return;
    // Stored before the notice, so a listener that leads back here is compared with the new state.
    _active = active;
    if (auto app = device::Device::nativeApplication())
        active ? app->activate() : app->deactivate();
}

void DesktopWindow::mouse(TouchPhase phase, int x, int y)
{
    double sx = x;
    double sy = y;
    // Maps window positions to stage positions and avoids dividing by zero. With a window 1600
    // wide and a stage 800 wide, x = 400 becomes 400 * 800 / 1600 = 200.
    if (_windowWidth > 0 && _windowHeight > 0) {
        sx = x * _stage->stageWidth() / _windowWidth;
        sy = y * _stage->stageHeight() / _windowHeight;
    }
    _stage->touchProcessor().enqueue(kMouseTouchId, phase, sx, sy);
}

void DesktopWindow::typed(const char* text)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text);
    const std::size_t n = std::char_traits<char>::length(text);
    // One SDL text may carry several characters, and each gets its own key event: "aé" is three
    // bytes, so i goes 0, 1, 3 and two events are sent.
    for (std::size_t i = 0; i < n;) {
        const Utf8Step step = utf8Step(bytes, n, i);
        // Moves on before the validity check, so a malformed sequence is skipped and does not hold
        // up the loop. This relies on a length of at least 1 even for bad bytes.
        i += step.length;
        if (!step.valid)
            continue;
        KeyboardEvent key(KeyboardEvent::KEY_DOWN, step.codePoint, KeyboardEvent::keyCodeOf(step.codePoint));
        // A listener may have handed the window another stage.
        auto stage = _stage;
        stage->dispatchEvent(key);
    }
}

void DesktopWindow::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        _runtime.stop();
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? 1 : 0;
            followActivity();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            _minimised = true;
            followActivity();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so this ends the minimised state too.
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimised = false;
            followActivity();
            _renderer->invalidate();
            break;
        // SDL sends this for every change of size, whether the user or the program made it.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            followWindowSize();
            _renderer->invalidate();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            // The window's pixels may be gone: the next frame draws, even if nothing changed.
            _renderer->invalidate();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // By default SDL also sends SDL_QUIT when the last window closes, so stop() may be
            // called twice.
            _runtime.stop();
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Only the left button makes a touch, and a second press is ignored until the release, so
        // each Began is followed by one Ended before the next.
        if (event.button.button == SDL_BUTTON_LEFT && !_mouseDown) {
            _mouseDown = true;
            mouse(TouchPhase::Began, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // A release without a press seen here is dropped, so no touch ends that never began.
        if (event.button.button == SDL_BUTTON_LEFT && _mouseDown) {
            _mouseDown = false;
            mouse(TouchPhase::Ended, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        // The same motion is a drag while the button is held and a hover otherwise.
        mouse(_mouseDown ? TouchPhase::Moved : TouchPhase::Hover, event.motion.x, event.motion.y);
        break;
    case SDL_TEXTINPUT:
        typed(event.text.text);
        break;
    case SDL_KEYDOWN:
        // Erase gives no text; every other key is told by the text it types.
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            KeyboardEvent key(KeyboardEvent::KEY_DOWN, KeyboardEvent::BACKSPACE, KeyboardEvent::BACKSPACE);
            // The copy keeps the stage alive while its listeners run, even if one of them calls
            // setStage().
            auto stage = _stage;
            stage->dispatchEvent(key);
        }
        break;
    default:
        break;
    }
}

} // namespace platform::display
