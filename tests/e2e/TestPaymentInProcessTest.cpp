// The desktop's --web run against the local cloud service: a pack paid for in the game's own
// test-payment dialog is credited by the next pull, once; a cancelled one changes nothing.
#include "config/ConfigApplication.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/SaveTypes.hpp"
#include "utils/external/PageFunctions.hpp"
#include "views/components/ViewDialog.hpp"

#include "e2e/CloudPacing.hpp"
#include "e2e/CloudServiceProcess.hpp"
#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "e2e/SocialPlayers.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace {

using bramble::EventCloudSave;
using e2e::Findings;
using e2e::InProcessGame;

constexpr int kCallTimeOutSeconds = 120;
constexpr int kFrames = 5 * kCallTimeOutSeconds * bramble::ConfigApplication::FPS;
// The configuration's first web pack: 2000 soft currency for 1.99 EUR.
const std::string kCoins = "bramblesprint.credits.pack_coins_1";

bool awaitCloud(InProcessGame& game, const std::function<bool()>& done)
{
    return e2e::awaitCloud(game, done, kFrames);
}

struct Wallet {
    int soft = 0;
    int hard = 0;
    int paiements = 0;
    bool operator==(const Wallet&) const = default;
};

Wallet walletOf(InProcessGame& game)
{
    auto user = game.context()->injector().getInstance<bramble::ModelUser>()->getClonedUser();
    return {user->softMoney(), user->hardMoney(), user->paiements()};
}

// The page's payment as the pack purchase starts it, answered by pressing `press` in the dialog;
// whether the page called it completed.
bool pay(InProcessGame& game, Findings& found, const std::string& press)
{
    std::optional<bool> completed;
    found.require(bramble::PageFunctions::openFBPayment(kCoins, [&](bool done) { completed = done; }),
                  "the page was not called");
    found.require(game.runUntil([] { return e2e::popupOf<bramble::ViewDialog>() != nullptr; }),
                  "no test-payment dialog showed");
    game.frames(45); // its slide in
    auto dialog = e2e::popupOf<bramble::ViewDialog>();
    found.expect(e2e::fieldText(*dialog, bramble::ViewDialog::MESSAGE_FIELD).find(kCoins) !=
                     std::string::npos,
                 "the dialog names the product");
    found.expect(e2e::fieldText(*dialog, bramble::ViewDialog::MESSAGE_FIELD).find("1.99 EUR") !=
                     std::string::npos,
                 "the dialog names the price");
    e2e::pressShown(game, found, press);
    found.require(awaitCloud(game, [&] { return completed.has_value(); }), "the page never answered");
    return *completed;
}

void pullOnce(InProcessGame& game, Findings& found)
{
    e2e::pullOnce(game, found, kFrames);
}

[[noreturn]] void onWeb(const std::filesystem::path& storage, int port)
{
    e2e::asWebRun();
    InProcessGame::Options options;
    options.storageDir = storage;
    options.language = "en";
    options.settings = {{"BRAMBLE_SETTING_CLOUD_HOST_PROD", "http://127.0.0.1:" + std::to_string(port)},
                        {"BRAMBLE_SETTING_CLOUD_SIGNING", e2e::kTestCloudSigning},
                        {"BRAMBLE_SETTING_CLOUD_CALLTIMEOUTSECONDS", std::to_string(kCallTimeOutSeconds)}};
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS, EventCloudSave::CMD_DATA_UPDATED,
                                 EventCloudSave::CMD_DATA_INITILIZED});
    Findings found(game);
    awaitCloud(game, [&] { return InProcessGame::loadingFinished() && game.intro() && game.takesTouch(); });
    e2e::openHome(game, found);

    // The session and the first sync, as the social login opens them.
    auto& injector = game.context()->injector();
    bool authenticated = false;
    injector.getInstance<bramble::ModelCloud>()->authenticate([&] { authenticated = true; });
    found.require(awaitCloud(game, [&] { return authenticated; }), "no session");
    injector.getInstance<bramble::ModelSave>()->saveType = bramble::SaveTypes::REMOTE;
    injector.getInstance<bramble::ModelCloudSave>()->initialize([](bool) {});
    found.require(awaitCloud(game, [&] { return game.count(EventCloudSave::CMD_DATA_INITILIZED) > 0; }),
                  "the first sync never ended");
    const Wallet before = walletOf(game);

    // Cancel: the page hears it, the pull brings nothing.
    found.expect(!pay(game, found, "dialog_button_1"), "a cancelled payment completed");
    pullOnce(game, found);
    found.expect(walletOf(game) == before, "a cancelled payment changed the wallet");

    // Pay: confirmed by the service, credited by the next pull and by no other.
    found.expect(pay(game, found, "dialog_button_2"), "the paid payment did not complete");
    pullOnce(game, found);
    const Wallet paid{before.soft + 2000, before.hard, before.paiements + 1};
    found.expectEq(walletOf(game).soft, paid.soft, "the soft currency after the pull");
    found.expect(walletOf(game) == paid, "the wallet after the pull");
    pullOnce(game, found);
    found.expect(walletOf(game) == paid, "a second pull credited the pack again");
    found.done();
}

TEST(TestPaymentInProcess, APaidPackIsCreditedByOnePullAndACancelledOneChangesNothing)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    e2e::CloudServiceProcess service;
    ASSERT_NE(service.port(), 0) << "bramble-cloud did not start";
    testing_support::TempDir storage;
    e2e::copyFolder(e2e::preparedSave(), storage.path());
    // The web build keeps no save of its own: the account holds the game of a player past the
    // tutorial, which the start pulls.
    e2e::tutorialDoneSave();
    EXPECT_EXIT(std::_Exit(e2e::storeTutorialDone(service, "1001") ? 0 : 1), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(onWeb(storage.path(), service.port()), ::testing::ExitedWithCode(0), "");
}

} // namespace
