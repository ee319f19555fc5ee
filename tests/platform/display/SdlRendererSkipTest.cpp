// A frame equal to the one shown is not drawn again; any change to what the frame holds is.
#include "platform/display/SdlRenderer.hpp"

#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/DesktopWindow.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include "support/ManualRuntime.hpp"
#include "support/PartialFrames.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform::display;

namespace {

// A filter that cannot tell what it does: a frame holding it is never taken as unchanged.
class OpaqueFilter : public FragmentFilter {
public:
    platform::Status apply(std::span<std::uint8_t>, int, int) const override { return {}; }
};

// A small scene with something of each kind a draw list holds.
struct Scene {
    std::shared_ptr<Stage> stage = Stage::create(64, 48, 0x102030);
    std::shared_ptr<ConcreteTexture> red = Texture::fromColor(8, 8, 0xFF0000FF).value();
    std::shared_ptr<ConcreteTexture> blue = Texture::fromColor(8, 8, 0x0000FFFF).value();
    std::shared_ptr<Quad> quad = std::make_shared<Quad>(20, 10, 0xFFCC00);
    std::shared_ptr<Image> image = std::make_shared<Image>(red);
    std::shared_ptr<Sprite> clipped = std::make_shared<Sprite>();
    std::shared_ptr<ColorMatrixFilter> filter = std::make_shared<ColorMatrixFilter>();

    Scene()
    {
        stage->addChild(quad);
        image->setX(30);
        stage->addChild(image);
        clipped->addChild(std::make_shared<Quad>(30, 30, 0x00FF00));
        clipped->setY(14);
        clipped->setClipRect(Rectangle{0, 0, 20, 20});
        clipped->setFilter(filter);
        stage->addChild(clipped);
    }
};

class SdlRendererSkipTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        Stage::setCurrent(nullptr);
        renderer = made();
        Renderer::install(renderer.get());
    }
    void TearDown() override
    {
        Renderer::install(nullptr);
        renderer.reset();
        Stage::setCurrent(nullptr);
    }

    static std::unique_ptr<SdlRenderer> made()
    {
        auto r = SdlRenderer::createOffscreen(64, 48);
        EXPECT_TRUE(r) << r.error();
        return std::move(r.value());
    }
    // What a renderer that never saw an earlier frame draws of the stage.
    static platform::Bytes fresh(const Stage& stage)
    {
        auto other = made();
        stage.render(*other);
        return other->lastFrame().rgba;
    }

    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlRendererSkipTest, AnUnchangedFrameDrawsNothingAndKeepsItsPixels)
{
    Scene scene;
    scene.stage->render(*renderer);
    const platform::Bytes first = renderer->lastFrame().rgba;
    const int uploads = renderer->uploads();
    for (int i = 0; i < 3; ++i)
        scene.stage->render(*renderer);
    EXPECT_EQ(renderer->framesDrawn(), 1);
    EXPECT_EQ(renderer->framesSkipped(), 3);
    EXPECT_EQ(renderer->uploads(), uploads);
    EXPECT_EQ(renderer->lastFrame().rgba, first);

    // Asked for, the next frame is drawn even so.
    renderer->invalidate();
    scene.stage->render(*renderer);
    EXPECT_EQ(renderer->framesDrawn(), 2);
    EXPECT_EQ(renderer->lastFrame().rgba, first);
}

TEST_F(SdlRendererSkipTest, EachChangeToTheFrameDrawsItAgainAsAFreshRendererWould)
{
    const struct {
        std::string what;
        std::function<void(Scene&)> change;
    } cases[] = {
        {"a quad moved", [](Scene& s) { s.quad->setX(2); }},
        {"a quad's colour", [](Scene& s) { s.quad->setColor(0x00FFFF); }},
        {"an alpha", [](Scene& s) { s.quad->setAlpha(0.5); }},
        {"a texture's pixels",
         [](Scene& s) { ASSERT_TRUE(s.red->setPixels(platform::Bytes(8 * 8 * 4, 0xFF))); }},
        {"another texture", [](Scene& s) { s.image->setTexture(s.blue); }},
        {"a disposed texture", [](Scene& s) { s.red->dispose(); }},
        {"a blend mode", [](Scene& s) { s.quad->setBlendMode(BlendMode::Add); }},
        {"a clip",
         [](Scene& s) {
             s.clipped->setClipRect(Rectangle{0, 0, 10, 20});
         }},
        {"a filter's settings", [](Scene& s) { s.filter->adjustSaturation(-1); }},
        {"the stage's colour", [](Scene& s) { s.stage->setColor(0x405060); }},
        {"the stage's size", [](Scene& s) { s.stage->setStageWidth(32); }},
        {"an object hidden", [](Scene& s) { s.image->setVisible(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        renderer = made();
        Renderer::install(renderer.get());
        Scene scene;
        scene.stage->render(*renderer);
        const platform::Bytes before = renderer->lastFrame().rgba;
        scene.stage->render(*renderer);
        ASSERT_EQ(renderer->framesSkipped(), 1);

        c.change(scene);
        scene.stage->render(*renderer);
        EXPECT_EQ(renderer->framesDrawn(), 2);
        EXPECT_NE(renderer->lastFrame().rgba, before);
        EXPECT_EQ(renderer->lastFrame().rgba, fresh(*scene.stage));
    }
}

TEST_F(SdlRendererSkipTest, AFilterThatCannotSayWhatItDoesIsDrawnEveryFrame)
{
    Scene scene;
    scene.clipped->setFilter(std::make_shared<OpaqueFilter>());
    scene.stage->render(*renderer);
    scene.stage->render(*renderer);
    EXPECT_EQ(renderer->framesDrawn(), 2);
    EXPECT_EQ(renderer->framesSkipped(), 0);
    EXPECT_EQ(renderer->lastFrame().rgba, fresh(*scene.stage));
}

// The software renderer draws a shown window through its canvas too, but always whole: its
// clipped scaled blits would leave seams in a partial frame.
TEST_F(SdlRendererSkipTest, TheSoftwareRendererDrawsItsCanvasWhole)
{
    testing_support::PartialFrames scene;
    renderer->setCanvasAlways(true);
    scene.play(*renderer, false, [&] { return fresh(*scene.stage); });
}

// The window's renderer: a hidden window draws only what is kept, and a resize or an expose
// draws the frame again.
class SdlRendererWindowSkipTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        Stage::setCurrent(nullptr);
        stage->addChild(std::make_shared<Quad>(100, 50, 0xFFCC00));
        stage->attachToRuntime(runtime);
        WindowOptions options;
        options.headless = true;
        options.resizable = true;
        options.keepLastFrame = false;
        auto opened = DesktopWindow::open(runtime, stage, options);
        ASSERT_TRUE(opened) << opened.error();
        window = std::move(opened.value());
    }
    void TearDown() override
    {
        window.reset();
        stage.reset();
        Stage::setCurrent(nullptr);
    }
    static void pushWindowEvent(Uint8 which)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    std::shared_ptr<Stage> stage = Stage::create(100, 100, 0x204060);
    std::unique_ptr<DesktopWindow> window;
};

TEST_F(SdlRendererWindowSkipTest, AHiddenWindowDrawsOnlyTheFramesThatAreKept)
{
    SdlRenderer& renderer = window->renderer();
    runtime.step();
    runtime.step();
    EXPECT_EQ(renderer.framesDrawn(), 0);
    EXPECT_TRUE(renderer.lastFrame().rgba.empty());

    renderer.setKeepLastFrame(true);
    runtime.step();
    EXPECT_EQ(renderer.framesDrawn(), 1);
    EXPECT_EQ(renderer.lastFrame().pixelAt(10, 10), 0xFFCC00FFu);
    runtime.step();
    EXPECT_EQ(renderer.framesDrawn(), 1);

    SDL_SetWindowSize(window->sdlWindow(), 480, 320);
    runtime.step();
    EXPECT_EQ(renderer.framesDrawn(), 2);
    EXPECT_EQ(renderer.lastFrame().width, 480);

    pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    runtime.step();
    EXPECT_EQ(renderer.framesDrawn(), 3);
    runtime.step();
    EXPECT_EQ(renderer.framesDrawn(), 3);
}

} // namespace
