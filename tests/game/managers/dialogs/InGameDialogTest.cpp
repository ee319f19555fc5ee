/*
 * Drives the in-game dialog service and watches it only through the event bus. The fixture listens
 * for show and hide events, checks that each one is for the dialog view on the high pop-up layer,
 * and keeps the data record that a show event carries. A test plays the player by calling answer
 * on that record, and the index and text come back through the callback that was handed to the
 * service. One test looks at the stage's touch switch instead.
 */
#include "managers/dialogs/InGameDialog.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/CmdVantelBase.hpp"
#include "controllers/commands/build/datas/DataBuilderDialog.hpp"
#include "controllers/events/EventUI.hpp"
#include "views/components/ViewDialog.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dialog_test {
namespace {

using bramble::DataBuilderDialog;
using bramble::EventUI;
using bramble::InGameDialog;
using Names = std::vector<std::string>;

class InGameDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        service.setEventDispatcher(bus);
        for (const char* type : {EventUI::SHOW, EventUI::HIDE})
            bus->addEventListener(type, platform::EventListener([this](platform::Event& event) {
                auto* ui = dynamic_cast<EventUI*>(&event);
                ASSERT_NE(ui, nullptr);
                EXPECT_EQ(ui->clazz(), bramble::ViewDialog::viewClass());
                EXPECT_EQ(ui->layer(), bramble::LayersList::POPUP_HIGH);
                heard.push_back(ui->type());
                // A hide event leaves the last record in place, so a test can still answer a
                // pop-up after it was taken down.
                if (ui->type() == EventUI::SHOW)
                    shown = std::dynamic_pointer_cast<DataBuilderDialog>(ui->dataBuilder());
            }));
    }

    // Joins index and text with a colon, so button 0 with "Dolly" is noted as "0:Dolly" and a
    // button without text as "1:".
    platform::device::NativeDialogExtension::Closed note()
    {
        return [this](const std::string& index, const std::string& text) { answers.push_back(index + ":" + text); };
    }

    std::shared_ptr<platform::EventDispatcher> bus = std::make_shared<platform::EventDispatcher>();
    InGameDialog service;
    std::shared_ptr<DataBuilderDialog> shown;
    Names heard;
    Names answers;
};

TEST_F(InGameDialogTest, ShowsTheAlertAndTheInputOnTheTopLayerWithTheCallersFirstButtonGreen)
{
    service.showAlert({4, "No network", "Try again?", {"Cancel", "Retry"}, true}, note());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "No network");
    EXPECT_EQ(shown->message, "Try again?");
    EXPECT_FALSE(shown->input);
    EXPECT_EQ(shown->buttons, (Names{"Cancel", "Retry"}));
    // The primary button is an index into the caller's list: 1 picks "Retry" here, and 0 picks
    // "Continue" in the input below.
    EXPECT_EQ(shown->primary, 1u);
    EXPECT_TRUE(shown->cancelable);
    shown->answer("1", "");
    EXPECT_FALSE(service.showing());

    service.showTextInput({4, "Name", "name", "Its name", {"Continue", "Cancel"}, false}, note());
    EXPECT_TRUE(shown->input);
    EXPECT_EQ(shown->prompt, "Its name");
    EXPECT_EQ(shown->primary, 0u);
    EXPECT_FALSE(shown->cancelable);
    shown->answer("0", "Dolly");
    EXPECT_EQ(answers, (Names{"1:", "0:Dolly"}));
    // Two shows and no hide: answering a pop-up sends no hide event from the service.
    EXPECT_EQ(heard, (Names{EventUI::SHOW, EventUI::SHOW}));
}

// A prompt raised while a command holds the touch lock (the shop's cloud authentication) can
// still be answered, as a native dialog can.
TEST_F(InGameDialogTest, APromptShownWhileTouchIsLockedTakesTouch)
{
    auto stage = platform::display::Stage::create(800, 600);
    platform::display::Stage::setCurrent(stage.get());
    bramble::CmdVantelBase::deactivateTouchable();
    // Proves that the lock took hold; without it the check after showAlert would also pass on a
    // stage that was never locked.
    ASSERT_FALSE(stage->touchable());
    service.showAlert({4, "No network", "Try again?", {"Retry", "Cancel"}, true}, note());
    EXPECT_TRUE(stage->touchable());
    // The current stage is set by bare pointer and this one is a local, so it is cleared before
    // the stage goes.
    platform::display::Stage::setCurrent(nullptr);
}

// Disposing takes a shown pop-up down once, and what it answers later is dropped.
TEST_F(InGameDialogTest, DisposeHidesOnlyAShownPopUpAndDropsItsLateAnswer)
{
    service.dispose();
    EXPECT_TRUE(heard.empty());
    service.showAlert({4, "Title", "Message", {"OK"}, false}, note());
    // The next alert overwrites the fixture's record, so the first one is kept here to be answered
    // late.
    auto first = shown;
    service.dispose();
    service.dispose();
    first->answer("0", "");
    // An answered pop-up is already closing itself: nothing to hide.
    service.showAlert({4, "Title", "Message", {"OK"}, false}, note());
    shown->answer("0", "");
    service.dispose();
    EXPECT_EQ(heard, (Names{EventUI::SHOW, EventUI::HIDE, EventUI::SHOW}));
    // Only the second alert's answer arrives; the first came after its dispose.
    EXPECT_EQ(answers, Names{"0:"});
}

} // namespace
} // namespace dialog_test
