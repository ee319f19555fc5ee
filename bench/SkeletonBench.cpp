/*
 * Times skeletal animation for a crowd of figures, first the advance alone and then the advance
 * with drawing through a null renderer. The skeleton is generated as XML and parsed by the same
 * factory path that builds the armatures. A Race puts each armature on both the stage and the
 * clock, so one advanceTime call moves them all and one render call draws them.
 */
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/skeleton/ArmatureFactory.hpp"
#include "platform/skeleton/WorldClock.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace platform;

constexpr int kFigures = 50;
constexpr int kBones = 20;

// A figure of 20 bones in a tree, a picture on each, and a looping run that moves every bone
// through five eased key frames and swaps a few pictures: the shape of an animal in a race.
std::string figureXml()
{
    std::ostringstream xml;
    xml << "<skeleton><armature name=\"figure\">";
    for (int i = 0; i < kBones; ++i) {
        xml << "<bone name=\"b" << i << "\"";
        // Bone 0 is the root and the others form a binary tree: bone 19 hangs from 9, then 4, 1
        // and 0. Parents are thus written before their children.
        if (i > 0)
            xml << " parent=\"b" << (i - 1) / 2 << "\"";
        xml << " x=\"" << 10 + i << "\" y=\"" << i % 3 << "\" rotation=\"" << i * 7 << "\" scaleX=\""
            << (i % 4 == 0 ? 1.2 : 1.0) << "\"/>";
    }
    // As 7 and 20 share no factor, the z values are a permutation of 0 to 19 that differs from the
    // bone order: slot 3 gets z 1. Each slot's second picture is the next bone's, and the last
    // wraps round to p0.
    for (int i = 0; i < kBones; ++i)
        xml << "<slot bone=\"b" << i << "\" z=\"" << (i * 7) % kBones << "\"><display image=\"p" << i
            << "\" pivotX=\"8\" pivotY=\"8\"/><display image=\"p" << (i + 1) % kBones
            << "\" pivotX=\"8\" pivotY=\"8\"/></slot>";
    xml << "<animation name=\"run\" duration=\"1\" loop=\"0\">";
    for (int i = 0; i < kBones; ++i) {
        xml << "<bone name=\"b" << i << "\">";
        // Frames fall at 0, 0.25, 0.5, 0.75 and 1. Even ones hold x 0 and rotation -10, odd ones x
        // 3 and rotation 10, so the first and last poses match and the loop closes without a jump.
        // Only the odd frames name an ease.
        for (int k = 0; k < 5; ++k) {
            xml << "<frame time=\"" << k * 0.25 << "\" x=\"" << (k % 2) * 3 << "\" rotation=\""
                << (k % 2) * 20 - 10 << "\" scaleY=\"" << (k % 2 ? 1.1 : 1.0) << "\"";
            if (k % 2)
                xml << " ease=\"easeInOut\"";
            xml << "/>";
        }
        xml << "</bone>";
    }
    // Slots 0, 5, 10 and 15 change to their second picture halfway through.
    for (int i = 0; i < kBones; i += 5)
        xml << "<slot name=\"b" << i
            << "\"><frame time=\"0\" display=\"0\"/><frame time=\"0.5\" display=\"1\"/></slot>";
    xml << "</animation></armature></skeleton>";
    return xml.str();
}

struct Race {
    Race()
    {
        display::Stage::setCurrent(nullptr);
        stage = display::Stage::create(1920, 1280);
        auto atlas = std::make_shared<display::TextureAtlas>(
            display::Texture::fromColor(512, 512, 0xFFFFFFFF).value());
        // Regions sit in 64-pixel cells, eight to a row: p19 starts at 192, 128, well inside the
        // 512-pixel texture.
        for (int i = 0; i < kBones; ++i) {
            std::ostringstream name;
            name << 'p' << i;
            (void)atlas->addRegion(name.str(), {(i % 8) * 64.0, (i / 8) * 64.0, 32, 48});
        }
        factory.addSkeletonData(skeleton::SkeletonData::parse(figureXml()).value());
        // The atlas is registered under the skeleton's own name, "figure", which buildArmature is
        // then given.
        factory.addTextureAtlas(atlas, "figure");
        clock.setTimeScale(1);
        for (int f = 0; f < kFigures; ++f) {
            auto armature = factory.buildArmature("figure").value();
            // Ten figures to a row: the last, 49, stands at 1620, 1000, inside the 1920 by 1280
            // stage.
            armature->display()->setX((f % 10) * 180.0);
            armature->display()->setY((f / 10) * 250.0);
            (void)armature->gotoAndPlay("run", 0);
            stage->addChild(armature->display());
            clock.add(armature);
            figures.push_back(std::move(armature));
        }
    }
    ~Race()
    {
        // Takes the armatures off the clock before the stage that shows them is let go.
        clock.clear();
        stage.reset();
        display::Stage::setCurrent(nullptr);
    }

    std::shared_ptr<display::Stage> stage;
    skeleton::ArmatureFactory factory;
    skeleton::WorldClock clock;
    std::vector<std::shared_ptr<skeleton::Armature>> figures;
};

// One frame of 50 figures on the world clock: timelines sampled, bones chained, pictures placed.
void BM_SkeletonAdvance50Figures(benchmark::State& state)
{
    Race race;
    for (auto _ : state) {
        race.clock.advanceTime(1.0 / 30);
        // Reads the last bone of one figure, so that the computed matrices count as used.
        benchmark::DoNotOptimize(race.figures.front()->bones().back()->worldMatrix().tx);
    }
    // 50 figures of 20 bones make 1,000 items a frame, so the rate reads as bones per second.
    state.SetItemsProcessed(state.iterations() * kFigures * kBones);
}
BENCHMARK(BM_SkeletonAdvance50Figures);

// The same frame, then drawn: what a race frame costs the figures in all.
void BM_SkeletonAdvanceAndDraw50Figures(benchmark::State& state)
{
    Race race;
    display::NullRenderer renderer;
    for (auto _ : state) {
        race.clock.advanceTime(1.0 / 30);
        benchmark::DoNotOptimize(race.stage->render(renderer));
    }
    state.SetItemsProcessed(state.iterations() * kFigures * kBones);
}
BENCHMARK(BM_SkeletonAdvanceAndDraw50Figures);

} // namespace
