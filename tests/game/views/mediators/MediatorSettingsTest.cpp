/*
 * Checks that a disconnect asked for in the settings pop-up ends with the switch off, the account
 * line rewritten and the save type local. The signal passes from the view through the mediator and
 * the event to the mapped command, and its answer comes back to the view, so the models, the
 * command and the text must be in place before the pop-up is requested.
 */
#include "views/mediators/MediatorSettings.hpp"

#include "controllers/commands/settings/CmdSettingsConnect.hpp"
#include "controllers/events/EventSettings.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelFacebook.hpp"
#include "views/components/uis/UIButtonOnOff.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/SettingsScreenFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shell_test {
namespace {

using bramble::EventSettings;
using bramble::EventUI;

class MediatorSettingsTest : public SettingsScreenFixture {
protected:
    void SetUp() override
    {
        SettingsScreenFixture::SetUp();
        context->injector().mapSingleton<bramble::ModelCloud>();
        context->injector().mapSingleton<bramble::ModelFacebook>();
        // Links the mediator's request to the command that carries it out; without the mapping the
        // event would find no command and the switch would stay on.
        context->commandMap().mapEvent<bramble::CmdSettingsConnect, EventSettings>(
            EventSettings::CMD_CONNECT);
        // The account line is this text with the id put in for %auid, so id 1001 reads "ID 1001".
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(testing_support::moFile({{"SETTINGS_POPUP_AUID", "ID %auid"}}))
                .value());
    }

    std::string account() const
    {
        auto field =
            std::dynamic_pointer_cast<platform::display::TextField>(settings()->resolveUI("txtConnexion"));
        // A missing field gives "?", which equals no expected text, so the comparison fails
        // instead of a null pointer being read.
        return field ? field->text() : "?";
    }
};

// The link switch asks through the mediator; the logout's answer turns it off and writes the
// account again, here with an id the player got after the pop-up opened.
TEST_F(MediatorSettingsTest, ADisconnectTurnsTheSwitchOffAndRewritesTheAccount)
{
    modelSave->saveType = "remote";
    user->user()->setAid("1001");
    request(EventUI::CMD_BUILD_SETTINGS, "ViewSettings");
    auto popup = settings();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->connectSwitch()->state());
    EXPECT_EQ(account(), "ID 1001");

    user->user()->setAid("4242");
    // False is the state the switch asks for. The checks follow without moving the clock, so the
    // whole round trip has to finish inside this call.
    popup->dispatchSignal(bramble::ViewSettings::CONNECT, platform::Value(false));
    EXPECT_FALSE(popup->connectSwitch()->state());
    EXPECT_EQ(account(), "ID 4242");
    EXPECT_EQ(modelSave->saveType, "local");
}

} // namespace
} // namespace shell_test
