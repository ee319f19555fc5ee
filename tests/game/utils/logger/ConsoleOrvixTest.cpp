#include "utils/logger/ConsoleOrvix.hpp"

#include "platform/display/RuntimeStage.hpp"

#include <gtest/gtest.h>

using namespace bramble;

TEST(ConsoleOrvixTest, TheBackdropCoversTheScreenOrTheStage)
{
    struct Case {
        bool web;
        double dpi;
        double width;
        double height;
    };
    const platform::display::RuntimeStage stage(1000, 700, 1200, 800);
    for (const Case& c : {Case{false, 160, 1200, 800}, Case{false, 399, 1200, 800},
                          Case{false, 400, 1000, 700}, Case{true, 160, 1000, 700}}) {
        ConsoleOrvix console(stage, c.web, c.dpi);
        EXPECT_EQ(console.zone(), (platform::display::Rectangle{0, 0, c.width, c.height}))
            << "web " << c.web << ", " << c.dpi << " dpi";
        EXPECT_DOUBLE_EQ(console.textSize(), c.width / 100);
    }
}

TEST(ConsoleOrvixTest, ShowsLinesOnlyWhileVisible)
{
    const platform::display::RuntimeStage stage(1000, 700, 1000, 700);
    ConsoleOrvix console(stage, false, 160);
    EXPECT_EQ(ConsoleOrvix::current(), &console);
    ConsoleOrvix::log("a");
    EXPECT_EQ(console.text(), "\n\n\na\n");
    console.setVisible(false);
    ConsoleOrvix::log("b");
    console.setVisible(true);
    EXPECT_EQ(console.text(), "\n\n\n");
    console.destroy();
    EXPECT_EQ(ConsoleOrvix::current(), nullptr);
    ConsoleOrvix::log("c");
    EXPECT_EQ(console.text(), "\n\n\n");
}
