/*
 * Sends build requests for the rate and like prompts over the bus and compares the SHOW requests
 * that come out. Both commands must put their prompt on popup whatever layer the request names,
 * keep the request's transition and supply a record when the request has none. The fixture wires
 * one command per test class and gathers the results in heard and data.
 */
#include "controllers/commands/build/CmdBuildViewPushLike.hpp"
#include "controllers/commands/build/CmdBuildViewPushRate.hpp"

#include "controllers/events/EventUI.hpp"

#include "game/controllers/commands/build/BuildViewFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

class CmdBuildViewPushRateTest : public BuildViewFixture<CmdBuildViewPushRate, DataBuilderRate> {
protected:
    CmdBuildViewPushRateTest() : BuildViewFixture(EventUI::CMD_BUILD_PUSH_RATE, "popupRate") {}
};

// The marketing rules' request names no record and the default layer and transition.
TEST_F(CmdBuildViewPushRateTest, ThePromptGoesOnPopupWithTheRequestsTransitionAndAnEmptyRecord)
{
    EventUI fromMarketing(EventUI::CMD_BUILD_PUSH_RATE, nullptr, ViewClass("ViewPushRate"));
    state->bus->dispatchEvent(fromMarketing);
    // Neither value is the expected default, so this request shows that the layer is replaced
    // while the transition passes through.
    EventUI elsewhere(EventUI::CMD_BUILD_PUSH_RATE, nullptr, ViewClass("ViewPushRate"), nullptr, "high", "none");
    state->bus->dispatchEvent(elsewhere);
    EXPECT_EQ(heard, (std::vector<std::string>{"UIEvent.SHOW ViewPushRate popup RightToLeft",
                                               "UIEvent.SHOW ViewPushRate popup none"}));
    EXPECT_NE(data, nullptr);
}

class CmdBuildViewPushLikeTest : public BuildViewFixture<CmdBuildViewPushLike, DataBuilderLike> {
protected:
    CmdBuildViewPushLikeTest() : BuildViewFixture(EventUI::CMD_BUILD_PUSH_LIKE, "popupLike") {}
};

TEST_F(CmdBuildViewPushLikeTest, BuiltDirectlyTheLikePromptGoesOnPopup)
{
    // The transition is left out, so RightToLeft below is the event's default.
    EventUI request(EventUI::CMD_BUILD_PUSH_LIKE, nullptr, ViewClass("ViewPushLike"), nullptr, "screen");
    state->bus->dispatchEvent(request);
    EXPECT_EQ(heard, std::vector<std::string>{"UIEvent.SHOW ViewPushLike popup RightToLeft"});
    EXPECT_NE(data, nullptr);
}

} // namespace
} // namespace bramble::test
