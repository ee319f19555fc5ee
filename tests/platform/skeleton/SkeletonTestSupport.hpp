#pragma once

#include "platform/core/Logger.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/skeleton/ArmatureFactory.hpp"
#include "platform/skeleton/SkeletonData.hpp"
#include "platform/skeleton/WorldClock.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace skeleton_test {

inline std::string readFixture(const std::string& name)
{
    std::ifstream in(testing_support::fixturesDir() / "skeleton" / name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline std::shared_ptr<const platform::skeleton::SkeletonData> loadSkeleton(const std::string& name)
{
    auto parsed = platform::skeleton::SkeletonData::parse(readFixture(name));
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    return parsed.ok() ? parsed.value() : nullptr;
}

// The fixture's atlas on a plain white texture of 128 × 64 points.
inline std::shared_ptr<platform::display::TextureAtlas> makeAtlas()
{
    auto texture = platform::display::Texture::fromColor(128, 64, 0xFFFFFFFF).value();
    return platform::display::TextureAtlas::fromXmlText(texture, readFixture("texture.xml")).value();
}

// Every warning logged while it lives.
struct Warnings {
    Warnings()
    {
        platform::setLogSink([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Warning)
                lines.emplace_back(text);
        });
    }
    ~Warnings() { platform::setLogSink(nullptr); }
    bool contains(std::string_view part) const
    {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};

// A factory holding the fixture figure "lamb_test" with its atlas and the animation set
// "lamb_set"; the shared clock is reset around each test.
class FigureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::skeleton::WorldClock::clock().reset();
        factory.addSkeletonData(loadSkeleton("skeleton.xml"));
        factory.addTextureAtlas(atlas, "lamb_test");
        factory.addSkeletonData(loadSkeleton("animations.xml"));
    }
    void TearDown() override { platform::skeleton::WorldClock::clock().reset(); }

    std::shared_ptr<platform::skeleton::Armature> build(std::string_view animationsFrom = {})
    {
        auto built = factory.buildArmature("lamb_test", animationsFrom);
        EXPECT_TRUE(built.ok()) << built.error();
        return built.ok() ? built.value() : nullptr;
    }

    std::shared_ptr<platform::display::TextureAtlas> atlas = makeAtlas();
    platform::skeleton::ArmatureFactory factory;
};

} // namespace skeleton_test

#define EXPECT_XY_NEAR(p, ex, ey)                                                                            \
    do {                                                                                                     \
        EXPECT_NEAR((p).x, (ex), 1e-4);                                                                      \
        EXPECT_NEAR((p).y, (ey), 1e-4);                                                                      \
    } while (0)
