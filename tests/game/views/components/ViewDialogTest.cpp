/*
 * Drives the in-game dialog through its buttons, its close call and the keyboard, and checks which
 * answer the record's callback gets. `record` describes a dialog, the fixture's `open` shows it,
 * and every answer is stored in `answers` as the button's place from 0, a colon and the typed
 * text. The answer comes after the closing slide, so the tests move the clock on between pressing
 * and checking.
 */
#include "views/components/ViewDialog.hpp"

#include "controllers/commands/build/datas/DataBuilderDialog.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/TextField.hpp"

#include "game/views/components/ViewDialogFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::DataBuilderDialog;
using bramble::ViewDialog;
using platform::display::KeyboardEvent;
using Names = std::vector<std::string>;

class ViewDialogTest : public ViewDialogFixture {
protected:
    // The callback writes into this fixture, so the dialog has to be finished with before the test
    // object goes. `primary` is left at the record's own default unless a test sets it.
    std::shared_ptr<DataBuilderDialog> record(Names buttons, bool input = false, bool cancelable = true)
    {
        auto dialog = std::make_shared<DataBuilderDialog>();
        dialog->title = "No network";
        dialog->message = "Try again?";
        dialog->prompt = "Its name";
        dialog->input = input;
        dialog->buttons = std::move(buttons);
        dialog->cancelable = cancelable;
        dialog->answer = [this](const std::string& index, const std::string& text) {
            answers.push_back(index + ":" + text);
        };
        return dialog;
    }

    // Each character is one key-down event sent straight to the stage, with no frame run in
    // between. The step through `unsigned char` keeps a character above 127 from turning into a
    // huge code where `char` is signed.
    void type(const std::string& keys)
    {
        for (char c : keys) {
            const auto code = static_cast<std::uint32_t>(static_cast<unsigned char>(c));
            KeyboardEvent key(KeyboardEvent::KEY_DOWN, code, KeyboardEvent::keyCodeOf(code));
            stage->dispatchEvent(key);
        }
    }
    void erase()
    {
        KeyboardEvent key(KeyboardEvent::KEY_DOWN, KeyboardEvent::BACKSPACE, KeyboardEvent::BACKSPACE);
        stage->dispatchEvent(key);
    }
    std::string field(ViewDialog& popup, const char* name)
    {
        auto text = std::dynamic_pointer_cast<platform::display::TextField>(popup.resolveUI(name));
        return text ? text->text() : "<none>";
    }

    Names answers;
};

TEST_F(ViewDialogTest, EachShownButtonAnswersItsPlaceOnceAfterTheClosingSlide)
{
    struct Case {
        Names buttons;
        const char* id;
        const char* answer;
    };
    for (const Case& c : std::vector<Case>{{{"Cancel", "Retry"}, "dialog_button_1", "0:"},
                                           {{"Cancel", "Retry"}, "dialog_button_2", "1:"},
                                           {{"OK"}, "dialog_button_1", "0:"}}) {
        SCOPED_TRACE(c.id);
        answers.clear();
        auto dialog = record(c.buttons);
        // The primary place counts from 0, so the last button is primary: place 1 of two buttons,
        // place 0 of a single one. That is why a lone button is expected green and the first of
        // two blue.
        dialog->primary = c.buttons.size() - 1;
        auto popup = open(dialog);
        EXPECT_EQ(popup->title(), "No network");
        EXPECT_EQ(field(*popup, ViewDialog::MESSAGE_FIELD), "Try again?");
        ASSERT_EQ(popup->buttons().size(), c.buttons.size());
        EXPECT_EQ(popup->getFocusButton("dialog_button_2") != nullptr, c.buttons.size() == 2);
        EXPECT_EQ(popup->buttons().back()->layoutName(), bramble::UIBigButton::BTN_GREEN) << "the primary place";
        EXPECT_EQ(popup->buttons().front()->layoutName(),
                  c.buttons.size() == 2 ? bramble::UIBigButton::BTN_BLUE : bramble::UIBigButton::BTN_GREEN);
        pressButton(*popup, c.id);
        EXPECT_TRUE(answers.empty()) << "answered before the slide was over";
        // A second press on the closing pop-up answers nothing more.
        EXPECT_EQ(popup->getFocusButton(c.id), nullptr);
        // Closing by hand while the pressed button's closing is under way must not add the close
        // answer. The comparison with a one-entry list below would catch a second answer.
        popup->close();
        runtime.advance(0.4);
        EXPECT_EQ(answers, Names{c.answer});
    }
}

TEST_F(ViewDialogTest, ClosingACancelableDialogAnswersTheSecondPlace)
{
    auto popup = open(record({"Cancel", "Retry"}));
    ASSERT_TRUE(popup->btnClose());
    EXPECT_TRUE(popup->btnClose()->visible());
    popup->close();
    runtime.advance(0.4);
    // Closing without a button counts as the second place, so the answer is "1:" although no
    // button was pressed.
    EXPECT_EQ(answers, Names{"1:"});

    auto fixed = open(record({"OK"}, false, false));
    EXPECT_FALSE(fixed->btnClose()->visible());
}

TEST_F(ViewDialogTest, TheInputTakesTypedLettersAndHandsThemToTheFirstButton)
{
    auto popup = open(record({"Continue", "Cancel"}, true));
    EXPECT_EQ(field(*popup, ViewDialog::INPUT_FIELD), "Its name") << "the hint while empty";
    // With an input the message field stays empty, even though the record carries both a message
    // and a prompt.
    EXPECT_EQ(field(*popup, ViewDialog::MESSAGE_FIELD), "");
    type("Bo Peepx");
    erase();
    // Eight characters were typed and one erased: "Bo Peepx" becomes "Bo Peep". The hint is gone
    // as soon as there is text.
    EXPECT_EQ(field(*popup, ViewDialog::INPUT_FIELD), "Bo Peep");
    EXPECT_EQ(popup->text(), "Bo Peep");
    pressButton(*popup, "dialog_button_1");
    // Keys after the press change nothing.
    type("zz");
    runtime.advance(0.4);
    // The text is fixed by the press, not by the end of the slide: "zz" arrived in between and is
    // not in the answer.
    EXPECT_EQ(answers, Names{"0:Bo Peep"});
}

TEST_F(ViewDialogTest, TheInputStopsAtItsLengthAndEraseIsSafeWhenEmpty)
{
    auto popup = open(record({"OK"}, true));
    // Erasing before anything is typed must leave the text empty and the input usable, which the
    // typing after it shows.
    erase();
    // Five letters more than the limit are sent; the extra ones are dropped and the first ones
    // stay.
    type(std::string(ViewDialog::MAX_INPUT_LENGTH + 5, 'a'));
    EXPECT_EQ(popup->text(), std::string(ViewDialog::MAX_INPUT_LENGTH, 'a'));
}

TEST_F(ViewDialogTest, WithoutARecordThePopUpStaysEmptyAndHandsOutNoButton)
{
    // A null record still goes through the same opening steps, update included, so the pop-up has
    // to cope with having nothing to lay out.
    auto popup = open(nullptr);
    EXPECT_EQ(popup->getFocusButton("dialog_button_1"), nullptr);
    EXPECT_TRUE(popup->buttons().empty());
}

TEST_F(ViewDialogTest, AChoiceLaysItsButtonsInRowsUnderTheMessageAndEachAnswersItsPlace)
{
    struct Case {
        std::size_t count;
        std::size_t shown;
        std::size_t rows;
    };
    // The last case asks for more than fits: of 8 labels 6 are shown, in two rows, and the other
    // two get no button.
    for (const Case& c : std::vector<Case>{{3, 3, 1}, {5, 5, 2}, {6, 6, 2}, {8, 6, 2}}) {
        SCOPED_TRACE(c.count);
        answers.clear();
        Names buttons;
        for (std::size_t i = 0; i < c.count; ++i)
            buttons.push_back("P" + std::to_string(i + 1));
        auto choice = record(buttons, false, false);
        // One past the last place matches no button, so all of them are expected in blue.
        choice->primary = buttons.size();
        auto popup = open(choice);
        ASSERT_EQ(popup->buttons().size(), c.shown);

        // In the pop-up's own units, where the frame starts at 0, 0.
        const double width = popup->backgroundW();
        const double height = popup->backgroundH();
        const auto message = popup->resolveUI(ViewDialog::MESSAGE_FIELD)->getBounds(popup.get());
        std::vector<platform::display::Rectangle> placed;
        std::vector<double> tops;
        for (const auto& button : popup->buttons()) {
            const auto bounds = button->content()->getBounds(popup.get());
            EXPECT_GE(bounds.x, 0);
            EXPECT_LE(bounds.x + bounds.width, width);
            EXPECT_GE(bounds.y, message.y + message.height) << "over the message";
            EXPECT_LE(bounds.y + bounds.height, height);
            // Two rectangles overlap when each starts before the other ends, on both axes. The
            // comparisons are strict, so buttons that merely touch pass.
            for (const auto& other : placed)
                EXPECT_FALSE(bounds.x < other.x + other.width && other.x < bounds.x + bounds.width &&
                             bounds.y < other.y + other.height && other.y < bounds.y + bounds.height)
                    << "buttons overlap";
            placed.push_back(bounds);
            // Distinct tops are counted as rows. They are compared exactly, so the buttons of one
            // row must have the very same y.
            if (std::find(tops.begin(), tops.end(), bounds.y) == tops.end())
                tops.push_back(bounds.y);
            EXPECT_EQ(button->layoutName(), bramble::UIBigButton::BTN_BLUE) << "no place is the primary";
        }
        EXPECT_EQ(tops.size(), c.rows);
        EXPECT_EQ(popup->getFocusButton("dialog_button_" + std::to_string(c.shown + 1)), nullptr);

        // Ids count from 1 and answers from 0: with 6 shown, "dialog_button_6" answers "5:" and
        // "dialog_button_7" does not exist.
        const std::string last = "dialog_button_" + std::to_string(c.shown);
        pressButton(*popup, last);
        runtime.advance(0.4);
        EXPECT_EQ(answers, Names{std::to_string(c.shown - 1) + ":"});
    }
}

} // namespace
} // namespace widget_test
