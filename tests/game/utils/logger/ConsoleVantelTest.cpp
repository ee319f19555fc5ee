#include "utils/logger/ConsoleVantel.hpp"

#include "ConsoleFixture.hpp"
#include "utils/logger/log.hpp"
#include "utils/logger/logObject.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

#include <gtest/gtest.h>

using namespace bramble;

class ConsoleVantelTest : public logger_test::ConsoleFixture {
protected:
    void SetUp() override
    {
        ConsoleFixture::SetUp();
        console = std::make_shared<ConsoleVantel>(*stage);
        stage->addChild(console);
    }
    void TearDown() override
    {
        console->destroy();
        ConsoleFixture::TearDown();
    }

    std::shared_ptr<ConsoleVantel> console;
};

TEST_F(ConsoleVantelTest, CoversTheStageDimlyAndTakesNoTouches)
{
    ASSERT_TRUE(console->zone());
    EXPECT_EQ(console->zone()->width(), 960);
    EXPECT_EQ(console->zone()->height(), 640);
    EXPECT_EQ(console->zone()->color(), 0x000000u);
    EXPECT_DOUBLE_EQ(console->zone()->alpha(), 0.25);
    const auto& debug = *console->debug();
    EXPECT_EQ(debug.boxWidth(), 960);
    EXPECT_EQ(debug.color(), 0xFFFFFFu);
    EXPECT_TRUE(debug.bold());
    EXPECT_EQ(debug.fontSize(), 8); // 16 design units on the HD set
    EXPECT_EQ(debug.hAlign(), platform::display::HAlign::Left);
    EXPECT_EQ(debug.vAlign(), platform::display::VAlign::Top);
    EXPECT_FALSE(console->touchable());
    EXPECT_TRUE(console->visible());
    EXPECT_EQ(console->text(), "\n\n\n");
}

TEST_F(ConsoleVantelTest, LogLinesAppearWhileVisible)
{
    log("one");
    logObject(platform::Value(5), "n");
    EXPECT_EQ(console->text(), "\n\n\none\nn :: 5\n");
    log("x", true);
    EXPECT_EQ(console->text(), "\n\n\nx\n");
}

TEST_F(ConsoleVantelTest, LinesWrittenWhileHiddenAreDropped)
{
    log("before");
    console->setVisible(false);
    log("while hidden");
    console->setVisible(true);
    EXPECT_EQ(console->text(), "\n\n\n");
    log("after");
    EXPECT_EQ(console->text(), "\n\n\nafter\n");
}

TEST_F(ConsoleVantelTest, TheLastConstructedIsTheCurrentOne)
{
    auto second = std::make_shared<ConsoleVantel>(*stage);
    EXPECT_EQ(ConsoleVantel::current(), second.get());
    ConsoleVantel::log("to the second");
    EXPECT_EQ(console->text(), "\n\n\n");
    EXPECT_EQ(second->text(), "\n\n\nto the second\n");
    second->destroy();
    EXPECT_EQ(ConsoleVantel::current(), nullptr);
    ConsoleVantel::log("nowhere"); // no current console: nothing happens
    EXPECT_EQ(console->text(), "\n\n\n");
}

TEST_F(ConsoleVantelTest, DestroyFreesItsPartsAndStopsTheLog)
{
    std::weak_ptr<platform::display::Quad> zone = console->zone();
    console->destroy();
    EXPECT_EQ(console->numChildren(), 0);
    EXPECT_EQ(console->parent(), nullptr);
    EXPECT_TRUE(zone.expired());
    EXPECT_EQ(ConsoleVantel::current(), nullptr);
    EXPECT_EQ(installedLogConsole(), nullptr);
    log("after destroy");
    console->append("direct");
    EXPECT_EQ(console->text(), "\n\n\n");
}
