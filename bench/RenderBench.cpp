#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/SdlRenderer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Tween.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace platform::display;

// Appended rather than concatenated: GCC 12 warns falsely about "text" + std::string at -O3.
std::string numbered(const char* prefix, int n)
{
    std::string out(prefix);
    out += std::to_string(n);
    return out;
}

// A race screen's worth: 960 by 640, 2,000 moving images of one 64-region atlas in 20 sprites,
// 32 pixels a side at their own scale (texture sets are chosen so that art shows about 1:1),
// each moved by a tween, and 200 text fields (labels, counters) that do not change. SDL's
// software renderer copies such quads quickly; faded or rotated ones cost several times more.
struct RaceScene {
    RaceScene()
    {
        Stage::setCurrent(nullptr);
        stage = Stage::create(960, 640, 0x87CEEB);
        platform::Bytes pixels(256 * 256 * 4);
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            const std::size_t p = i / 4;
            pixels[i] = static_cast<std::uint8_t>(p * 7);
            pixels[i + 1] = static_cast<std::uint8_t>(p / 256);
            pixels[i + 2] = 160;
            pixels[i + 3] = (p % 32 < 3) ? 0 : 255; // a transparent margin, as trimmed art has
        }
        auto atlas = std::make_shared<TextureAtlas>(Texture::fromPixels(256, 256, pixels).value());
        for (int i = 0; i < 64; ++i)
            (void)atlas->addRegion(numbered("r", i), {(i % 8) * 32.0, (i / 8) * 32.0, 32, 32});
        for (int s = 0; s < 20; ++s) {
            auto sprite = stage->addChild(std::make_shared<Sprite>());
            sprite->setX(s * 45.0);
            for (int i = 0; i < 100; ++i) {
                auto image =
                    sprite->addChild(std::make_shared<Image>(atlas->getTexture(numbered("r", i % 64))));
                image->setX((i % 10) * 9.0);
                image->setY((i / 10) * 55.0);
                TweenOptions options;
                options.repeatCount = 0;
                options.reverse = true;
                stage->juggler().tween(image, 2.0, {{"y", (i / 10) * 55.0 + 40}}, options);
            }
        }
        for (int t = 0; t < 200; ++t) {
            auto text = stage->addChild(std::make_shared<TextField>(120, 28, numbered("Score ", t * 137), "",
                                                                    18, 0x203040, t % 3 == 0));
            text->setX((t % 8) * 120.0);
            text->setY((t / 8) * 25.0);
        }
    }
    ~RaceScene()
    {
        stage.reset();
        Stage::setCurrent(nullptr);
    }
    std::shared_ptr<Stage> stage;
};

// The frame's update alone: touches, enter-frame and 2,000 tweens.
void BM_RenderRaceSceneUpdate(benchmark::State& state)
{
    RaceScene scene;
    for (auto _ : state)
        scene.stage->advanceTime(1.0 / 30);
}
BENCHMARK(BM_RenderRaceSceneUpdate)->Unit(benchmark::kMicrosecond);

// The update and the frame drawn by SDL's software renderer off screen (texts drawn once,
// before the timing starts).
void BM_RenderRaceSceneSoftwareFrame(benchmark::State& state)
{
    RaceScene scene;
    auto made = SdlRenderer::createOffscreen(960, 640);
    if (!made) {
        state.SkipWithError(made.error().c_str());
        return;
    }
    auto renderer = std::move(made.value());
    renderer->setKeepLastFrame(false);
    scene.stage->render(*renderer);
    for (auto _ : state) {
        scene.stage->advanceTime(1.0 / 30);
        scene.stage->render(*renderer);
    }
}
BENCHMARK(BM_RenderRaceSceneSoftwareFrame)->Unit(benchmark::kMillisecond);

} // namespace
