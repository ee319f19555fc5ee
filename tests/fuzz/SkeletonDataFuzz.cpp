// Reads arbitrary bytes as a skeleton, builds an armature on a small atlas, plays every
// animation through fades, loops and completions, and draws it.

#include "platform/core/Logger.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/skeleton/Armature.hpp"
#include "platform/skeleton/SkeletonData.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

using namespace platform;

namespace {

const std::shared_ptr<display::TextureAtlas>& atlas()
{
    // Built on the first call and kept for the whole process, so it outlives every armature that
    // is handed a reference to it.
    static const auto instance = [] {
        auto a =
            std::make_shared<display::TextureAtlas>(display::Texture::fromColor(64, 64, 0xFFFFFFFF).value());
        // All five names share one 16 by 16 corner, which is enough for lookups by name to
        // succeed; the result is dropped on purpose.
        for (const char* name : {"a", "b", "body", "head", "head_blink"})
            (void)a->addRegion(name, {0, 0, 16, 16});
        return a;
    }();
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        setLogSink([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    auto parsed = skeleton::SkeletonData::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok()) {
        if (parsed.error().empty())
            std::abort();
        return 0;
    }
    const auto& skeleton = *parsed.value();
    // A parent must come before its child: bone 0 can only have a negative parent, and bone 3 at
    // most parent 2.
    for (std::size_t i = 0; i < skeleton.bones().size(); ++i)
        if (skeleton.bones()[i].parent >= static_cast<int>(i))
            std::abort();

    auto armature = skeleton::Armature::create(skeleton.name(), parsed.value(), *atlas(), nullptr);
    display::Stage::setCurrent(nullptr);
    auto stage = display::Stage::create(100, 100);
    stage->addChild(armature->display());
    display::NullRenderer renderer;
    int completions = 0;
    armature->addEventListener("complete", [&](Event&) { ++completions; });
    const double fades[] = {-1, 0, 0.1};
    const double lengths[] = {-1, 0.05, 1e-300};
    const double loops[] = {-1, 1, 0, 3};
    // Raised before use, so the first animation takes index 1: fade 0, length 0.05, one loop. The
    // third takes -1, -1 and 3. Cycles of three and four meet in every pairing after twelve
    // animations.
    int variant = 0;
    for (const auto& animation : skeleton.animations()) {
        ++variant;
        if (!armature
                 ->gotoAndPlay(animation.name, fades[variant % 3], lengths[variant % 3], loops[variant % 4])
                 .ok())
            std::abort();
        for (double step : {0.0, 0.04, 0.07, 1.0, 1e9})
            armature->advanceTime(step);
        stage->render(renderer);
        // Tested after the work, so at most 17 animations play, however many the input holds.
        if (variant > 16)
            break;
    }
    // Scale and colour are changed by hand after the playing, and the second render draws the
    // result.
    for (const auto& bone : armature->bones()) {
        bone->setScale(1.5);
        bone->setColor(0x123456);
    }
    stage->render(renderer);
    // The armature is disposed of while its stage still exists, and no current stage is left for
    // the next input.
    armature->dispose();
    stage.reset();
    display::Stage::setCurrent(nullptr);
    return 0;
}
