#include "views/components/uis/UIFakeFooter.hpp"

#include "platform/display/QuadBatch.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <gtest/gtest.h>

namespace widget_test {
namespace {

using bramble::UIFakeFooter;

class UIFakeFooterTest : public WidgetFixture {};

TEST_F(UIFakeFooterTest, TwoCopiesOfTheStripInOneBatchAtTheFootersHeight)
{
    // A stage 120 wider and 60 taller than the design frame.
    bramble::GetVantelAssets::setOffsetX(120);
    bramble::GetVantelAssets::setOffsetY(60);
    UIFakeFooter footer(addSprite());
    ASSERT_NE(footer.batch(), nullptr);
    EXPECT_EQ(footer.batch()->numQuads(), 2);
    EXPECT_FALSE(footer.touchable());
    EXPECT_DOUBLE_EQ(footer.batch()->y(), 1024 + 60);
    // "backFooter" is 960 wide: the pair covers 0 to 1920, widened by the offset.
    EXPECT_DOUBLE_EQ(footer.batch()->x(), 0);
    EXPECT_DOUBLE_EQ(footer.batch()->width(), 1920 + 120);
    // The first copy is mirrored: its left corner takes the texture's right edge.
    EXPECT_DOUBLE_EQ(footer.batch()->vertices()[0].x, 960);
}

TEST_F(UIFakeFooterTest, AMissingTextureWarnsAndDrawsNothing)
{
    bramble::GetVantelAssets::reset();
    bramble::GetVantelAssets::setTextureFactor(1);
    bramble::GetVantelAssets::setScaleFactor(1);
    UIFakeFooter footer(addSprite());
    EXPECT_EQ(footer.batch(), nullptr);
    EXPECT_EQ(log->count("w:Warning : UIFakeFooter -> no texture \"backFooter\""), 1u);
}

} // namespace
} // namespace widget_test
