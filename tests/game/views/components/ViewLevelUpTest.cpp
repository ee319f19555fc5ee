/*
 * Opens the level-up pop-up with a SHOW event and checks its reward line, its icons and the share
 * request it leads to. The open helper puts a level and its rewards into a user, wraps that in the
 * build record, lets the entrance run and fetches the view from the stack. A press on the share
 * button ends in the CMD_SHARE listener, which appends the story to shared. The pop-up's atlas is
 * released whenever the pop-up is removed, so it has to be registered again before another opening
 * in the same test.
 */
#include "views/components/ViewLevelUp.hpp"

#include "controllers/commands/build/datas/DataBuilderLevelUp.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VOLevel.hpp"
#include "models/vos/VOSocial.hpp"
#include "models/vos/VOUser.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/mediators/MediatorLevelUp.hpp"
#include "platform/storage/Settings.hpp"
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

// The level-up pop-up shown on the stack as its build command shows it, its mediator mapped as
// the game maps it, and the share requests heard.
class ViewLevelUpTest : public ShellScreensFixture {
protected:
    // The base comes first because it provides the context used below. Atlases, texts, mediator
    // mapping and view class must all be in place before a SHOW event asks for the pop-up.
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        holdAtlas();
        // The icons are the base list's, which stays loaded.
        widget_test::registerAtlas({{"iconSoft", 96, 96}, {"iconHard", 96, 96}, {"iconTicket", 112, 80}}, "hud");
        // The level and title texts hold their mark twice on purpose: the expected results, such
        // as "Level 7, %level", then show that one occurrence is replaced and the second stays.
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(
                testing_support::moFile({{"GENERIC_LEVEL", "Level %level, %level"},
                                         {"OG_EXPLICIT_REACH_LEVEL_TITLE", "Level_Number reached: Level_Number"},
                                         {"OG_EXPLICIT_REACH_LEVEL_DESCRIPTION", "Faster lambs"}}))
                .value());
        platform::storage::Settings::overrideForTest("social.shareHost", "links.test");
        context->mediatorMap().mapView<ViewLevelUp, MediatorLevelUp, IView>();
        ViewClass::define(ViewLevelUp::viewClass());
        context->eventDispatcher()->addEventListener(EventSocial::CMD_SHARE, [this](platform::Event& event) {
            // The cast is to a reference, so an event of another type under this name would throw
            // std::bad_cast instead of being skipped.
            shared.push_back(dynamic_cast<EventSocial&>(event).social());
        });
    }
    void TearDown() override
    {
        // Tests that close the pop-up have already had this list released, so the name may be gone
        // when this runs.
        GetVantelAssets::removeTextureAtlas(ViewLevelUp::TEXTURES[0]);
        GetVantelAssets::removeTextureAtlas("hud");
        platform::storage::Settings::clearTestOverrides();
        ShellScreensFixture::TearDown();
    }

    // The pop-up's own list, which each removal releases.
    static void holdAtlas()
    {
        widget_test::registerAtlas({{"levelUpBadge", 320, 300}, {"levelUpRewards", 640, 320}},
                                   ViewLevelUp::TEXTURES[0]);
    }

    // Returns null when the stack does not hold the pop-up, hence the ASSERT_NE after each call.
    // The rewards are set on the level, while ownMaxTickets goes to the user.
    std::shared_ptr<ViewLevelUp> open(int level, int soft, int hard, int ownMaxTickets = 8)
    {
        auto user = std::make_shared<VOUser>();
        VOLevel reached;
        reached.setId(level);
        reached.setRewardSoft(soft);
        reached.setRewardHard(hard);
        user->setLevel(reached);
        user->setMaxTickets(ownMaxTickets);
        auto record = std::make_shared<DataBuilderLevelUp>();
        record->user = user;
        EventUI show(EventUI::SHOW, nullptr, ViewLevelUp::viewClass(), record, "popup", "RightToLeft");
        context->dispatch(show);
        // Lets the entrance slide end before the view is placed by hand below; a slide still
        // running could move it again.
        runtime.advance(0.4);
        auto popup = std::dynamic_pointer_cast<ViewLevelUp>(stack()->findView(ViewLevelUp::viewClass(), true));
        if (popup) {
            // The frame is larger than the 800 x 600 stage: drawn at half size in the corner.
            popup->setScaleX(0.5);
            popup->setScaleY(0.5);
            popup->setX(0);
            popup->setY(0);
        }
        return popup;
    }

    // A part that cannot be found counts as hidden. The reward table expects both icons visible in
    // some rows, so a missing icon still fails there.
    static bool visible(const ViewLevelUp& popup, const char* name)
    {
        auto part = popup.resolveUI(name);
        return part && part->visible();
    }

    std::vector<std::shared_ptr<VOSocial>> shared;
};

TEST_F(ViewLevelUpTest, ShowsTheLevelsOwnRewardWithItsIconAndTheConfiguredTickets)
{
    struct Case {
        const char* what;
        int soft;
        int hard;
        const char* money;
        bool bills;
    };
    // A hard reward above zero wins over the soft one: 120 soft with 50 hard shows "50" and the
    // bills. With both at 0 the soft side is taken, giving "0" and the other icon.
    const Case cases[] = {
        {"hard only", 0, 50, "50", true},
        {"soft only", 120, 0, "120", false},
        {"both: the hard one alone", 120, 50, "50", true},
        {"neither: the soft 0", 0, 0, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player's own cap is not what the pop-up shows.
        auto popup = open(7, c.soft, c.hard, 3);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(*popup, "txtLevel"), "Level 7, %level") << "the first mark only";
        EXPECT_EQ(text(*popup, "txtMoney"), c.money);
        EXPECT_EQ(visible(*popup, "iBills"), c.bills);
        EXPECT_EQ(visible(*popup, "iPotato"), !c.bills);
        // The expected number comes from a freshly built VOUser, while the user shown was given a
        // cap of 3.
        EXPECT_EQ(text(*popup, "txtTickets"), std::to_string(VOUser().maxTickets()));
        // The installed catalogue has no entry for this key, so the key itself is displayed.
        EXPECT_EQ(text(*popup, "txtReward"), "LEVEL_UP_REWARD");
        ASSERT_NE(popup->shareButton(), nullptr);
        EXPECT_EQ(popup->shareButton()->layoutName(), "btnBlue");
        // Bounds are taken in the pop-up's own coordinates, so the half scale set by open does not
        // enter the sums. The button is centred on the background and its lower edge stays
        // BUTTON_BOTTOM above the background's.
        const auto share = popup->shareButton()->content()->getBounds(popup.get());
        EXPECT_NEAR(share.x + share.width / 2, popup->backgroundW() / 2, 1);
        EXPECT_NEAR(share.y + share.height, popup->backgroundH() - ViewLevelUp::BUTTON_BOTTOM, 1);
        EventUI hide(EventUI::HIDE, nullptr, ViewLevelUp::viewClass(), nullptr, "popup", "none");
        context->dispatch(hide);
        runtime.advance(0.4);
        EXPECT_FALSE(GetVantelAssets::existTextureAtlas(ViewLevelUp::TEXTURES[0])) << "released with the pop-up";
        // The next row opens the pop-up again and needs the list just released.
        holdAtlas();
    }
}

TEST_F(ViewLevelUpTest, ShareClosesThePopupAndAsksForTheStoryJustAfterTheSlide)
{
    auto popup = open(12, 0, 50);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getFocusButton("level_up_share"), popup->shareButton());
    // A focus name the pop-up does not know gives null.
    EXPECT_EQ(popup->getFocusButton("race_continue"), nullptr);
    tapOn(*popup->shareButton());
    EXPECT_EQ(popup->getFocusButton("level_up_share"), nullptr) << "pressed once";
    // The second press comes while the pop-up is closing; the single entry in shared shows that it
    // adds no request.
    tapOn(*popup->shareButton());
    runtime.advance(0.2);
    EXPECT_TRUE(shared.empty()) << "not during the slide";
    // Brings the time since the press to 0.5 s, by which the slide has ended and the request has
    // gone out.
    runtime.advance(0.3);
    EXPECT_EQ(stack()->findView(ViewLevelUp::viewClass(), true), nullptr) << "closed and removed";
    ASSERT_EQ(shared.size(), 1u);
    ASSERT_NE(shared[0], nullptr);
    const auto& story = shared[0]->facebookShare();
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(story->isExplicit());
    EXPECT_EQ(story->action_type(), "reach");
    EXPECT_EQ(story->object_id(), "new_level");
    EXPECT_EQ(story->title(), "12 reached: Level_Number");
    EXPECT_EQ(story->description(), "Faster lambs");
    EXPECT_EQ(story->pictureUrl(), "OG_Reachanewlevel.png");
    EXPECT_EQ(story->link(), "//links.test/links/go/id/23");
}

TEST_F(ViewLevelUpTest, TheCloseButtonSharesNothing)
{
    auto popup = open(3, 0, 50);
    ASSERT_NE(popup, nullptr);
    tapOn(*popup->btnClose());
    // Twice the 0.5 s within which a share request is heard in the test above, so a late one would
    // be caught too.
    runtime.advance(1);
    EXPECT_EQ(stack()->findView(ViewLevelUp::viewClass(), true), nullptr);
    EXPECT_TRUE(shared.empty());
}

} // namespace
} // namespace shell_test
