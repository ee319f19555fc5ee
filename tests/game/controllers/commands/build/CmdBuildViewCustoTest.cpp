/*
 * Sends the CMD_BUILD_CUSTO request over the state's bus and checks the SHOW event, the record
 * that reaches the screen and the stage's touch lock. The same steps run once per transition, so
 * the recorded events are emptied at the start of each pass.
 */
#include "controllers/commands/build/CmdBuildViewCusto.hpp"

#include "controllers/commands/build/datas/DataBuilderCusto.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"

#include "game/controllers/commands/build/BuildViewFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

class CmdBuildViewCustoTest : public BuildViewFixture<CmdBuildViewCusto, DataBuilderCusto> {
protected:
    CmdBuildViewCustoTest() : BuildViewFixture(EventUI::CMD_BUILD_CUSTO, "custoScreen") {}
};

TEST_F(CmdBuildViewCustoTest, TheScreenShowsOnScreenWithTheStoredCurrentAnimalItself)
{
    auto animals = state->get<ModelAnimals>();
    ASSERT_NE(animals->animal(), nullptr);
    for (const char* transition : {"RightToLeft", "none"}) {
        SCOPED_TRACE(transition);
        heard.clear();
        EventUI request(EventUI::CMD_BUILD_CUSTO, nullptr, ViewClass("ViewCusto"), nullptr, "screen",
                        transition);
        state->bus->dispatchEvent(request);
        EXPECT_EQ(heard,
                  std::vector<std::string>{"UIEvent.SHOW ViewCusto screen " + std::string(transition)});
        ASSERT_NE(data, nullptr);
        // The record itself: the screen edits its own copy.
        EXPECT_EQ(data->animal, animals->animal());
        EXPECT_FALSE(_stage->touchable());
        // Touch was off just before the clock moved, and 1.1 seconds is enough to bring it back.
        // The second pass relies on this, since its own lock check would prove nothing on a stage
        // that was still locked.
        advance(1.1);
        EXPECT_TRUE(_stage->touchable());
    }
}

} // namespace
} // namespace bramble::test
