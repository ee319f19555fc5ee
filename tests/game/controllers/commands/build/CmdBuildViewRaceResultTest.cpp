/*
 * Drives the race result command through a real context and checks the three requests it sends, in
 * order: the podium animals, the result screen, then the hiding of the waiting overlay. One
 * listener copies each request into heard, and the tests read that list and the live views.
 * Requests without a usable record must stop before any of the three.
 */
#include "controllers/commands/build/CmdBuildViewRaceResult.hpp"

#include "controllers/commands/build/datas/DataBuilderSheep.hpp"
#include "views/components/ViewRaceResult.hpp"
#include "views/components/ViewWaiting.hpp"
#include "views/mediators/MediatorRaceResult.hpp"

#include "game/views/components/ShellScreensFixture.hpp"
#include "game/views/components/raceresult/RaceResultRecords.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace result_test {
namespace {

using bramble::EventUI;
using bramble::ViewRaceResult;

// What a screen request of the bus carried.
struct Heard {
    std::string type;
    std::string clazz;
    // Shared ownership keeps the record alive after the event is gone, so a test can still compare
    // it.
    std::shared_ptr<bramble::IDataBuilder> record;
    std::string layer;
    std::string transition;
};

class CmdBuildViewRaceResultTest : public shell_test::ShellScreensFixture {
protected:
    void SetUp() override
    {
        // The base builds the context, so it has to run before the mappings and listeners below
        // are added to it.
        ShellScreensFixture::SetUp();
        context->mediatorMap().mapView<ViewRaceResult, bramble::MediatorRaceResult, bramble::IView>();
        bramble::ViewClass::define(ViewRaceResult::viewClass());
        context->commandMap().mapEvent<bramble::CmdBuildViewRaceResult, EventUI>(
            EventUI::CMD_BUILD_RACE_RESULT);
        registerResultAtlas();
        installTexts();
        for (const char* type : {EventUI::CMD_BUILD_SHEEP, EventUI::SHOW, EventUI::HIDE})
            context->eventDispatcher()->addEventListener(type, [this](platform::Event& event) {
                // A reference cast throws on an event that is not an EventUI, so a wrong event
                // class cannot pass unnoticed.
                auto& ui = dynamic_cast<EventUI&>(event);
                heard.push_back(
                    {ui.type(), ui.clazz().name(), ui.dataBuilder(), ui.layer(), ui.transition()});
            });
    }

    // As the finish command asks for it.
    void requestResult(std::shared_ptr<bramble::IDataBuilder> data)
    {
        EventUI event(EventUI::CMD_BUILD_RACE_RESULT, nullptr, bramble::ViewClass("ViewRaceResult"),
                      std::move(data), "screen", "none");
        context->dispatch(event);
    }

    std::vector<Heard> heard;
};

// The animals layer is asked for in podium mode, then the result shows with the finished race
// and the waiting overlay goes; touch comes back a second later.
TEST_F(CmdBuildViewRaceResultTest, AsksForThePodiumThenShowsTheResultAndDropsTheOverlay)
{
    // The overlay is opened first so that the command's last request has a live view to remove.
    request(EventUI::CMD_BUILD_WAITING, "ViewWaiting");
    ASSERT_NE(live<bramble::ViewWaiting>(), nullptr);
    // Opening the overlay can be heard too; clearing here makes index 0 the command's own first
    // request.
    heard.clear();
    auto data = record(decide({kStrong, kWeak}));
    requestResult(data);

    // An assert, because the checks below index up to heard[2].
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].type, EventUI::CMD_BUILD_SHEEP);
    EXPECT_EQ(heard[0].clazz, "ViewSheep");
    EXPECT_EQ(heard[0].layer, "sheep");
    EXPECT_EQ(heard[0].transition, "none");
    auto podium = std::dynamic_pointer_cast<bramble::DataBuilderSheep>(heard[0].record);
    ASSERT_NE(podium, nullptr);
    EXPECT_EQ(podium->mode, "podium");

    EXPECT_EQ(heard[1].type, EventUI::SHOW);
    EXPECT_EQ(heard[1].clazz, "ViewRaceResult");
    // Pointer equality: the very record that was passed in must reach the screen, not a copy.
    EXPECT_EQ(heard[1].record, data);
    EXPECT_EQ(heard[1].layer, "screen");
    EXPECT_EQ(heard[1].transition, "none");
    auto screen = live<ViewRaceResult>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->race(), data->race);
    EXPECT_EQ(screen->raceResult(), data->raceResult);
    EXPECT_EQ(screen->world(), data->world);
    EXPECT_EQ(screen->user(), data->user);

    EXPECT_EQ(heard[2].type, EventUI::HIDE);
    EXPECT_EQ(heard[2].clazz, "ViewWaiting");
    EXPECT_EQ(heard[2].layer, "high");
    EXPECT_EQ(live<bramble::ViewWaiting>(), nullptr);

    EXPECT_FALSE(stage->touchable());
    // The two steps bracket the one second lock: still locked at 0.9, free at 1.1.
    runtime.advance(0.9);
    EXPECT_FALSE(stage->touchable());
    runtime.advance(0.2);
    EXPECT_TRUE(stage->touchable());
}

TEST_F(CmdBuildViewRaceResultTest, ARequestWithoutItsRecordBuildsNothingAndLeavesTouchAlone)
{
    requestResult(nullptr);
    // A record of the wrong type must be treated like a null one.
    requestResult(std::make_shared<screen_test::Record>());
    // Time runs past the one second touch lock, so a screen built late would be seen as well.
    runtime.advance(1.5);
    EXPECT_TRUE(log->contains("problem : no dataBuilder"));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(stage->touchable());
    EXPECT_EQ(live<ViewRaceResult>(), nullptr);
}

} // namespace
} // namespace result_test
