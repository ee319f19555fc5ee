/*
 * Follows a settings request from the bus to the open pop-up: the record the command fills from
 * the save and the account, the layer and transition of the SHOW request, and the second during
 * which touch is locked. A listener on SHOW keeps the last settings request for the tests to read.
 * A derived fixture repeats the opening without the pop-up's atlas.
 */
#include "controllers/commands/build/CmdBuildViewSettings.hpp"

#include "controllers/commands/build/datas/DataBuilderSettings.hpp"
#include "fw/tools/loggers/Log.hpp"

#include "game/views/components/SettingsScreenFixture.hpp"
#include "support/RecordingLogger.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shell_test {
namespace {

using bramble::DataBuilderSettings;
using bramble::EventUI;

class CmdBuildViewSettingsTest : public SettingsScreenFixture {
protected:
    void SetUp() override
    {
        SettingsScreenFixture::SetUp();
        bramble::Log::addLogger(log);
        context->eventDispatcher()->addEventListener(EventUI::SHOW, [this](platform::Event& event) {
            auto& show = dynamic_cast<EventUI&>(event);
            // SHOW requests for other views pass by, so shown and record hold only what was asked
            // for ViewSettings.
            if (show.clazz().name() != "ViewSettings")
                return;
            shown = show.layer() + " " + show.transition();
            // A record of another type becomes null here and fails the null check in the test.
            record = std::dynamic_pointer_cast<DataBuilderSettings>(show.dataBuilder());
        });
    }
    void TearDown() override
    {
        bramble::Log::reset();
        SettingsScreenFixture::TearDown();
    }

    std::shared_ptr<testing_support::RecordingLogger> log =
        std::make_shared<testing_support::RecordingLogger>();
    std::string shown;
    std::shared_ptr<DataBuilderSettings> record;
};

// Whatever layer the header names, the pop-up goes on "popup"; the transition is the request's.
TEST_F(CmdBuildViewSettingsTest, ShowsTheSavesLinkAndTheAccountOnPopupAndGivesTouchBackASecondLater)
{
    struct Case {
        const char* saveType;
        const char* transition;
    };
    for (const Case c : {Case{"local", "RightToLeft"}, Case{"remote", "LeftToRight"}}) {
        SCOPED_TRACE(c.saveType);
        // The save type is set before the request, because the command reads it while building the
        // record.
        modelSave->saveType = c.saveType;
        stage->setTouchable(true);
        request(EventUI::CMD_BUILD_SETTINGS, "ViewSettings", c.transition);

        EXPECT_TRUE(log->contains("execute"));
        EXPECT_EQ(shown, std::string("popup ") + c.transition);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->saveType, c.saveType);
        EXPECT_EQ(record->aid, "4242");
        auto popup = settings();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->parent(), stack()->getLayer("popup").get());
        // The switch mirrors the save: off for "local", on for "remote".
        EXPECT_EQ(popup->connectSwitch()->state(), std::string(c.saveType) == "remote");
        EXPECT_FALSE(stage->touchable());
        runtime.advance(0.9);
        EXPECT_FALSE(stage->touchable());
        runtime.advance(0.2);
        EXPECT_TRUE(stage->touchable());

        // The pop-up must be gone before the next round, or settings() could return the old one
        // and its switch state.
        popup->close();
        runtime.advance(0.5);
        ASSERT_EQ(settings(), nullptr);
    }
}

class CmdBuildViewSettingsWithoutAtlasTest : public CmdBuildViewSettingsTest {
protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp, so the fixture is prepared with the flag already off.
        withSettingsAtlas = false;
        CmdBuildViewSettingsTest::SetUp();
    }
};

// The atlas asked for is the pop-up's own; without it the pop-up still opens and touch comes back.
TEST_F(CmdBuildViewSettingsWithoutAtlasTest, AMissingAtlasIsNamedInAWarningAndThePopupStillOpens)
{
    request(EventUI::CMD_BUILD_SETTINGS, "ViewSettings");
    // The pop-up may need some frames to appear. The loop stops at the first frame that has it and
    // gives up after 30, so a failure ends in the assert instead of a hang.
    for (int frame = 0; frame < 30 && !settings(); ++frame)
        runtime.step();
    ASSERT_NE(settings(), nullptr);
    EXPECT_TRUE(log->contains("the atlas \"popupSettings\" cannot be loaded"));
    runtime.advance(1.1);
    EXPECT_TRUE(stage->touchable());
}

} // namespace
} // namespace shell_test
