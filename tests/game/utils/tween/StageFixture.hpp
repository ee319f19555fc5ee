#pragma once

#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "support/ManualRuntime.hpp"

#include <memory>

namespace utils_test {

// The current stage on a runtime with a manual clock, its juggler advanced by the frames; none
// afterwards.
class StageFixture : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        platform::display::Stage::setCurrent(nullptr);
        stage = platform::display::Stage::create(800, 600);
        platform::display::Stage::setCurrent(stage.get());
        stage->attachToRuntime(runtime);
    }
    void TearDown() override
    {
        stage->detachFromRuntime();
        platform::display::Stage::setCurrent(nullptr);
    }

    platform::display::Juggler& juggler() { return stage->juggler(); }
    // A sprite on the stage.
    std::shared_ptr<platform::display::Sprite> addSprite()
    {
        auto sprite = std::make_shared<platform::display::Sprite>();
        stage->addChild(sprite);
        return sprite;
    }

    std::shared_ptr<platform::display::Stage> stage;
};

} // namespace utils_test
