#include "controllers/commands/build/CmdBuildViewPushConnect.hpp"

#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "controllers/events/EventUI.hpp"

#include "game/controllers/commands/build/BuildViewFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using Lines = std::vector<std::string>;

class CmdBuildViewPushConnectTest : public BuildViewFixture<CmdBuildViewPushConnect, DataBuilderPushConnect> {
protected:
    CmdBuildViewPushConnectTest() : BuildViewFixture(EventUI::CMD_BUILD_PUSH_CONNECT, "popupPushConnect") {}

    void request(std::shared_ptr<IDataBuilder> record, const char* layer = "popupHigh",
                 const char* transition = "RightToLeft")
    {
        EventUI build(EventUI::CMD_BUILD_PUSH_CONNECT, nullptr, ViewClass("ViewPushConnect"),
                      std::move(record), layer, transition);
        state->bus->dispatchEvent(build);
    }
};

// Whatever layer the caller names, the pop-up lies above every other one; touch comes back a
// second after the show.
TEST_F(CmdBuildViewPushConnectTest, ThePopupGoesOnPopupHighWithTheRequestsRecordAndTransition)
{
    auto record = DataBuilderPushConnect::socialConnect([] {});
    request(record, "popup", "SHOW");
    EXPECT_EQ(heard, Lines{"UIEvent.SHOW ViewPushConnect popupHigh SHOW"});
    EXPECT_EQ(data, record) << "the caller's own record, with its callbacks";
    EXPECT_FALSE(_stage->touchable());
    advance(1.1);
    EXPECT_TRUE(_stage->touchable());
}

// No record, or one of another pop-up: the screens stay as they were and touch is available.
TEST_F(CmdBuildViewPushConnectTest, WithoutAConnectRecordNothingShowsAndTouchStays)
{
    for (const std::shared_ptr<IDataBuilder>& record :
         {std::shared_ptr<IDataBuilder>(),
          std::shared_ptr<IDataBuilder>(std::make_shared<DataBuilderWarning>())}) {
        _stage->setTouchable(false);
        request(record);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(_stage->touchable());
    }
}

} // namespace
} // namespace bramble::test
