#include "managers/dialogs/Dialog.hpp"

#include "game/managers/dialogs/FakeNativeDialog.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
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
        Dialog::getInstance().show("Title", "Message", "Retry", [&] { ran = true; }, "Cancel", [&] { ran = true; });
        Dialog::getInstance().hide();
        if (fake) {
            EXPECT_TRUE(fake->alerts.empty());
            EXPECT_EQ(fake->disposed, 0);
        }
        EXPECT_FALSE(ran);
    }
}

TEST_F(DialogTest, AlertsPlaceTheSecondButtonFirstAndRunTheCallbackOfThePressedPlace)
{
    struct Case {
        const char* name;
        bool button2;
        bool callback2;
        const char* index;
        std::vector<std::string> buttons;
        bool cancelable;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases{
        {"retry of two", true, true, "1", {"Cancel", "Retry"}, true, {"retry"}},
        {"cancel of two", true, true, "0", {"Cancel", "Retry"}, true, {"cancel"}},
        // The second place holds Retry then, so the alert stays cancelable.
        {"two without cancel callback", true, false, "0", {"Cancel", "Retry"}, true, {}},
        {"one button", false, false, "0", {"Retry"}, false, {"retry"}},
        {"one button, dismissed", false, true, "1", {"Retry"}, true, {"cancel"}},
        {"one button, unknown index", false, true, "2", {"Retry"}, true, {}},
    };
    auto fake = FakeNativeDialog::install();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> heard;
        Dialog::getInstance().show("No network", "Try again?", "Retry", [&] { heard.push_back("retry"); },
                                   c.button2 ? "Cancel" : "",
                                   c.callback2 ? Dialog::Callback([&] { heard.push_back("cancel"); })
                                               : Dialog::Callback());
        const auto& alert = fake->alerts.back();
        EXPECT_EQ(alert.theme, Dialog::THEME);
        EXPECT_EQ(alert.title, "No network");
        EXPECT_EQ(alert.message, "Try again?");
        EXPECT_EQ(alert.buttons, c.buttons);
        EXPECT_EQ(alert.cancelable, c.cancelable);
        fake->answer(c.index);
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(DialogTest, AChoiceAnswersThePlaceOfThePressedChoiceAndAnyOtherPlaceCancels)
{
    auto fake = FakeNativeDialog::install();
    for (const auto& [index, heard] : std::vector<std::pair<std::string, std::string>>{
             {"0", "chose 0"}, {"2", "chose 2"}, {"3", "cancel"}, {"4", "cancel"}, {"", "cancel"}, {"x1", "cancel"},
             {"99999999999999999999", "cancel"}}) {
        SCOPED_TRACE(index);
        std::vector<std::string> calls;
        Dialog::getInstance().showChoice(
            "Test login", "Who?", {"Ada", "Ben", "Cy"},
            [&](std::size_t place) { calls.push_back("chose " + std::to_string(place)); }, "Cancel",
            [&] { calls.push_back("cancel"); });
        const auto& alert = fake->alerts.back();
        EXPECT_EQ(alert.buttons, (std::vector<std::string>{"Ada", "Ben", "Cy", "Cancel"}));
        EXPECT_FALSE(alert.cancelable) << "Cancel is the way out";
        fake->answer(index);
        EXPECT_EQ(calls, std::vector<std::string>{heard});
        // Once only.
        fake->answer("0");
        EXPECT_EQ(calls.size(), 1u);
    }
    // An ordinary alert after a choice keeps its own places.
    std::vector<std::string> calls;
    Dialog::getInstance().show("No network", "Try again?", "Retry", [&] { calls.push_back("retry"); }, "Cancel",
                               [&] { calls.push_back("cancel"); });
    fake->answer("1");
    EXPECT_EQ(calls, std::vector<std::string>{"retry"});
}

TEST_F(DialogTest, HideClosesTheAlertWithoutACallbackAndDoesNothingWhenIdle)
{
    auto fake = FakeNativeDialog::install();
    Dialog::getInstance().hide();
    EXPECT_EQ(fake->disposed, 0);
    bool ran = false;
    Dialog::getInstance().show("Title", "Message", "OK", [&] { ran = true; });
    Dialog::getInstance().hide();
    EXPECT_EQ(fake->disposed, 1);
    EXPECT_FALSE(fake->showing());
    // A late notice of the hidden alert runs nothing.
    fake->answer("0");
    EXPECT_FALSE(ran);
}

// Where native dialogs are missing the in-game dialog answers behind the same calls.
TEST_F(DialogTest, WithoutNativeDialogsTheInGameDialogStandsIn)
{
    FakeNativeDialog::uninstall();
    auto inGame = std::make_shared<FakeNativeDialog>();
    Dialog::setInGame(inGame);
    EXPECT_FALSE(Dialog::isInitialized());
    std::vector<std::string> heard;
    Dialog::getInstance().show("Title", "Message", "Retry", [&] { heard.push_back("retry"); }, "Cancel",
                               [&] { heard.push_back("cancel"); });
    ASSERT_EQ(inGame->alerts.size(), 1u);
    inGame->answer("1");
    Dialog::getInstance().showInput("Name", "Hint", "OK", [&](const std::string& text) { heard.push_back(text); });
    inGame->answer("0", "Shaun");
    EXPECT_EQ(heard, (std::vector<std::string>{"retry", "Shaun"}));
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

    // The same for an alert whose Retry shows the same prompt again.
    int retries = 0;
    std::function<void()> prompt = [&] {
        Dialog::getInstance().show("No network", "", "Retry", [&] {
            ++retries;
            if (retries < 2)
                prompt();
        }, "Cancel", [] {});
    };
    prompt();
    fake->answer("1");
    ASSERT_TRUE(fake->showing());
    fake->answer("1");
    EXPECT_EQ(retries, 2);
    EXPECT_FALSE(fake->showing());
}

} // namespace
} // namespace dialog_test
