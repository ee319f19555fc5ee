/*
 * Drives a real desktop window without a display: SDL events are pushed into SDL's queue by hand,
 * and a step of the runtime lets the window take them in, pass them on and draw. Results are read
 * from the stage's size and listeners, the application events gathered in `heard`, and the pixels
 * of the last frame. Nearly every check therefore follows the order push, step, look. The current
 * stage, the device, the installed renderer and SDL's video system are shared by the whole
 * process, so each test has to leave them cleared.
 */
#include "platform/display/DesktopWindow.hpp"

#include "platform/device/Device.hpp"
#include "platform/device/InvokeEvent.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/TouchProcessor.hpp"

#include "support/ManualRuntime.hpp"
#include "support/TestPaths.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace platform::display;
using platform::device::Device;
using platform::device::NativeApplication;

namespace {

// The window on SDL's dummy video driver: no display needed, events pushed by hand.
class DesktopWindowTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Device and current stage are static state; clearing them first keeps listeners and
        // stages of an earlier test out of this one.
        Device::reset();
        Stage::setCurrent(nullptr);
        // Much smaller than the window, so a test can tell that the stage took the window's size
        // and did not keep its own.
        stage = Stage::create(100, 100, 0x204060);
        stage->attachToRuntime(runtime);
        WindowOptions options;
        options.headless = true;
        // Needed by the tests that read lastFrame() or take a screenshot after the step is over.
        options.keepLastFrame = true;
        options.resizable = true;
        auto opened = DesktopWindow::open(runtime, stage, options);
        ASSERT_TRUE(opened) << opened.error();
        window = std::move(opened.value());
        app = Device::nativeApplication();
        // Added before any frame has run, because the first frame sends the invoke event and a
        // later listener would miss it.
        for (const char* type :
             {NativeApplication::ACTIVATE, NativeApplication::DEACTIVATE, NativeApplication::INVOKE})
            app->addEventListener(type, [this](platform::Event& e) { heard.push_back(e.type()); });
    }
    void TearDown() override
    {
        // The window goes first, while the stage it draws and the device it reports to are still
        // there.
        window.reset();
        stage.reset();
        Stage::setCurrent(nullptr);
        Device::reset();
    }

    // SDL copies the event into its queue, so passing a local one is fine. The result is 1 when
    // queued, 0 when filtered out and negative on an error. A failed assertion leaves only this
    // helper, not the test that called it.
    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void pushButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    static void pushMotion(int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    static void pushWindowEvent(Uint8 which)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        push(e);
    }

    std::shared_ptr<Stage> stage;
    std::unique_ptr<DesktopWindow> window;
    std::shared_ptr<NativeApplication> app;
    std::vector<std::string> heard;
};

TEST_F(DesktopWindowTest, OpensOffscreenWithTheSoftwareRendererAndTheStageFollowsTheWindow)
{
    EXPECT_EQ(window->renderer().name(), "software");
    EXPECT_EQ(Renderer::installed(), &window->renderer());
    // The fixture's options name no size, so 960 by 640 is the default, and it has replaced the
    // stage's own 100 by 100.
    EXPECT_DOUBLE_EQ(stage->stageWidth(), 960);
    EXPECT_DOUBLE_EQ(stage->stageHeight(), 640);

    SDL_SetWindowSize(window->sdlWindow(), 480, 320);
    runtime.step();
    EXPECT_DOUBLE_EQ(stage->stageWidth(), 480);
    EXPECT_DOUBLE_EQ(stage->stageHeight(), 320);
    EXPECT_EQ(window->renderer().lastFrame().width, 480);
    // Pixels read as red, green, blue and alpha: the stage's 0x204060 comes back with FF for
    // opaque at the end.
    EXPECT_EQ(window->renderer().lastFrame().pixelAt(240, 160), 0x204060FFu);
}

TEST_F(DesktopWindowTest, EachFrameDrawsTheStageAndTheLastOneIsAScreenshot)
{
    auto quad = stage->addChild(std::make_shared<Quad>(100, 50, 0xFFCC00));
    quad->setX(400);
    quad->setY(300);
    // The first frame has the quad at x 400 to 500, the second at 10 to 110. In the screenshot
    // (50, 320) must then be the quad's colour, while (450, 320), covered in the first frame only,
    // must be background again: that proves both the clearing and that the newest frame is saved.
    runtime.step();
    quad->setX(10);
    runtime.step();

    testing_support::TempDir dir;
    const auto file = dir.path() / "shot.png";
    ASSERT_TRUE(window->screenshot(file));
    std::ifstream in(file, std::ios::binary);
    const platform::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto png = Texture::fromPngBytes(bytes);
    ASSERT_TRUE(png) << png.error();
    EXPECT_EQ(png.value()->pixelWidth(), 960);
    EXPECT_EQ(png.value()->pixelHeight(), 640);
    EXPECT_EQ(png.value()->pixelAt(50, 320), 0xFFCC00FFu);
    EXPECT_EQ(png.value()->pixelAt(450, 320), 0x204060FFu);

    // Render textures draw with the window's renderer.
    auto target = RenderTexture::create(10, 10).value();
    target->draw(*quad);
    EXPECT_EQ(target->pixelAt(5, 5), 0u); // the quad lies at x 10: outside
    Quad dot(4, 4, 0x00FF00);
    target->draw(dot);
    // The dot has no offset and covers 0 to 3 both ways, so (2, 2) lies inside it.
    EXPECT_EQ(target->pixelAt(2, 2), 0x00FF00FFu);
}

TEST_F(DesktopWindowTest, TheMouseDrivesTouchZeroInStagePoints)
{
    auto button = stage->addChild(std::make_shared<Quad>(100, 100, 0xFFFFFF));
    // The quad covers x 200 to 300 and y 100 to 200: (250, 150) and (260, 170) hit it, (500, 500)
    // does not.
    button->setX(200);
    button->setY(100);
    std::vector<std::string> phases;
    std::vector<std::pair<double, double>> where;
    button->addEventListener(TouchEvent::TOUCH, [&](platform::Event& e) {
        auto& touch = static_cast<TouchEvent&>(e);
        for (const auto& t : touch.touches()) {
            EXPECT_EQ(t->id(), DesktopWindow::kMouseTouchId);
            phases.emplace_back(touchPhaseName(t->phase()));
            where.emplace_back(t->globalX(), t->globalY());
        }
    });

    // A step follows each event, so every phase gets a frame of its own and the list below can be
    // compared entry by entry.
    pushMotion(250, 150);
    runtime.step();
    pushButton(SDL_MOUSEBUTTONDOWN, 250, 150);
    runtime.step();
    pushMotion(260, 170);
    runtime.step();
    pushMotion(500, 500); // dragged off: still the touch that began here
    runtime.step();
    pushButton(SDL_MOUSEBUTTONUP, 500, 500);
    runtime.step();
    pushButton(SDL_MOUSEBUTTONDOWN, 250, 150, SDL_BUTTON_RIGHT); // only the left button touches
    runtime.step();

    // Five entries for six events: the right button's press adds none.
    EXPECT_EQ(phases, (std::vector<std::string>{"hover", "began", "moved", "moved", "ended"}));
    ASSERT_EQ(where.size(), 5u);
    EXPECT_EQ(where[2], (std::pair<double, double>{260, 170}));
    EXPECT_EQ(where[4], (std::pair<double, double>{500, 500}));
}

// Typed text comes as one key press a character, in the case typed; erase has no text of its
// own and comes from its key.
TEST_F(DesktopWindowTest, TypedCharactersAndEraseArePressesOnTheStage)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keys;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](platform::Event& e) {
        auto& key = static_cast<KeyboardEvent&>(e);
        keys.emplace_back(key.keyCode(), key.charCode());
    });
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Six bytes but five characters, as the last one takes two bytes in UTF-8. The event starts
    // zeroed and the copy stops one byte short of the buffer, so the text stays terminated.
    std::strncpy(text.text.text, "aZ1 \xC3\xA9", sizeof(text.text.text) - 1);
    push(text);
    SDL_Event erase{};
    erase.type = SDL_KEYDOWN;
    erase.key.keysym.sym = SDLK_BACKSPACE;
    push(erase);
    // A key whose character comes as text is not told twice.
    SDL_Event letter{};
    letter.type = SDL_KEYDOWN;
    letter.key.keysym.sym = SDLK_a;
    push(letter);
    runtime.step();
    // Pairs of key code and character. A letter's key code is that of its capital, so 'a' gives 65
    // with 'a'. The accented letter has no key code and gives 0 with its code point 0xE9. Erase
    // gives 8 for both, and the pushed letter key adds nothing.
    EXPECT_EQ(keys, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                        {65, 'a'}, {90, 'Z'}, {49, '1'}, {32, ' '}, {0, 0xE9}, {8, 8}}));
}

TEST_F(DesktopWindowTest, TheFirstFrameInvokesAndFocusActivates)
{
    runtime.step();
    // The second step shows that the invoke event is sent once and not on every frame.
    runtime.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"invoke"}));

    // All three wait in the queue for one step. The second gain changes nothing and is not told,
    // so this step adds one activate and one deactivate.
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    runtime.step();
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    runtime.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"invoke", "activate", "deactivate", "activate"}));
}

TEST_F(DesktopWindowTest, MinimisingGoesToTheBackgroundOncePerChange)
{
    // Uses up the first frame's invoke event, which would otherwise show up in the first case.
    runtime.step();
    heard.clear();
    // The rows form one sequence, not separate cases: each starts from the focus and minimise
    // state that the rows before it left. Moving or adding a row can change what the later ones
    // should tell.
    struct Case {
        Uint8 event;
        const char* told; // "" for nothing
    };
    // clang-format off
    const Case cases[] = {
        {SDL_WINDOWEVENT_MINIMIZED, "deactivate"},    // before any focus event
        {SDL_WINDOWEVENT_RESTORED, ""},               // the focus is not known yet
        {SDL_WINDOWEVENT_FOCUS_GAINED, "activate"},
        {SDL_WINDOWEVENT_MINIMIZED, "deactivate"},
        {SDL_WINDOWEVENT_FOCUS_LOST, ""},             // the minimise told it already
        {SDL_WINDOWEVENT_MINIMIZED, ""},
        {SDL_WINDOWEVENT_RESTORED, ""},               // restored behind another window
        {SDL_WINDOWEVENT_FOCUS_GAINED, "activate"},
        {SDL_WINDOWEVENT_MINIMIZED, "deactivate"},
        {SDL_WINDOWEVENT_RESTORED, "activate"},       // the focus came back with it
        {SDL_WINDOWEVENT_RESTORED, ""},               // out of a maximise: no change
        {SDL_WINDOWEVENT_MINIMIZED, "deactivate"},
        {SDL_WINDOWEVENT_MAXIMIZED, "activate"},
    };
    // clang-format on
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        heard.clear();
        pushWindowEvent(cases[i].event);
        runtime.step();
        // An empty text has the terminator as its first character, which counts as false and gives
        // an empty list.
        const std::vector<std::string> expected =
            *cases[i].told ? std::vector<std::string>{cases[i].told} : std::vector<std::string>{};
        EXPECT_EQ(heard, expected) << "step " << i;
    }
}

TEST_F(DesktopWindowTest, ClosingTheWindowEndsTheLoop)
{
    for (Uint32 close : {Uint32{SDL_QUIT}, Uint32{SDL_WINDOWEVENT}}) {
        SDL_Event e{};
        // Both kinds of close share this code. The window field is set for SDL_QUIT as well, where
        // it has no meaning because that event carries only its type and time.
        e.type = close;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        push(e);
        const double before = nowMs();
        // Returns only once something stops the runtime, so the close has to be queued before this
        // call. The second round runs the same runtime again after its first stop.
        runtime.runUntilStopped();
        // Stopped within a frame or two of the close.
        EXPECT_LT(nowMs() - before, 100);
    }
}

TEST_F(DesktopWindowTest, AClosedWindowLeavesTheLoopRunningWithoutIt)
{
    // Destroying the window also takes its renderer out of use and shuts down SDL's video system,
    // while stage and runtime live on.
    window.reset();
    EXPECT_EQ(Renderer::installed(), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    runtime.step(); // the hooks it left behind do nothing
    // Still empty because no frame ran before the window was closed, so not even the invoke event
    // was sent.
    EXPECT_TRUE(heard.empty());

    WindowOptions options;
    options.headless = true;
    auto again = DesktopWindow::open(runtime, stage, options);
    ASSERT_TRUE(again) << again.error();
    runtime.step();
    // The new window sends an invoke event of its own, and the listeners added in SetUp still hear
    // it.
    EXPECT_EQ(heard, (std::vector<std::string>{"invoke"}));
}

TEST_F(DesktopWindowTest, InputAndDrawingMoveToAnotherStage)
{
    auto other = Stage::create(10, 10, 0x00FF00);
    auto quad = other->addChild(std::make_shared<Quad>(50, 50));
    int touches = 0;
    quad->addEventListener(TouchEvent::TOUCH, [&](platform::Event&) { ++touches; });
    window->setStage(other);
    // Taking over the stage resizes it at once, from 10 by 10 to the window's size, before any
    // step.
    EXPECT_DOUBLE_EQ(other->stageWidth(), 960);
    other->attachToRuntime(runtime);
    pushButton(SDL_MOUSEBUTTONDOWN, 20, 20);
    runtime.step();
    EXPECT_EQ(touches, 1);
    // The old stage is still attached to the runtime; its empty queue shows that the press was not
    // sent there as well.
    EXPECT_EQ(stage->touchProcessor().queued(), 0u);
    // This point lies outside the 50 by 50 quad, so it shows the new stage's background instead of
    // the old 0x204060.
    EXPECT_EQ(window->renderer().lastFrame().pixelAt(500, 500), 0x00FF00FFu);
}

// A plain test with its own runtime, since the fixture would already have opened a window. The
// driver's name is an environment variable of the whole process, so it is set back to "dummy"
// before the end.
TEST(DesktopWindowSetup, RefusesWhatItCannotShow)
{
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::Runtime runtime;
    EXPECT_FALSE(DesktopWindow::open(runtime, nullptr));
    WindowOptions empty;
    empty.headless = true;
    empty.width = 0;
    EXPECT_FALSE(DesktopWindow::open(runtime, Stage::create(10, 10), empty));
    // A video driver that does not exist: SDL's reason comes back.
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    WindowOptions headless;
    headless.headless = true;
    auto failed = DesktopWindow::open(runtime, Stage::create(10, 10), headless);
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.error().find("SDL video"), std::string::npos) << failed.error();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    Stage::setCurrent(nullptr);
}

} // namespace
