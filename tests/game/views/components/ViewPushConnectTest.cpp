/*
 * Puts the connect pop-up straight on the stage, without the view stack, and checks its texts, its
 * two buttons and its cleanup. The record supplies the texts and up to two callbacks, which append
 * a word to ran when they run. Pressing a button raises the close signal and starts the slide, and
 * the callback belonging to that button follows when the slide ends. The view is driven in the
 * order registerView, update, show.
 */
#include "views/components/ViewPushConnect.hpp"

#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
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

using bramble::DataBuilderPushConnect;
using bramble::ViewPushConnect;
using Lines = std::vector<std::string>;

// Every text the pop-up shows, its frame's title included.
void collectTexts(const platform::display::DisplayObject& object, Lines& texts)
{
    // The two casts are independent, so an object that is both a text field and a container gives
    // its own text and then its children's. The walk goes depth first and includes hidden objects.
    if (auto* field = dynamic_cast<const platform::display::TextField*>(&object))
        texts.push_back(field->text());
    if (auto* container = dynamic_cast<const platform::display::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            collectTexts(*child, texts);
}

class ViewPushConnectTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // Registered before any pop-up is built, under the name whose release the removal test
        // checks.
        registerAtlas({{"pushConnectFriends", 420, 170}, {"buttonConnect", 440, 140}}, "popupPushConnect");
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(
                testing_support::moFile({{"FBPOPUP_TITLE", "Play with friends"}}))
                .value());
    }
    void TearDown() override
    {
        // The installed catalogue is shared by the whole program, so it is cleared before other
        // tests run.
        platform::text::Translations::clear();
        WidgetFixture::TearDown();
    }

    // A record whose callbacks note themselves, with texts that show where they went.
    std::shared_ptr<DataBuilderPushConnect> record(bool withRefusal = true)
    {
        auto data = std::make_shared<DataBuilderPushConnect>();
        // The title is a catalogue key while the other texts are plain, which lets a test tell a
        // translated text from one passed through.
        data->title = "FBPOPUP_TITLE";
        data->message = "Link your farm";
        data->button1 = "Connect";
        data->button2 = "Not now";
        data->callback1 = [this] { ran.push_back("connect"); };
        if (withRefusal)
            data->callback2 = [this] { ran.push_back("refuse"); };
        return data;
    }

    std::shared_ptr<ViewPushConnect> open(std::shared_ptr<DataBuilderPushConnect> data)
    {
        auto popup = std::make_shared<ViewPushConnect>();
        stage->addChild(popup);
        popup->registerView();
        popup->update(data);
        popup->show();
        // Listening starts after show, so signals holds what is raised from then on, not anything
        // sent during the set-up.
        popup->addSignal([this](const std::string& type, const std::any&) { signals.push_back(type); });
        runtime.advance(0.35);
        return popup;
    }

    Lines ran;
    Lines signals;
};

TEST_F(ViewPushConnectTest, ShowsTheRecordsTextsAndNeverTheRefusalLabel)
{
    auto popup = open(record());
    EXPECT_EQ(popup->title(), "Play with friends") << "a title that is a key is translated";
    Lines texts;
    collectTexts(*popup, texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Link your farm"), texts.end());
    // Searches inside each text, so the refusal label would also be found as part of a longer one.
    for (const auto& text : texts)
        EXPECT_EQ(text.find("Not now"), std::string::npos) << text;
    ASSERT_NE(popup->connectButton(), nullptr);
    EXPECT_TRUE(popup->btnClose()->content()->visible());

    // A caller's own translated title is shown as it is.
    auto translated = record();
    translated->title = "Play with friends!";
    auto second = open(translated);
    EXPECT_EQ(second->title(), "Play with friends!");
}

// Each button runs its own action once, just after the closing slide, never the other one.
TEST_F(ViewPushConnectTest, EachButtonRunsOnlyItsOwnCallbackAfterTheSlide)
{
    struct Case {
        const char* name;
        bool connect;
        bool withRefusal;
        Lines expected;
    };
    // The third row closes a pop-up whose record has no second callback, so closing must work with
    // nothing to run.
    for (const Case& c : {Case{"connect", true, true, {"connect"}}, Case{"close", false, true, {"refuse"}},
                          Case{"close without refusal", false, false, {}}}) {
        SCOPED_TRACE(c.name);
        ran.clear();
        signals.clear();
        auto popup = open(record(c.withRefusal));
        auto& button = c.connect ? *popup->connectButton() : *popup->btnClose();
        tapOn(button);
        // The second press lands during the closing slide and must add neither a callback nor a
        // signal.
        tapOn(button);
        // The callback is due at 0.32 s: nothing may have run at 0.3 s, and the next step reaches
        // 0.35 s. A further second shows that it is not repeated.
        runtime.advance(0.3);
        EXPECT_TRUE(ran.empty()) << "not before 0.32 s";
        runtime.advance(0.05);
        EXPECT_EQ(ran, c.expected);
        runtime.advance(1);
        EXPECT_EQ(ran, c.expected) << "once";
        EXPECT_EQ(signals, Lines{"PopupView.CLICK_CLOSE"});
        popup->remove();
        // The stage holds its own reference, so the old pop-up must be taken off before the next
        // row adds another at the same place.
        stage->removeChild(popup.get());
    }
}

TEST_F(ViewPushConnectTest, HandsOutItsConnectButtonUntilItCloses)
{
    auto popup = open(record());
    EXPECT_EQ(popup->getFocusButton("push_connect"), popup->connectButton());
    EXPECT_EQ(popup->getFocusButton("level_up_share"), nullptr);
    // No time runs after this call: the button is withheld as soon as closing begins, not when the
    // slide ends.
    popup->close();
    EXPECT_EQ(popup->getFocusButton("push_connect"), nullptr);
}

TEST_F(ViewPushConnectTest, RemovingDropsTheRecordAndReleasesTheAtlas)
{
    auto popup = open(record());
    // Removal without a press must not count as a refusal, so ran stays empty even after a second.
    popup->remove();
    EXPECT_EQ(popup->record(), nullptr);
    EXPECT_EQ(popup->connectButton(), nullptr);
    EXPECT_FALSE(bramble::GetVantelAssets::existTextureAtlas("popupPushConnect"));
    runtime.advance(1);
    EXPECT_TRUE(ran.empty());
}

// Without a record it shows its frame and an empty message; its buttons run nothing.
TEST_F(ViewPushConnectTest, WithoutARecordItStaysEmptyAndItsButtonsRunNothing)
{
    auto popup = std::make_shared<ViewPushConnect>();
    stage->addChild(popup);
    popup->registerView();
    // A null record is accepted, and the connect button is still built.
    popup->update(nullptr);
    popup->show();
    runtime.advance(0.35);
    ASSERT_NE(popup->connectButton(), nullptr);
    // With no record there is no callback to find, so the press and the closing after it must pass
    // without one.
    tapOn(*popup->connectButton());
    runtime.advance(1);
    EXPECT_TRUE(ran.empty());
}

} // namespace
} // namespace widget_test
