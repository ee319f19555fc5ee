/*
 * Checks how a stage's size picks the texture set, the texture factor, the scale factor and the
 * font factor, and how a length in design units is converted with them. ScaleFactor,
 * GetVantelAssets and the current Stage hold shared state, so the fixture clears all three before
 * and after a test. A test creates its stages, hands them over by pointer or makes one current,
 * and calls storeFactors before it expects a value from convertXHD.
 */
#include "vantel/utils/ScaleFactor.hpp"

#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using bramble::convertXHD;
using bramble::GetVantelAssets;
using bramble::ScaleFactor;
using platform::display::Stage;

// What the root object stores at start, and convertXHD reads.
void storeFactors()
{
    // Both values are read from what earlier calls worked out, so a stage has to be queried before
    // they are stored.
    GetVantelAssets::setTextureFactor(ScaleFactor::textureFactor());
    GetVantelAssets::setScaleFactor(ScaleFactor::scaleFactor());
}

class ScaleFactorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scale factors stick once found, so without this reset the first test to run would
        // fix them for the next.
        ScaleFactor::reset();
        GetVantelAssets::reset();
        Stage::setCurrent(nullptr);
    }
    void TearDown() override
    {
        ScaleFactor::reset();
        GetVantelAssets::reset();
        // The test body's own stage pointer is gone by now, and setCurrent was given only a raw
        // pointer.
        Stage::setCurrent(nullptr);
    }
};

TEST_F(ScaleFactorTest, MatchesTheWorkedTable)
{
    struct Row {
        double width, height;
        std::string set;
        double scale, wide, high, offsetX, offsetY, font;
    };
    // A length is divided by the texture factor and the scale factor. For 1280 x 800 the HD factor
    // 2 and the scale 0.8 give 1920 / 1.6 = 1200 wide and 1280 / 1.6 = 800 high, leaving 80 across
    // and 0 down. The scale matches the larger of 960 / 1280 and 640 / 800, the font factor the
    // first of them.
    const std::vector<Row> rows = {
        {480, 320, "SD", 1, 480, 320, 0, 0, 1},
        {960, 640, "HD", 1, 960, 640, 0, 0, 1},
        {1024, 768, "HD", 0.9375, 1024, 682.67, 0, 85.33, 0.9375},
        {1136, 640, "HD", 1, 960, 640, 176, 0, 0.845},
        {1280, 800, "HD", 0.8, 1200, 800, 80, 0, 0.75},
        {1280, 720, "HD", 0.8889, 1080, 720, 200, 0, 0.75},
        {1920, 1080, "XHD", 1.1852, 1620, 1080, 300, 0, 1},
        {2048, 1536, "XHD", 0.9375, 2048, 1365.33, 0, 170.67, 0.9375},
        {2560, 1600, "XHD", 0.8, 2400, 1600, 160, 0, 0.75},
    };
    for (const auto& row : rows) {
        const std::string label = std::to_string(int(row.width)) + " x " + std::to_string(int(row.height));
        ScaleFactor::reset();
        auto stage = Stage::create(row.width, row.height);
        EXPECT_EQ(ScaleFactor::findTextureType(stage.get()), row.set) << label;
        // The tolerances are half of the last digit written in the table: four decimals for the
        // scale, three for the font.
        EXPECT_NEAR(ScaleFactor::findScaleFactor(stage.get()), row.scale, 5e-5) << label;
        EXPECT_NEAR(ScaleFactor::findFontScaleFactor(stage.get()), row.font, 5e-4) << label;

        // convertXHD takes no stage, so the row's factors must be stored before the two
        // conversions.
        storeFactors();
        const double wide = convertXHD(1920);
        const double high = convertXHD(1280);
        EXPECT_NEAR(wide, row.wide, 0.005) << label;
        EXPECT_NEAR(high, row.high, 0.005) << label;
        EXPECT_NEAR(row.width - wide, row.offsetX, 0.005) << label;
        EXPECT_NEAR(row.height - high, row.offsetY, 0.005) << label;
        // resize works out the same conversion from the stage itself.
        EXPECT_DOUBLE_EQ(ScaleFactor::resize(1920, stage.get()), wide) << label;
    }
}

TEST_F(ScaleFactorTest, TextureSetAndFactorFollowEachStage)
{
    struct Row {
        double width;
        std::string set;
        int factor;
    };
    // The height stays at 1000, so the width alone moves the set: 480 is still SD and 481 is HD,
    // 1919 is still HD and 1920 is XHD. There is no reset between rows, since set and factor have
    // to follow the latest stage.
    const std::vector<Row> rows = {
        {320, "SD", 4}, {480, "SD", 4}, {481, "HD", 2}, {1919, "HD", 2}, {1920, "XHD", 1}, {4096, "XHD", 1},
    };
    for (const auto& row : rows) {
        auto stage = Stage::create(row.width, 1000);
        EXPECT_EQ(ScaleFactor::findTextureType(stage.get()), row.set) << row.width;
        EXPECT_EQ(ScaleFactor::textureType(), row.set) << row.width;
        EXPECT_EQ(ScaleFactor::findTextureFactor(stage.get()), row.factor) << row.width;
        EXPECT_EQ(ScaleFactor::textureFactor(), row.factor) << row.width;
    }
}

TEST_F(ScaleFactorTest, ScaleFactorsAreFixedByTheFirstCall)
{
    auto first = Stage::create(1280, 800);
    // Worked out afresh, 2560 x 1280 would give a scale of 1, the larger of 1920 / 2560 and 1280 /
    // 1280, so the 0.8 expected from it below can only come from the first stage.
    auto second = Stage::create(2560, 1280);
    EXPECT_DOUBLE_EQ(ScaleFactor::findScaleFactor(first.get()), 0.8);
    EXPECT_DOUBLE_EQ(ScaleFactor::findFontScaleFactor(first.get()), 0.75);
    EXPECT_DOUBLE_EQ(ScaleFactor::findScaleFactor(second.get()), 0.8);
    EXPECT_DOUBLE_EQ(ScaleFactor::findFontScaleFactor(second.get()), 0.75);
    // The set still follows the stage: an XHD stage with the HD scale factor.
    EXPECT_EQ(ScaleFactor::findTextureType(second.get()), "XHD");
    EXPECT_DOUBLE_EQ(ScaleFactor::scaleFactor(), 0.8);
}

TEST_F(ScaleFactorTest, WithoutAStageItUsesTheCurrentOne)
{
    EXPECT_THROW(ScaleFactor::findTextureType(), std::logic_error);
    EXPECT_THROW(ScaleFactor::findScaleFactor(), std::logic_error);
    EXPECT_THROW(convertXHD(100), std::logic_error); // nothing worked out yet
    EXPECT_EQ(ScaleFactor::scaleFactor(), 0);        // a failed call stores nothing

    auto stage = Stage::create(960, 640);
    Stage::setCurrent(stage.get());
    EXPECT_EQ(ScaleFactor::findTextureType(), "HD");
    // No scale has been found yet, so resize has to work it out from the current stage: -16 / (2 *
    // 1) = -8, with the sign kept. storeFactors then reads the factors this left behind.
    EXPECT_DOUBLE_EQ(ScaleFactor::resize(-16), -8);
    storeFactors();
    EXPECT_DOUBLE_EQ(convertXHD(-16), -8);
}

TEST_F(ScaleFactorTest, AStageWithoutSizeIsRefused)
{
    const std::vector<std::pair<double, double>> sizes = {{0, 640}, {960, 0}, {-1, 640}};
    for (auto [width, height] : sizes) {
        auto stage = Stage::create(width, height);
        EXPECT_THROW(ScaleFactor::findScaleFactor(stage.get()), std::logic_error) << width << " x " << height;
        EXPECT_THROW(ScaleFactor::findFontScaleFactor(stage.get()), std::logic_error);
        // A refused size must not count as the first call, or it would fix the factors for the
        // stages after it.
        EXPECT_EQ(ScaleFactor::scaleFactor(), 0);
    }
}

} // namespace
