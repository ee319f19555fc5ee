/*
 * Checks which cloud-save notices reach the player: three of the six lead to a request for a
 * warning pop-up and three to no request. A notice is dispatched on the bus, its mapped command
 * runs, and a listener turns the resulting request into one line of text that is compared whole.
 * The texts come from a small catalogue installed for the test, so the lines hold translated
 * wording and not keys.
 */
#include "controllers/commands/cloudSave/CmdCloudSaveConflitResolved.hpp"
#include "controllers/commands/cloudSave/CmdCloudSaveDataInitialized.hpp"
#include "controllers/commands/cloudSave/CmdCloudSaveDataSent.hpp"
#include "controllers/commands/cloudSave/CmdCloudSaveDataSynchronized.hpp"
#include "controllers/commands/cloudSave/CmdCloudSaveDataUpdated.hpp"
#include "controllers/commands/cloudSave/CmdCloudSaveError.hpp"
#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/controllers/commands/application/ApplicationFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using Lines = std::vector<std::string>;

// The six notice commands as the context maps them, the warning requests heard with their texts.
class CmdCloudSaveNoticeTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        // The silent commands need their mapping as much as the others: an event without a command
        // would leave the list empty too, and its row would prove nothing.
        commands->mapEvent<CmdCloudSaveDataUpdated, EventCloudSave>(EventCloudSave::CMD_DATA_UPDATED);
        commands->mapEvent<CmdCloudSaveConflitResolved, EventCloudSave>(EventCloudSave::CMD_CONFLICT_RESOLVED);
        commands->mapEvent<CmdCloudSaveError, EventCloudSave>(EventCloudSave::CMD_ERROR);
        commands->mapEvent<CmdCloudSaveDataInitialized, EventCloudSave>(EventCloudSave::CMD_DATA_INITILIZED);
        commands->mapEvent<CmdCloudSaveDataSent, EventCloudSave>(EventCloudSave::CMD_DATA_SENT);
        commands->mapEvent<CmdCloudSaveDataSynchronized, EventCloudSave>(EventCloudSave::CMD_DATA_SYNCHRONISED);
        bus->addEventListener(EventUI::CMD_BUILD_WARNING, [this](platform::Event& event) {
            auto& ui = dynamic_cast<EventUI&>(event);
            auto warning = std::dynamic_pointer_cast<DataBuilderWarning>(ui.dataBuilder());
            std::string line = ui.type() + " " + ui.clazz().name() + " " + ui.layer();
            // A request without a warning record yields the short line with no texts, which
            // matches none of the expected lines.
            if (warning)
                line += " | " + warning->title + " | " + warning->message + " | " + warning->button1 + " | " +
                        (warning->callback1 || warning->callback2 ? "callbacks" : "no callback");
            heard.push_back(line);
        });
        // The texts differ from their keys, so a command that passed a key on untranslated would
        // fail the comparison.
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(
                testing_support::moFile({{"NATIVE_POPUP_TITLE_INFORMATION", "Good to know"},
                                         {"NATIVE_POPUP_TITLE_ERROR", "Uh-oh!"},
                                         {"NATIVE_POPUP_DATA_UPDATED", "Updated from the cloud."},
                                         {"NATIVE_POPUP_CONFLIT_RESOLVED", "All set!"},
                                         {"NATIVE_POPUP_DATA_ERROR", "Online save failed."},
                                         {"NATIVE_POPUP_BUTTON_CONTINUE", "Continue"}}))
                .value());
    }
    void TearDown() override
    {
        // The catalogue belongs to the whole program and not to this object; left in place, it
        // would give these texts to the tests that follow.
        platform::text::Translations::clear();
        ApplicationFixture::TearDown();
    }
};

TEST_F(CmdCloudSaveNoticeTest, ThreeNoticesOpenTheirInformationPopupAndThreeChangeNothing)
{
    // Shared start of the expected lines, in the order the listener writes them: event, view and
    // layer. A row adds the title, message, button and callback state, as in "Good to know | All
    // set! | Continue | no callback".
    const char* warning = "UIEvent.CMD_BUILD_WARNING ViewWarning popupHigh | ";
    struct Case {
        const char* type;
        Lines heard;
    };
    // The error notice differs from the other two in its title as well as its message. An empty
    // list means that no pop-up may be requested.
    const std::vector<Case> cases = {
        {EventCloudSave::CMD_DATA_UPDATED,
         {std::string(warning) + "Good to know | Updated from the cloud. | Continue | no callback"}},
        {EventCloudSave::CMD_CONFLICT_RESOLVED, {std::string(warning) + "Good to know | All set! | Continue | no callback"}},
        {EventCloudSave::CMD_ERROR, {std::string(warning) + "Uh-oh! | Online save failed. | Continue | no callback"}},
        {EventCloudSave::CMD_DATA_INITILIZED, {}},
        {EventCloudSave::CMD_DATA_SENT, {}},
        {EventCloudSave::CMD_DATA_SYNCHRONISED, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Without this, the lines of earlier rows would still be there, and the silent rows at the
        // end would fail.
        heard.clear();
        // Touch starts switched on, so a command that locked it, as the one for the sponsor pop-up
        // does, would be caught below.
        stage->setTouchable(true);
        // The synchroniser sends its save record along; the notices ignore it.
        EventCloudSave notice(c.type, nullptr, std::make_shared<SaveModel>());
        bus->dispatchEvent(notice);
        // Compares the full list, so a second pop-up for the same notice fails as well.
        EXPECT_EQ(heard, c.heard);
        EXPECT_TRUE(touchable()) << "a notice leaves touch alone";
    }
}

} // namespace
} // namespace bramble::test
