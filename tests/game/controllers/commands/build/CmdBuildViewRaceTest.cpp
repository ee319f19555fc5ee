/*
 * Checks which atlases a race asks for, and that a build request without a record ends in a log
 * line and no screen. The first part calls the static texturesOf directly with a filled VORace and
 * needs no context. The second runs the mapped command in the screens fixture with a recording
 * logger attached.
 */
#include "controllers/commands/build/CmdBuildViewRace.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VORace.hpp"
#include "views/components/ViewRace.hpp"
#include "views/mediators/MediatorRace.hpp"

#include "game/views/components/ShellScreensFixture.hpp"
#include "support/RecordingLogger.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell_test {
namespace {

using bramble::CmdBuildViewRace;
using bramble::EventUI;
using bramble::ViewRace;

TEST(CmdBuildViewRaceAtlases, TheWorldsBaseAndTheRacesTierByItsDifficulty)
{
    // One row: the race's world and difficulty, and the exact atlas list expected, order included.
    struct Case {
        int world;
        const char* difficultyType;
        std::vector<std::string> textures;
    };
    const std::vector<Case> cases = {
        {0, "easy", {"raceScreen", "race_world0_base", "race_world0_bronze"}},
        {0, "medium", {"raceScreen", "race_world0_base", "race_world0_silver"}},
        {0, "hard", {"raceScreen", "race_world0_base", "race_world0_gold"}},
        {0, "silver", {"raceScreen", "race_world0_base", "race_world0_silver"}},
        {3, "gold", {"raceScreen", "race_world3_base", "race_world3_gold"}},
        // A downloaded data file naming a path: the tier's atlas is left out.
        {0, "../../secret", {"raceScreen", "race_world0_base"}},
        {0, "", {"raceScreen", "race_world0_base"}},
    };
    // World 3 with "gold" gives race_world3_base and race_world3_gold; "medium" and "silver" both
    // end in the silver tier. An unknown or empty difficulty keeps the first two names and adds no
    // third.
    for (const Case& c : cases) {
        bramble::VORace race;
        race.setWorld(c.world);
        race.setDifficultyType(c.difficultyType);
        EXPECT_EQ(CmdBuildViewRace::texturesOf(race), c.textures) << c.difficultyType;
    }
}

class CmdBuildViewRaceTest : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        context->mediatorMap().mapView<ViewRace, bramble::MediatorRace, bramble::IView>();
        bramble::ViewClass::define(ViewRace::viewClass());
        context->commandMap().mapEvent<CmdBuildViewRace, EventUI>(EventUI::CMD_BUILD_RACE);
        bramble::Log::addLogger(log);
    }
    void TearDown() override
    {
        // Loggers are registered statically on Log, so they are dropped here or they would go on
        // receiving lines from later tests.
        bramble::Log::reset();
        ShellScreensFixture::TearDown();
    }

    std::shared_ptr<testing_support::RecordingLogger> log = std::make_shared<testing_support::RecordingLogger>();
};

TEST_F(CmdBuildViewRaceTest, ARequestWithoutARecordBuildsNothingAndLeavesTouchAlone)
{
    // This call passes only the event type and the view name, so the command finds no record to
    // work from.
    request(EventUI::CMD_BUILD_RACE, "ViewRace");
    runtime.advance(1.5);
    EXPECT_TRUE(log->contains("problem : no dataBuilder"));
    EXPECT_TRUE(stage->touchable());
    EXPECT_EQ(live<ViewRace>(), nullptr);
}

} // namespace
} // namespace shell_test
