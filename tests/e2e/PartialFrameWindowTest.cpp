// A window drawn by a renderer whose clips are exact (OpenGL on the virtual display) draws a
// frame that changed in a few batches only in their area: the pixels must be the whole frame's.
#include "platform/display/Renderer.hpp"
#include "platform/display/SdlRenderer.hpp"

#include "e2e/XvfbServer.hpp"
#include "support/PartialFrames.hpp"
#include "support/TestPaths.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

using platform::display::SdlRenderer;

TEST(PartialFrameWindow, APartialFrameComesOutAsTheWholeFrameWould)
{
    if (!e2e::onPath("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed (Debian's xvfb): no display to open the window on";
    testing_support::TempDir dir;
    e2e::XvfbServer server;
    const std::string failed = server.start(dir.path());
    ASSERT_TRUE(failed.empty()) << failed;
    e2e::ScopedEnv env;
    env.set("SDL_VIDEODRIVER", "x11");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("partial", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto made = SdlRenderer::createForWindow(window, false);
        ASSERT_TRUE(made) << made.error();
        SdlRenderer& renderer = *made.value();
        if (renderer.name() == "software") {
            SDL_DestroyWindow(window);
            GTEST_SKIP() << "SDL has only its software renderer for this display";
        }
        platform::display::Renderer::install(&renderer);
        renderer.setKeepLastFrame(true);
        renderer.setCanvasAlways(true);
        testing_support::PartialFrames scene;
        scene.play(renderer, true, [&] {
            // The same stage again, drawn whole.
            renderer.invalidate();
            scene.stage->render(renderer);
            return renderer.lastFrame().rgba;
        });
        platform::display::Renderer::install(nullptr);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
