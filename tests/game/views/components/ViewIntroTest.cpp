/*
 * Shows the intro screen through the shell fixture and presses its two buttons by position, then
 * reads what reached startViews. A press carries one boolean, true for connect and false for play.
 * When ConfigApplication::LOADING_FINISH is already true the choice goes on at once; otherwise the
 * buttons give way to the loading text and a retry looks at the flag again. The flag is static, so
 * the moment a test sets it relative to the press decides which path runs. Time moves only through
 * runtime.advance.
 */
#include "views/components/ViewIntro.hpp"

#include "controllers/commands/build/datas/DataBuilderIntro.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/MoCatalogue.hpp"

#include "game/views/components/ShellScreensFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

namespace shell_test {
namespace {

using bramble::ConfigApplication;
using bramble::DataBuilderIntro;
using bramble::EventUI;
using bramble::ViewIntro;

class ViewIntroTest : public ShellScreensFixture {
protected:
    std::shared_ptr<ViewIntro> showIntro(bool isLogged = false)
    {
        auto record = std::make_shared<DataBuilderIntro>();
        record->isLogged = isLogged;
        show(ViewIntro::viewClass(), "high", record);
        auto intro = live<ViewIntro>();
        // EXPECT is used because a fatal gtest assertion cannot stand in a function that returns a
        // value; a null intro is reported here and still handed to the caller.
        EXPECT_NE(intro, nullptr);
        return intro;
    }
    void tapPlay(const ViewIntro& intro) { tap(intro.playButton()->x(), intro.playButton()->y()); }
    void tapConnect(const ViewIntro& intro) { tap(intro.connectButton()->x(), intro.connectButton()->y()); }
    // Needs both parts visible, so a false result does not prove that both are hidden; the first
    // test checks them one by one for that reason.
    bool loadingShown(const ViewIntro& intro) const
    {
        return intro.layout()->loading()->visible() && intro.layout()->points()->visible();
    }
};

TEST_F(ViewIntroTest, ANewPlayerGetsBothButtonsSymmetricAboutTheMiddleAndALinkedOneOnlyPlay)
{
    auto intro = showIntro(false);
    const auto& play = *intro->playButton();
    const auto& connect = *intro->connectButton();
    EXPECT_FALSE(intro->layout()->loading()->visible());
    EXPECT_FALSE(intro->layout()->points()->visible());
    ASSERT_NE(intro->layout()->picture(), nullptr);
    EXPECT_TRUE(play.visible());
    EXPECT_TRUE(connect.visible());
    EXPECT_DOUBLE_EQ(play.width(), 360);
    EXPECT_DOUBLE_EQ(connect.width(), 440);
    EXPECT_DOUBLE_EQ(play.y(), 600 - 70 - 30);
    EXPECT_DOUBLE_EQ(connect.y(), 600 - 70 - 40);
    // With centres averaging 400 and edges 40 apart, the centres lie 180 + 40 + 220 = 440 apart,
    // which puts play at 180 and connect at 620.
    EXPECT_DOUBLE_EQ((play.x() + connect.x()) / 2, 400);
    EXPECT_DOUBLE_EQ((connect.x() - connect.width() / 2) - (play.x() + play.width() / 2), 40)
        << "40 units apart edge to edge";

    // The first intro must go before the next is shown, so that live finds the linked player's
    // one.
    request(EventUI::HIDE, "ViewIntro");
    intro = showIntro(true);
    EXPECT_FALSE(intro->connectButton()->visible());
    EXPECT_TRUE(intro->playButton()->visible());
    EXPECT_DOUBLE_EQ(intro->playButton()->x(), 400);
}

TEST_F(ViewIntroTest, PlayBeforeTheLoadingEndedIsHeldAndRetestedEveryHalfSecond)
{
    auto intro = showIntro();
    tapPlay(*intro);
    EXPECT_FALSE(intro->playButton()->visible());
    EXPECT_FALSE(intro->connectButton()->visible());
    EXPECT_TRUE(loadingShown(*intro));
    EXPECT_TRUE(intro->retryPending());

    runtime.advance(2.0);
    EXPECT_TRUE(startViews.empty()) << "held while the loading goes on";
    // A press on a hidden button changes nothing.
    tapPlay(*intro);
    tapConnect(*intro);

    // The flag turns true between two ticks: the next tick sends the play, once.
    ConfigApplication::LOADING_FINISH = true;
    // The 0.25 s and 0.3 s steps add up to 0.55 s, more than one half-second interval, so a tick
    // falls inside them whatever its phase. The count after the first step may therefore be 0 or
    // 1, but must be 1 after the second.
    runtime.advance(0.25);
    const std::size_t byNow = startViews.size();
    runtime.advance(0.3);
    ASSERT_EQ(startViews.size(), 1u);
    EXPECT_LE(byNow, 1u);
    EXPECT_EQ(startViews[0], platform::Value(false));
    EXPECT_FALSE(intro->retryPending());
    // Two more seconds would hold about four further ticks, so a retry left running would show up
    // as extra entries.
    runtime.advance(2.0);
    EXPECT_EQ(startViews.size(), 1u);
}

TEST_F(ViewIntroTest, PressesAfterTheLoadingEndedGoOnAtOnceWithTheirConnectChoice)
{
    struct Case {
        const char* button;
        bool connect;
    };
    for (const Case& each : {Case{"play", false}, Case{"connect", true}}) {
        SCOPED_TRACE(each.button);
        ConfigApplication::LOADING_FINISH = true;
        startViews.clear();
        auto intro = showIntro();
        if (each.connect)
            tapConnect(*intro);
        else
            tapPlay(*intro);
        ASSERT_EQ(startViews.size(), 1u);
        EXPECT_EQ(startViews[0], platform::Value(each.connect));
        EXPECT_FALSE(intro->layout()->loading()->visible()) << "no Loading when nothing is awaited";
        EXPECT_FALSE(intro->retryPending());
        request(EventUI::HIDE, "ViewIntro");
    }
}

TEST_F(ViewIntroTest, RemovingTheIntroCancelsItsPendingRetry)
{
    auto intro = showIntro();
    tapConnect(*intro);
    EXPECT_TRUE(intro->retryPending());
    // The local shared pointer keeps the object alive after the stack drops it, so its state can
    // still be read.
    request(EventUI::HIDE, "ViewIntro");
    EXPECT_TRUE(intro->destroyed());
    EXPECT_FALSE(intro->retryPending());
    // With the flag now true, a surviving retry would send the held choice within the next second.
    ConfigApplication::LOADING_FINISH = true;
    runtime.advance(1.0);
    EXPECT_TRUE(startViews.empty());
    intro->remove(); // once only
}

TEST_F(ViewIntroTest, TheButtonsSpeakTheInstalledLanguage)
{
    auto catalogue = platform::text::MoCatalogue::parse(
        testing_support::moFile({{"GENERIC_BUTTON_PLAY", "Jouer"}, {"FBPOPUP_BUTTON", "Se connecter"}}));
    ASSERT_TRUE(catalogue.ok()) << catalogue.error();
    platform::text::Translations::install(catalogue.value());
    auto intro = showIntro();
    EXPECT_EQ(intro->playButton()->label(), "Jouer");
    EXPECT_EQ(intro->connectLabel(), "Se connecter");
    EXPECT_EQ(intro->layout()->loading()->text(), "Loading") << "not translated";
}

} // namespace
} // namespace shell_test
