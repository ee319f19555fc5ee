#pragma once

#include "platform/core/Result.hpp"
#include "platform/display/SdlRenderer.hpp"
#include "platform/display/TouchPhase.hpp"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace platform {
class Runtime;
}

namespace platform::display {

class Stage;

struct WindowOptions {
    int width = 960;
    int height = 640;
    // Empty: the application's title.
    std::string title;
    // Off screen: SDL's dummy video driver (unless SDL_VIDEODRIVER names another) and the
    // software renderer, so that screenshots are the same on every machine.
    bool headless = false;
    bool resizable = false;
    // Keeps each frame's pixels for screenshot().
    bool keepLastFrame = false;
};

// The desktop's window around the stage. It takes the runtime's input hook (SDL events: the
// mouse as touch 0 in stage points, typed characters and the erase key as key presses on the
// stage, focus and minimising as the application's activate and
// deactivate, closing as the end of the loop; the first frame sends the application's invoke)
// and its render hook (the stage drawn with an SdlRenderer, installed for render textures too).
// The stage's size follows the window's.
//
// Another part may take the render hook later (a GPU layer drawing its own stage with the
// installed renderer); setStage() then hands the window's input to that stage.
class DesktopWindow {
public:
    static constexpr int kMouseTouchId = 0;

    // Fails with SDL's reason when video, the window or a renderer cannot be had, and when a
    // window that is to be seen would go to one of SDL's invisible drivers that no one chose.
    static Result<std::unique_ptr<DesktopWindow>> open(Runtime& runtime, std::shared_ptr<Stage> stage,
                                                       const WindowOptions& options = {});
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    // Gives the hooks back and closes the window.
    ~DesktopWindow();

    SdlRenderer& renderer() { return *_renderer; }
    Stage& stage() { return *_stage; }
    // Input and drawing go to this stage from now on (a GPU layer's own, say); it takes the
    // window's size.
    void setStage(std::shared_ptr<Stage> stage);
    SDL_Window* sdlWindow() const { return _window; }

    // The last frame drawn, as a PNG file (with keepLastFrame).
    Status screenshot(const std::filesystem::path& path) const;

    // What the hooks do, for a caller that runs its own loop.
    void pollEvents();
    void renderFrame();

private:
    DesktopWindow(Runtime& runtime, std::shared_ptr<Stage> stage, SDL_Window* window);
    void handle(const SDL_Event& event);
    void followWindowSize();
    // The application is in the foreground while the window has the focus and is not
    // minimised; each change is told once.
    void followActivity();
    void mouse(TouchPhase phase, int x, int y);
    // Each character of the text as a key press on the stage.
    void typed(const char* text);

    Runtime& _runtime;
    // The hooks reach the window through this; once it is gone they do nothing (and hooks
    // set by others since are left alone).
    std::shared_ptr<DesktopWindow*> _self;
    std::shared_ptr<Stage> _stage;
    SDL_Window* _window;
    std::unique_ptr<SdlRenderer> _renderer;
    bool _invoked = false;
    // Unknown until the first focus event.
    int _focused = -1;
    bool _minimised = false;
    // Unknown until the first change is told.
    int _active = -1;
    bool _mouseDown = false;
    int _windowWidth = 0;
    int _windowHeight = 0;
};

} // namespace platform::display
