#include "managers/dialogs/Dialog.hpp"

#include "game/managers/dialogs/FakeNativeDialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialog_test {
namespace {

using bramble::Dialog;

class DialogTest : public ::testing::Test {
protected:
    void TearDown() override { FakeNativeDialog::uninstall(); }
};

TEST_F(DialogTest, WithoutNativeDialogsEveryCallDoesNothing)
{
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        std::shared_ptr<FakeNativeDialog> fake;
        if (installed) {
            fake = FakeNativeDialog::install();
            fake->supported = false;
        } else {
            FakeNativeDialog::uninstall();
        }
        Dialog::reset();
        EXPECT_FALSE(Dialog::isInitialized());
        bool ran = false;
        Dialog::getInstance().showInput(
            "Title", "Hint", "OK", [&](const std::string&) { ran = true; }, "Cancel", [&] { ran = true; });
        if (fake) {
            EXPECT_TRUE(fake->shown.empty());
        }
        EXPECT_FALSE(ran);
    }
}

TEST_F(DialogTest, TheTextInputHandsTheTextToTheFirstButtonAndRunsTheSecondsCallback)
{
    auto fake = FakeNativeDialog::install();
    ASSERT_TRUE(Dialog::isInitialized());
    std::vector<std::string> heard;
    const auto show = [&](bool cancel) {
        Dialog::getInstance().showInput(
            "Name your lamb", "Its name", "Continue",
            [&](const std::string& text) { heard.push_back("ok " + text); }, "Cancel",
            cancel ? Dialog::OnCancel([&] { heard.push_back("cancel"); }) : Dialog::OnCancel());
    };
    show(true);
    ASSERT_EQ(fake->shown.size(), 1u);
    const auto& input = fake->shown.back();
    EXPECT_EQ(input.theme, Dialog::THEME);
    EXPECT_EQ(input.title, "Name your lamb");
    EXPECT_EQ(input.fieldName, "name");
    EXPECT_EQ(input.prompt, "Its name");
    EXPECT_EQ(input.buttons, (std::vector<std::string>{"Continue", "Cancel"}));
    EXPECT_TRUE(input.cancelable);
    fake->answer("0", "Bo Peep");
    show(true);
    fake->answer("1");
    // Without a second callback the dialog cannot be dismissed and its second button runs nothing.
    show(false);
    EXPECT_FALSE(fake->shown.back().cancelable);
    fake->answer("1");
    show(true);
    fake->answer("2");
    EXPECT_EQ(heard, (std::vector<std::string>{"ok Bo Peep", "cancel"}));
    EXPECT_EQ(fake->disposed, 4);
}

// The dialog is released before the callback runs, so a callback may show the next one.
TEST_F(DialogTest, ACallbackThatShowsAnotherDialogLeavesItUpWithItsOwnCallbacks)
{
    auto fake = FakeNativeDialog::install();
    std::vector<std::string> heard;
    Dialog::getInstance().showInput("First", "", "OK", [&](const std::string&) {
        Dialog::getInstance().showInput("Second", "", "OK",
                                        [&](const std::string& text) { heard.push_back("second " + text); });
    });
    fake->answer("0");
    ASSERT_TRUE(fake->showing());
    EXPECT_EQ(fake->shown.back().title, "Second");
    fake->answer("0", "done");
    EXPECT_EQ(heard, std::vector<std::string>{"second done"});
}

} // namespace
} // namespace dialog_test
