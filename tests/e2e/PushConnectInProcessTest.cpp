// The connect pop-up in the running game: the settings' link asks for it, it comes up above
// everything, and each of its two buttons takes it down, the connect button going on to the
// social login. A story asked for on the desktop shows nothing.
#include "consts/LayersList.hpp"
#include "controllers/events/EventSettings.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VOSocial.hpp"
#include "views/components/ViewPushConnect.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/text/Translations.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using bramble::ViewPushConnect;
using e2e::Findings;
using e2e::InProcessGame;
using e2e::popupOf;

void askToConnect(InProcessGame& game, Findings& found)
{
    bramble::EventSettings link(bramble::EventSettings::CMD_CONNECT, nullptr, true);
    found.require(game.dispatch(link), "no context");
    found.require(game.runUntil([] { return popupOf<ViewPushConnect>() != nullptr; }),
                  "no connect pop-up showed");
    game.frames(45); // its slide in, and touch back
}

[[noreturn]] void connectByPresses(const std::filesystem::path& save)
{
    InProcessGame::Options options;
    options.storageDir = save;
    InProcessGame game(
        options, {bramble::EventApplication::CMD_START_VIEWS, bramble::EventUI::CMD_BUILD_PUSH_CONNECT});
    Findings found(game);
    e2e::openHome(game, found);

    // The player's own share on the desktop posts nothing and asks nothing.
    auto story = std::make_shared<bramble::VOFacebookShare>(true);
    auto social = std::make_shared<bramble::VOSocial>();
    social->setFacebookShare(story);
    bramble::EventSocial share(bramble::EventSocial::CMD_SHARE, nullptr, social);
    game.dispatch(share);
    game.frames(30);
    found.expect(popupOf<ViewPushConnect>() == nullptr, "a desktop share asked to connect");

    askToConnect(game, found);
    auto popup = popupOf<ViewPushConnect>();
    found.expect(popup->parent() && popup->parent()->name() == bramble::LayersList::POPUP_HIGH,
                 "the pop-up is not on the top layer");
    using platform::text::Translations;
    found.expectEq(popup->title(), Translations::translate("FBPOPUP_TITLE"), "title");
    found.expectEq(e2e::fieldText(*popup, "txtMessage"), Translations::translate("FBPOPUP_DESCRIPTION"),
                   "message");

    // The frame's close button: down, and the switch's refusal is nothing.
    e2e::tapMiddle(game, found, popup->btnClose().get(), "close button");
    popup.reset();
    found.require(game.runUntil([] { return popupOf<ViewPushConnect>() == nullptr; }),
                  "the close left it up");
    game.frames(30);
    found.expect(game.takesTouch(), "touch stayed locked after the close");

    // The connect button: down, then the login, which the desktop does not complete.
    askToConnect(game, found);
    e2e::pressShown(game, found, "push_connect");
    found.require(game.runUntil([] { return popupOf<ViewPushConnect>() == nullptr; }),
                  "the connect left it up");
    game.frames(60);
    found.expectEq(game.count(bramble::EventUI::CMD_BUILD_PUSH_CONNECT), std::size_t(2), "connect requests");
    found.expect(game.takesTouch(), "touch stayed locked after the connect");
    found.done();
}

TEST(PushConnectInProcess, TheConnectPopupComesUpOnTopAndEachButtonTakesItDown)
{
    testing_support::TempDir save;
    e2e::copyFolder(e2e::preparedSave(), save.path());
    EXPECT_EXIT(connectByPresses(save.path()), ::testing::ExitedWithCode(0), "");
}

} // namespace
