#include "platform/display/ScrollContainer.hpp"

#include "DisplayTestSupport.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/TouchProcessor.hpp"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::display;

// A 300 x 100 view at (50, 20) over three 200-wide items side by side: 300 can be scrolled.
class ScrollContainerTest : public display_test::StageTest {
protected:
    void SetUp() override
    {
        platform::installClock(&clock);
        StageTest::SetUp();
        area = stage->addChild(std::make_shared<ScrollContainer>(300, 100));
        area->setX(50);
        area->setY(20);
        for (int i = 0; i < 3; ++i) {
            auto item = std::make_shared<Quad>(190, 80);
            item->setX(200 * i);
            Quad* raw = item.get();
            item->addEventListener(TouchEvent::TOUCH, [this, raw](platform::Event& event) {
                if (static_cast<TouchEvent&>(event).getTouch(raw, TouchPhase::Ended))
                    ++itemReleases;
            });
            area->addItem(item);
        }
        area->addEventListener(ScrollContainer::SCROLL, [this](platform::Event&) { ++scrolls; });
    }
    void TearDown() override
    {
        StageTest::TearDown();
        platform::installClock(nullptr);
    }

    void touch(TouchPhase phase, double x, double y)
    {
        stage->touchProcessor().enqueue(0, phase, x, y);
        stage->advanceTime(1.0 / 30);
    }
    void drag(double fromX, double toX, double y = 60)
    {
        touch(TouchPhase::Began, fromX, y);
        touch(TouchPhase::Moved, (fromX + toX) / 2, y);
        touch(TouchPhase::Moved, toX, y);
        touch(TouchPhase::Ended, toX, y);
    }

    platform::ManualClock clock;
    std::shared_ptr<ScrollContainer> area;
    int itemReleases = 0;
    int scrolls = 0;
};

TEST_F(ScrollContainerTest, ADragScrollsWithinItsBoundsAndKeepsItsReleaseFromTheItems)
{
    EXPECT_DOUBLE_EQ(area->maxHorizontalScrollPosition(), 290);
    drag(250, 150);
    EXPECT_DOUBLE_EQ(area->horizontalScrollPosition(), 100);
    EXPECT_DOUBLE_EQ(area->viewPort()->x(), -100);
    EXPECT_EQ(itemReleases, 0) << "a drag is no tap";
    EXPECT_EQ(scrolls, 2);

    drag(300, 0);
    EXPECT_DOUBLE_EQ(area->horizontalScrollPosition(), 290) << "never past the end";
    drag(55, 345);
    EXPECT_DOUBLE_EQ(area->horizontalScrollPosition(), 0) << "never before the start";

    // A press that barely moves stays a tap on the item; a gap between items takes the drag too.
    touch(TouchPhase::Began, 100, 60);
    touch(TouchPhase::Moved, 105, 60);
    touch(TouchPhase::Ended, 105, 60);
    EXPECT_EQ(itemReleases, 1);
    EXPECT_DOUBLE_EQ(area->horizontalScrollPosition(), 0);
    drag(245, 195);
    EXPECT_DOUBLE_EQ(area->horizontalScrollPosition(), 50);
}

TEST_F(ScrollContainerTest, ASetPositionIsClampedAndOnlyAChangeIsAnnounced)
{
    area->setHorizontalScrollPosition(120);
    area->setHorizontalScrollPosition(120);
    area->setHorizontalScrollPosition(-5);
    area->setHorizontalScrollPosition(1000);
    EXPECT_DOUBLE_EQ(area->horizontalScrollPosition(), 290);
    EXPECT_EQ(scrolls, 3);
    // Nothing outside the view takes a touch, and nothing scrolls without items past the edge.
    EXPECT_EQ(area->hitTest({350, 50}, true), nullptr);
    ScrollContainer empty(100, 100);
    EXPECT_DOUBLE_EQ(empty.maxHorizontalScrollPosition(), 0);
    EXPECT_EQ(empty.hitTest({50, 50}, true), &empty);
}

// Made vertical, the same items stacked: only an up-and-down drag scrolls, and the other axis
// stays at 0 whatever is asked of it.
TEST_F(ScrollContainerTest, AVerticalContainerScrollsUpAndDownOnly)
{
    auto column = stage->addChild(std::make_shared<ScrollContainer>(300, 100, true));
    column->setX(400);
    column->setY(20);
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_shared<Quad>(280, 90);
        item->setY(100 * i);
        column->addItem(item);
    }
    EXPECT_TRUE(column->vertical());
    EXPECT_FALSE(area->vertical());
    EXPECT_DOUBLE_EQ(column->maxVerticalScrollPosition(), 190);
    EXPECT_DOUBLE_EQ(column->maxHorizontalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(area->maxVerticalScrollPosition(), 0);

    touch(TouchPhase::Began, 450, 100);
    touch(TouchPhase::Moved, 300, 100);
    touch(TouchPhase::Ended, 300, 100);
    EXPECT_DOUBLE_EQ(column->verticalScrollPosition(), 0) << "a sideways drag does nothing";

    touch(TouchPhase::Began, 450, 110);
    touch(TouchPhase::Moved, 450, 80);
    touch(TouchPhase::Moved, 450, 30);
    touch(TouchPhase::Ended, 450, 30);
    EXPECT_DOUBLE_EQ(column->verticalScrollPosition(), 80);
    EXPECT_DOUBLE_EQ(column->viewPort()->y(), -80);
    EXPECT_DOUBLE_EQ(column->viewPort()->x(), 0);

    column->setHorizontalScrollPosition(50);
    EXPECT_DOUBLE_EQ(column->horizontalScrollPosition(), 0);
    column->setVerticalScrollPosition(1000);
    EXPECT_DOUBLE_EQ(column->verticalScrollPosition(), 190);
    area->setVerticalScrollPosition(50);
    EXPECT_DOUBLE_EQ(area->verticalScrollPosition(), 0);
    EXPECT_DOUBLE_EQ(area->horizontalScrollPosition(), 0);
}
