#pragma once

// A stage drawn at a scale that is not whole, with a picture moving over and under others, and
// the steps that move it: each frame a renderer draws of it must come out as the whole frame
// would, however a partial frame's area cuts through the pictures around.
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/SdlRenderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

struct PartialFrames {
    struct Step {
        std::string what;
        std::function<void()> change;
        bool partial; // small enough to be drawn as a partial frame
    };

    // Noise, so that a texel taken one off shows.
    static platform::Bytes noise()
    {
        platform::Bytes pixels(40 * 30 * 4);
        std::uint32_t seed = 12345;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            pixels[i] = (i % 4 == 3) ? 255 : static_cast<std::uint8_t>(seed >> 24);
        }
        return pixels;
    }

    // Drawn into 64 x 48 pixels, the stage's scale is 1.28 by 1.297.
    std::shared_ptr<platform::display::Stage> stage = platform::display::Stage::create(50, 37, 0x102030);
    std::shared_ptr<platform::display::Image> under =
        std::make_shared<platform::display::Image>(platform::display::Texture::fromPixels(40, 30, noise()).value());
    // A texture of its own, so that it is a batch of its own.
    std::shared_ptr<platform::display::Image> mover =
        std::make_shared<platform::display::Image>(platform::display::Texture::fromPixels(40, 30, noise()).value());
    std::shared_ptr<platform::display::Quad> over = std::make_shared<platform::display::Quad>(9, 7, 0x33CC66);
    std::vector<Step> steps;

    PartialFrames()
    {
        under->setScaleX(1.37);
        under->setScaleY(1.29);
        stage->addChild(under);
        mover->setScaleX(0.3);
        mover->setScaleY(0.35);
        mover->setAlpha(0.7);
        stage->addChild(mover);
        over->setAlpha(0.5);
        over->setX(11.3);
        over->setY(9.6);
        over->setRotation(0.4);
        stage->addChild(over);
        auto& m = *mover;
        steps = {
            {"moved a little", [&m] { m.setX(3.4); m.setY(2.7); }, true},
            {"moved under the rotated quad", [&m] { m.setX(9.1); m.setY(8.2); }, true},
            {"half off the stage", [&m] { m.setX(44.5); }, true},
            {"off the bottom", [&m] { m.setY(31.3); }, true},
            {"by a hair", [&m] { m.setX(44.53); }, true},
            {"across to the left edge", [&m] { m.setX(-5.77); m.setY(17.41); }, false},
            {"along the left edge", [&m] { m.setY(19.9); }, true},
            {"across to the top", [&m] { m.setX(23.19); m.setY(-3.33); }, false},
            {"along the top", [&m] { m.setX(25.03); }, true},
            {"across the middle", [&m] { m.setX(19.87); m.setY(13.61); }, true},
            {"its colour", [&m] { m.setColor(0xFF8800); }, true},
            {"the rotated quad turned", [this] { over->setRotation(1.1); }, true},
            {"most of the stage", [this] { under->setX(-3); }, false},
            {"moved wholly off the stage", [&m] { m.setX(80); }, true},
            {"one object less", [this] { over->setVisible(false); }, false},
        };
    }

    // Plays every step on the renderer, which keeps its frames; whole() draws the stage as a
    // whole frame. Partial frames are expected where the steps say so, when partial is true.
    void play(platform::display::SdlRenderer& renderer, bool partial,
              const std::function<platform::Bytes()>& whole)
    {
        stage->render(renderer);
        int expected = 0;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.change();
            stage->render(renderer);
            expected += partial && step.partial ? 1 : 0;
            EXPECT_EQ(renderer.framesPartial(), expected);
            const platform::Bytes got = renderer.lastFrame().rgba;
            const platform::Bytes want = whole();
            ASSERT_EQ(got.size(), want.size());
            const int width = renderer.lastFrame().width;
            int off = 0;
            std::string where;
            for (std::size_t i = 0; i < want.size(); i += 4)
                if (std::memcmp(&want[i], &got[i], 4) != 0 && ++off <= 8)
                    where += " (" + std::to_string(i / 4 % width) + "," + std::to_string(i / 4 / width) + ")";
            EXPECT_EQ(off, 0) << "pixels unlike the whole frame's:" << where;
        }
    }
};

} // namespace testing_support
