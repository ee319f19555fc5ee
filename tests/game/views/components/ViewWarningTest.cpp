/*
 * Checks the warning pop-up's texts, its optional button, and which callback runs for each way of
 * closing it. record() supplies callbacks that write to the log ran, and open() shows the pop-up
 * with a listener that writes the signals to the same log and removes the pop-up. Because both
 * share one list, its order shows that the close signal and the removal come before the callback.
 * Closing runs on the runtime's clock, so the tests have to advance it before they read the log.
 */
#include "views/components/ViewWarning.hpp"

#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::DataBuilderWarning;
using bramble::ViewWarning;
using Names = std::vector<std::string>;

class ViewWarningTest : public WidgetFixture {
protected:
    // Drops the catalogue that a test may have installed, so that its texts do not reach the next
    // test.
    void TearDown() override
    {
        platform::text::Translations::clear();
        WidgetFixture::TearDown();
    }

    // A record whose callbacks note their runs; "" leaves the button out.
    std::shared_ptr<DataBuilderWarning> record(std::string button1 = "Continue")
    {
        auto warning = std::make_shared<DataBuilderWarning>();
        warning->title = "Information";
        warning->message = "Your game was updated.";
        warning->button1 = std::move(button1);
        warning->button2 = "Cancel";
        // The callbacks hold the fixture's address, so the record must not be run after the test
        // has ended.
        warning->callback1 = [this] { ran.push_back("callback1"); };
        warning->callback2 = [this] { ran.push_back("callback2"); };
        return warning;
    }

    // Registered, updated and shown as the stack does; removed on its close signal as its
    // mediator has it removed, so the callbacks run after the pop-up is gone.
    std::shared_ptr<ViewWarning> open(std::shared_ptr<DataBuilderWarning> warning)
    {
        auto popup = std::make_shared<ViewWarning>();
        stage->addChild(popup);
        popup->registerView();
        popup->update(std::move(warning));
        popup->show();
        // The listener is kept by the pop-up itself; a shared pointer in it would make the pop-up
        // own itself and never be freed.
        std::weak_ptr<ViewWarning> weak = popup;
        popup->addSignal([this, weak](const std::string& type, const std::any&) {
            // Logged before the removal, so that the signal stands ahead of whatever the removal
            // brings about.
            ran.push_back(type);
            // The locked pointer also keeps the pop-up alive until its own remove() has returned.
            if (auto self = weak.lock())
                self->remove();
        });
        runtime.advance(0.35);
        return popup;
    }

    void tapButton(const ViewWarning& popup)
    {
        // The 360 x 140 button centred on the frame, 20 units above its bottom edge.
        tap(popup.x() + 600, popup.y() + 820 - 70 - 20);
    }
    // The middle of the 120 x 120 close button, whose corner is at (1110, -30) on the frame: the
    // point is (1170, 30).
    void tapClose(const ViewWarning& popup) { tap(popup.x() + 1110 + 60, popup.y() - 30 + 60); }

    // Signals and callbacks in the order they came.
    Names ran;
};

TEST_F(ViewWarningTest, ShowsTheTextsAndAGreenButtonAtTheFrameFoot)
{
    platform::text::Translations::install(
        platform::text::MoCatalogue::parse(testing_support::moFile({{"NATIVE_POPUP_TITLE_ERROR", "Error"}})).value());
    // The same key goes into the title and the button, to show that one is looked up and the other
    // is not.
    auto warning = record("NATIVE_POPUP_TITLE_ERROR");
    // A key is translated; a text that is not one comes back as it is.
    warning->title = "NATIVE_POPUP_TITLE_ERROR";
    auto popup = open(warning);
    EXPECT_EQ(popup->title(), "Error");
    // resolveUI() gives a general display object; the cast yields null if "text" is missing or is
    // no text field.
    auto text = std::dynamic_pointer_cast<platform::display::TextField>(popup->resolveUI("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Your game was updated.");

    ASSERT_NE(popup->button(), nullptr);
    EXPECT_EQ(popup->button()->layoutName(), "btnGreen");
    EXPECT_EQ(popup->button()->label(), "NATIVE_POPUP_TITLE_ERROR") << "the button's text is not looked up";
    EXPECT_DOUBLE_EQ(popup->button()->x(), 600);
    EXPECT_DOUBLE_EQ(popup->button()->y(), 820 - 70 - 20);
    EXPECT_TRUE(ran.empty());
}

TEST_F(ViewWarningTest, EachWayOfClosingRunsItsOwnCallbackOnceAfterTheSlide)
{
    struct Case {
        const char* name;
        bool withButton;
        bool byButton;
        const char* callback;
    };
    // The last case has no button at all, so closing must also work when button() is null.
    const std::vector<Case> cases{
        {"its button", true, true, "callback1"},
        {"the close button", true, false, "callback2"},
        {"the close button of a pop-up without a button", false, false, "callback2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the log of the case before has to go.
        ran.clear();
        auto popup = open(record(c.withButton ? "Continue" : ""));
        EXPECT_EQ(popup->button() != nullptr, c.withButton);
        if (c.byButton)
            tapButton(*popup);
        else
            tapClose(*popup);
        EXPECT_FALSE(popup->touchable());
        // The press counts at the release: the slide ends 0.3 s later, the callback 0.32 s.
        runtime.advance(0.25);
        // At 0.25 s the slide is still under way, so neither the signal nor the callback may be
        // there.
        EXPECT_TRUE(ran.empty());
        // Now 0.35 s in all, past both the end of the slide at 0.3 s and the callback at 0.32 s.
        runtime.advance(0.1);
        EXPECT_EQ(ran, (Names{"PopupView.CLICK_CLOSE", c.callback})) << "the callback runs after the removal";
        // The local pointer keeps the object readable after its removal.
        EXPECT_TRUE(popup->destroyed());
        runtime.advance(1);
        EXPECT_EQ(ran.size(), 2u) << "exactly one callback, once";
    }
}

TEST_F(ViewWarningTest, ARecordWithoutCallbacksClosesQuietly)
{
    // Both callbacks stay unset, so closing has to pass over them and the log may hold nothing but
    // the close signal.
    auto warning = std::make_shared<DataBuilderWarning>();
    warning->button1 = "OK";
    auto popup = open(warning);
    tapButton(*popup);
    runtime.advance(1);
    EXPECT_EQ(ran, Names{"PopupView.CLICK_CLOSE"});
    EXPECT_EQ(popup->record(), nullptr) << "removal forgets the record";
}

} // namespace
} // namespace widget_test
