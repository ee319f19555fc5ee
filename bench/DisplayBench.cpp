#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Tween.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform::display;

std::string regionName(int i)
{
    std::string name = std::to_string(i);
    name.insert(0, 1, 'r');
    return name;
}

// A stage of 2,000 images of one 64-region atlas, in 20 sprites of 100, each image with a
// running tween (as a busy race scene has).
struct Scene {
    Scene()
    {
        Stage::setCurrent(nullptr);
        stage = Stage::create(1920, 1280);
        auto atlas = std::make_shared<TextureAtlas>(Texture::fromColor(1024, 1024, 0xFFFFFFFF).value());
        for (int i = 0; i < 64; ++i)
            (void)atlas->addRegion(regionName(i), {(i % 8) * 128.0, (i / 8) * 128.0, 128, 128});
        for (int s = 0; s < 20; ++s) {
            auto sprite = stage->addChild(std::make_shared<Sprite>());
            sprite->setX(s * 90.0);
            sprite->setRotation(s * 0.01);
            for (int i = 0; i < 100; ++i) {
                auto image = sprite->addChild(std::make_shared<Image>(atlas->getTexture(regionName(i % 64))));
                image->setX(i * 7.0);
                image->setY(i * 3.0);
                image->setScale(0.5);
                images.push_back(image);
                TweenOptions options;
                options.repeatCount = 0;
                options.reverse = true;
                stage->juggler().tween(image, 2.0, {{"y", i * 3.0 + 100}, {"alpha", 0.5}}, options);
            }
        }
    }
    ~Scene()
    {
        stage.reset();
        Stage::setCurrent(nullptr);
    }
    std::shared_ptr<Stage> stage;
    std::vector<std::shared_ptr<Image>> images;
};

// The frame's update: touches, enter-frame and 2,000 tweens moving their images.
void BM_Display2000ImagesUpdate(benchmark::State& state)
{
    Scene scene;
    for (auto _ : state)
        scene.stage->advanceTime(1.0 / 30);
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Display2000ImagesUpdate)->Unit(benchmark::kMicrosecond);

// The walk of the same stage into the null renderer (which copies every vertex it is given).
void BM_Display2000ImagesRender(benchmark::State& state)
{
    Scene scene;
    NullRenderer renderer;
    scene.stage->advanceTime(1.0 / 30); // every matrix dirty once, as after an update
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.stage->render(renderer));
    state.counters["batches"] = static_cast<double>(renderer.frameBatches().size());
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Display2000ImagesRender)->Unit(benchmark::kMicrosecond);

// A whole frame: update, then render.
void BM_Display2000ImagesFrame(benchmark::State& state)
{
    Scene scene;
    NullRenderer renderer;
    for (auto _ : state) {
        scene.stage->advanceTime(1.0 / 30);
        benchmark::DoNotOptimize(scene.stage->render(renderer));
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Display2000ImagesFrame)->Unit(benchmark::kMicrosecond);

// One frame of 10,000 running tweens, each on its own quad (two properties each).
void BM_Juggler10000Tweens(benchmark::State& state)
{
    Juggler juggler;
    std::vector<std::shared_ptr<Quad>> quads;
    for (int i = 0; i < 10000; ++i) {
        quads.push_back(std::make_shared<Quad>(10, 10));
        TweenOptions options;
        options.repeatCount = 0;
        options.transition = "easeInOut";
        juggler.tween(quads.back(), 3.0, {{"x", 500}, {"rotation", 1}}, options);
    }
    for (auto _ : state)
        juggler.advanceTime(1.0 / 30);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Juggler10000Tweens)->Unit(benchmark::kMicrosecond);

} // namespace
