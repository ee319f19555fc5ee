/*
 * Sends build requests for the pop-up that asks which of two saved games to keep, and checks its
 * texts, its buttons and the request each choice sends. A record with two summaries goes in with
 * the event; a press closes the pop-up, and after the slide an event names the side that was kept.
 * Both kinds of event end in one list, which shows what was sent and how often. Closing also drops
 * the atlas, so it must be registered again before the pop-up is opened another time.
 */
#include "controllers/commands/build/CmdBuildViewConflict.hpp"

#include "consts/FocusButtonList.hpp"
#include "controllers/commands/build/datas/DataBuilderConflict.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "controllers/events/EventUI.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/ViewConflict.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/mediators/MediatorConflict.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/ShellScreensFixture.hpp"
#include "game/views/components/WidgetFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell_test {
namespace {

using namespace bramble;

// The conflict pop-up wired as the game wires it over an atlas of its pictures, with the
// resolution requests heard.
class CmdBuildViewConflictTest : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        holdAtlas();
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(
                testing_support::moFile({{"CONFLICT_POPUP_TITLE", "Two saved games!"},
                                         {"CONFLICT_POPUP_DESCRIPTION", "Which one do you keep?"},
                                         {"CONFLICT_POPUP_SESSION1", "On this device"},
                                         {"CONFLICT_POPUP_SESSION2", "In the cloud"},
                                         {"CONFLICT_POPUP_BUTTON_CHOOSE", "Keep this one"}}))
                .value());
        context->mediatorMap().mapView<ViewConflict, MediatorConflict, IView>();
        ViewClass::define(ViewConflict::viewClass());
        context->commandMap().mapEvent<CmdBuildViewConflict, EventUI>(EventUI::CMD_BUILD_CONFLICT);
        // One listener serves both types, so a choice that sent the wrong request, or both, shows
        // up in the same list.
        for (const char* type : {EventCloudSave::CMD_RESOLVE_CONFLICT_LOCAL, EventCloudSave::CMD_RESOLVE_CONFLICT_REMOTE})
            context->eventDispatcher()->addEventListener(type, [this](platform::Event& event) {
                // The cast to a reference throws if another kind of event arrives under these
                // names, instead of reading it wrongly.
                auto& resolve = dynamic_cast<EventCloudSave&>(event);
                // The suffix appears if either record is set, so comparing with the bare type also
                // proves that the request carries none.
                heard.push_back(resolve.type() + (resolve.localData() || resolve.remoteData() ? " with records" : ""));
            });
    }
    void TearDown() override
    {
        GetVantelAssets::removeTextureAtlas(ViewConflict::TEXTURES[0]);
        ShellScreensFixture::TearDown();
    }

    // Kept apart from SetUp because a test that closes the pop-up and opens it again needs the
    // atlas a second time.
    static void holdAtlas()
    {
        widget_test::registerAtlas({{"conflictCard", 520, 390}, {"conflictDevice", 80, 96}, {"conflictCloud", 130, 96}},
                                   ViewConflict::TEXTURES[0]);
    }

    // As the conflict command asks for it, then the slide in.
    std::shared_ptr<ViewConflict> open()
    {
        auto record = std::make_shared<DataBuilderConflict>();
        record->dateLocal = "Date: 05/06/2025\nTime: 09h07m04s\nLevel: 3\nWon: 2";
        record->dateRemote = "Date: 01/01/2025\nTime: 00h00m00s\nLevel: 1\nWon: 0";
        EventUI event(EventUI::CMD_BUILD_CONFLICT, nullptr, ViewClass("ViewConflict"), record, "popupHigh");
        context->dispatch(event);
        // Longer than the 0.3 s slide, so the pop-up returned stands at its final place, while
        // touch is still locked.
        runtime.advance(0.4);
        return popup();
    }

    std::shared_ptr<ViewConflict> popup() const { return livePopup<ViewConflict>(); }
    void press(ViewConflict& shown, const UIButton& button) { pressAtHalfSize(shown, button); }

    Names heard;
};

TEST_F(CmdBuildViewConflictTest, ShowsBothSummariesOnTheTopLayerWithAChoiceButtonUnderEach)
{
    // Switches touch on first, so that finding it off after open() can only come from the build.
    stage->setTouchable(true);
    auto shown = open();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parent(), stack()->getLayer("popupHigh").get());
    EXPECT_FALSE(stage->touchable()) << "touch comes back a second after the show request";
    // Together with the 0.4 s in open() this makes 1.1 s, just past the second of the lock.
    runtime.advance(0.7);
    EXPECT_TRUE(stage->touchable());

    EXPECT_EQ(shown->title(), "Two saved games!");
    EXPECT_EQ(text(*shown, "txtTitle"), "Which one do you keep?");
    // Each summary is the translated heading, a line break and then the record's text as it was
    // given, its own line breaks included.
    EXPECT_EQ(text(*shown, "txtSave1"), "On this device\nDate: 05/06/2025\nTime: 09h07m04s\nLevel: 3\nWon: 2");
    EXPECT_EQ(text(*shown, "txtSave2"), "In the cloud\nDate: 01/01/2025\nTime: 00h00m00s\nLevel: 1\nWon: 0");
    // The close button does exist; it is hidden, so the two choices are the only controls the
    // player sees.
    ASSERT_NE(shown->btnClose(), nullptr);
    EXPECT_FALSE(shown->btnClose()->visible()) << "no way out but a choice";

    for (const auto& button : {shown->localButton(), shown->remoteButton()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->layoutName(), "btnGreen");
        EXPECT_EQ(button->label(), "Keep this one");
    }
    // The local choice on the left, both on one row inside the frame.
    const auto left = shown->localButton()->content()->getBounds(shown.get());
    const auto right = shown->remoteButton()->content()->getBounds(shown.get());
    // The right edge of the left button may touch the other button but not overlap it.
    EXPECT_LE(left.x + left.width, right.x);
    EXPECT_DOUBLE_EQ(left.y, right.y);
    EXPECT_LE(right.x + right.width, shown->backgroundW());
    EXPECT_LE(right.y + right.height, shown->backgroundH());

    EXPECT_EQ(shown->getFocusButton(FocusButtonList::CONFLICT_LOCAL), shown->localButton());
    EXPECT_EQ(shown->getFocusButton(FocusButtonList::CONFLICT_REMOTE), shown->remoteButton());
    // A focus name that belongs to another kind of pop-up gives null and not one of the two
    // choices.
    EXPECT_EQ(shown->getFocusButton(FocusButtonList::DIALOG_BUTTON_1), nullptr);
    EXPECT_TRUE(heard.empty());
}

TEST_F(CmdBuildViewConflictTest, AChoiceClosesThePopupAndSendsItsRequestJustAfterTheSlide)
{
    struct Case {
        bool left;
        const char* request;
    };
    for (const Case& c : {Case{true, "EventCloudSave.CMD_RESOLVE_CONFLICT_LOCAL"},
                          Case{false, "EventCloudSave.CMD_RESOLVE_CONFLICT_REMOTE"}}) {
        SCOPED_TRACE(c.request);
        heard.clear();
        auto shown = open();
        ASSERT_NE(shown, nullptr);
        // Lets the rest of the locked second pass, since a press before that would have no effect.
        runtime.advance(1);
        const auto chosen = c.left ? shown->localButton() : shown->remoteButton();
        const auto other = c.left ? shown->remoteButton() : shown->localButton();
        // The choice counts at the release; a second tap during the slide changes nothing.
        press(*shown, *chosen);
        // Pressing the other button while the pop-up slides out would add a second request if the
        // first choice did not settle the matter.
        press(*shown, *other);
        // The buttons can no longer be found for focus as soon as the choice is made, before the
        // pop-up has left the stack.
        EXPECT_EQ(shown->getFocusButton(FocusButtonList::CONFLICT_LOCAL), nullptr);
        // The touch frames take no time here; frames then come every 1/30 s: the ninth ends the
        // 0.3 s slide, the tenth is the first past 0.32 s.
        runtime.advance(9.0 / 30);
        EXPECT_TRUE(heard.empty());
        runtime.advance(1.0 / 30);
        EXPECT_EQ(popup(), nullptr) << "removed at the end of its slide";
        EXPECT_EQ(heard, Names{c.request}) << "the request carries no save records";
        EXPECT_FALSE(GetVantelAssets::existTextureAtlas(ViewConflict::TEXTURES[0])) << "its atlas goes with it";
        // One more second gives a late request from the second tap time to appear; the count must
        // stay at one.
        runtime.advance(1);
        EXPECT_EQ(heard.size(), 1u);
        // The pop-up took the atlas with it, so the next round would otherwise start without its
        // pictures.
        holdAtlas();
    }
}

// Without its record it still shows and can be answered; the summaries stay empty.
TEST_F(CmdBuildViewConflictTest, ARequestWithoutARecordShowsEmptySummaries)
{
    EventUI event(EventUI::CMD_BUILD_CONFLICT, nullptr, ViewClass("ViewConflict"), nullptr, "popupHigh");
    context->dispatch(event);
    // Covers both the slide in and the second of locked touch, so the press below counts.
    runtime.advance(1.4);
    auto shown = popup();
    ASSERT_NE(shown, nullptr);
    // Without a record even the translated heading is left out, so the field is empty and not "On
    // this device" alone.
    EXPECT_EQ(text(*shown, "txtSave1"), "");
    press(*shown, *shown->remoteButton());
    runtime.advance(0.4);
    EXPECT_EQ(heard, Names{"EventCloudSave.CMD_RESOLVE_CONFLICT_REMOTE"});
}

} // namespace
} // namespace shell_test
