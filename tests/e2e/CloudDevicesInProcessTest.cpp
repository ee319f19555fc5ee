// Two devices of one account against one local cloud service: what one pushes the other pulls,
// both playing offline meet in a conflict that the player settles, and after their next sync
// both hold the chosen save. Once a save is linked each start's login runs that sync.
#include "config/ConfigApplication.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/SaveTypes.hpp"
#include "views/components/ViewConflict.hpp"
#include "views/components/ViewDialog.hpp"
#include "views/mediators/StageMediator.hpp"
#include "platform/display/Quad.hpp"

#include "e2e/CloudPacing.hpp"
#include "e2e/CloudServiceProcess.hpp"
#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "e2e/LoopSave.hpp"
#include "support/GameState.hpp"
#include "support/SilentListener.hpp"
#include "support/SqliteFiles.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace {

using bramble::EventCloudSave;
using e2e::Findings;
using e2e::InProcessGame;

// A call's time-out in game time, and enough frames for a renewal of the session and four
// attempts that each wait it out.
constexpr int kCallTimeOutSeconds = 120;
constexpr int kFramesForEveryTimeOut = 5 * kCallTimeOutSeconds * bramble::ConfigApplication::FPS;
const std::string kCloudError =
    "Something went wrong with your online save. Your game on this device is safe.";

// Where a device's gateway points: the test's service, or a closed port when offline.
std::map<std::string, std::string> cloudAt(int port, int callTimeOutSeconds = kCallTimeOutSeconds)
{
    return {{"BRAMBLE_SETTING_CLOUD_HOST_PROD", "http://127.0.0.1:" + std::to_string(port)},
            {"BRAMBLE_SETTING_CLOUD_SIGNING", e2e::kTestCloudSigning},
            {"BRAMBLE_SETTING_CLOUD_CALLTIMEOUTSECONDS", std::to_string(callTimeOutSeconds)}};
}

bool awaitCloud(InProcessGame& game, const std::function<bool()>& done)
{
    return e2e::awaitCloud(game, done, kFramesForEveryTimeOut);
}

// A closed loopback port: the device is offline.
constexpr int kOffline = 9;

using Step = std::function<void(InProcessGame&, Findings&)>;

// Nothing to do: the start of a save not linked yet has no login to answer, and a linked start
// may be all a run is about.
void nothing(InProcessGame&, Findings&) {}
// As the start of a save not linked yet.
const Step unlinkedStart = nothing;

// One start of a device on its storage folder, `startUp` answering what the start-up's login
// shows before the intro, then its save linked to the cloud, running `step`.
[[noreturn]] void onDevice(const std::filesystem::path& storage, int port, const Step& startUp,
                           const Step& step, int callTimeOutSeconds = kCallTimeOutSeconds)
{
    InProcessGame::Options options;
    options.storageDir = storage;
    options.language = "en";
    options.settings = cloudAt(port, callTimeOutSeconds);
    InProcessGame game(options,
                       {bramble::EventApplication::CMD_START_VIEWS, bramble::EventApplication::CMD_REBOOT,
                        EventCloudSave::CMD_ERROR, EventCloudSave::CMD_CONFLICT,
                        EventCloudSave::CMD_DATA_SENT, EventCloudSave::CMD_DATA_UPDATED});
    Findings found(game);
    startUp(game, found);
    // The start signs in to the service: paced, as every exchange with it.
    awaitCloud(game, [&] { return InProcessGame::loadingFinished() && game.intro() && game.takesTouch(); });
    e2e::openHome(game, found);
    game.context()->injector().getInstance<bramble::ModelSave>()->saveType = bramble::SaveTypes::REMOTE;
    step(game, found);
    found.done();
}

void runOnDevice(const std::filesystem::path& storage, int port, const Step& startUp, const Step& step,
                 int callTimeOutSeconds = kCallTimeOutSeconds)
{
    EXPECT_EXIT(onDevice(storage, port, startUp, step, callTimeOutSeconds), ::testing::ExitedWithCode(0), "");
}

// The conflict pop-up, both saves summarised, answered by `choose`.
void chooseInConflict(InProcessGame& game, Findings& found, const std::string& choose)
{
    found.require(awaitCloud(game, [] { return e2e::popupOf<bramble::ViewConflict>() != nullptr; }),
                  "no conflict pop-up");
    game.frames(45);
    auto popup = e2e::popupOf<bramble::ViewConflict>();
    found.expect(e2e::fieldText(*popup, "txtSave1").find("Level") != std::string::npos, "the local summary");
    found.expect(e2e::fieldText(*popup, "txtSave2").find("Level") != std::string::npos, "the cloud summary");
    e2e::pressShown(game, found, choose);
}

// The synchroniser's start, as the social login calls it for a save it links; the pop-up is
// answered by `choose`.
void sync(InProcessGame& game, Findings& found, const std::string& choose = "")
{
    auto cloudSave = game.context()->injector().getInstance<bramble::ModelCloudSave>();
    bool answered = false;
    bool failed = false;
    cloudSave->initialize([&](bool) { answered = true; }, [&] { answered = failed = true; });
    if (!choose.empty())
        chooseInConflict(game, found, choose);
    found.require(awaitCloud(game, [&] { return answered; }), "the sync never answered");
    found.expect(!failed, "the sync failed");
    found.expect(!cloudSave->busy(), "the cloud save stayed busy");
    if (!choose.empty())
        e2e::dismissWarning(game, found, "All set! Your game is saved.");
}

// How the start-up's own sync of a linked save ends.
enum class StartSync {
    Through, // on the desktop a login that gets through reboots into the intro
    Refused, // the sync gives up with its notice
    Offline, // the service is never reached
};

// The start of a linked save: the login runs the sync, its conflict pop-up answered by `choose`.
// When it does not get through the login offers a Retry; the player cancels it and plays on with
// the game on this device.
Step linkedStart(StartSync ends = StartSync::Through, std::string choose = "")
{
    return [ends, choose](InProcessGame& game, Findings& found) {
        if (!choose.empty())
            chooseInConflict(game, found, choose);
        if (ends == StartSync::Refused) {
            found.require(awaitCloud(game, [] { return e2e::popupOf<bramble::ViewWarning>() != nullptr; }),
                          "the refused sync never gave up");
            e2e::dismissWarning(game, found, kCloudError);
        }
        if (ends != StartSync::Through) {
            found.require(awaitCloud(game, [] { return e2e::popupOf<bramble::ViewDialog>() != nullptr; }),
                          "the failed login offered no retry");
            game.frames(45);
            auto dialog = e2e::popupOf<bramble::ViewDialog>();
            found.expectEq(e2e::fieldText(*dialog, bramble::ViewDialog::MESSAGE_FIELD),
                           std::string("We couldn't reach the game server. Shall we try again?"),
                           "the retry's message");
            // Cancel is shown first.
            e2e::pressShown(game, found, "dialog_button_1");
        }
        if (!choose.empty())
            e2e::dismissWarning(game, found, "All set! Your game is saved.");
        found.require(awaitCloud(game, [] { return InProcessGame::loadingFinished(); }),
                      "the start-up never went on");
        // The closed pop-ups' dimmer fades out over the intro before the player can press Play.
        found.require(
            game.runUntil([] { return !bramble::StageMediator::getInstance()->protectPopup()->visible(); }),
            "the pop-ups' dimmer stayed over the intro");
        auto cloudSave = game.context()->injector().getInstance<bramble::ModelCloudSave>();
        found.expect(!cloudSave->busy(), "the cloud save stayed busy");
        found.expect((game.count(bramble::EventApplication::CMD_REBOOT) > 0) == (ends == StartSync::Through),
                     ends == StartSync::Through ? "the synced login did not reboot"
                                                : "a failed login rebooted");
    };
}

// A change the player makes, then the counted save that pushes it; offline the push gives up
// with its notice.
void earnAndSave(InProcessGame& game, Findings& found, int softMoney, bool online)
{
    auto modelUser = game.context()->injector().getInstance<bramble::ModelUser>();
    auto user = modelUser->getClonedUser();
    user->setSoftMoney(softMoney);
    modelUser->update(user);
    const std::size_t sent = game.count(EventCloudSave::CMD_DATA_SENT);
    const std::size_t errors = game.count(EventCloudSave::CMD_ERROR);
    bramble::EventApplication request(bramble::EventApplication::CMD_SAVE, nullptr, true);
    game.dispatch(request);
    found.require(awaitCloud(game,
                             [&] {
                                 return game.count(EventCloudSave::CMD_DATA_SENT) > sent ||
                                        game.count(EventCloudSave::CMD_ERROR) > errors;
                             }),
                  "the push never ended");
    found.expect((game.count(EventCloudSave::CMD_DATA_SENT) > sent) == online, "the push's outcome");
    if (!online)
        e2e::dismissWarning(game, found, kCloudError);
}

// The soft money in the device's database.
int moneyOn(const std::filesystem::path& storage)
{
    int money = -1;
    e2e::readSave(storage, [&](testing_support::GameState& game) {
        money = game.get<bramble::ModelUser>()->getClonedUser()->softMoney();
    });
    return money;
}

class CloudDevicesInProcess : public ::testing::TestWithParam<const char*> {
protected:
    // One service in this process, so each device runs in a fork that shares it.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
};

// Nothing else is lost: the game differs from the prepared one only by the player record.
void expectOnlyMoneyChanged(const std::filesystem::path& storage)
{
    auto withoutMoney = [](platform::Value save) {
        save = e2e::withoutClock(save);
        save.set("v", platform::Value());
        save.set("users", platform::Value());
        return save;
    };
    EXPECT_EQ(testing_support::GameState::differenceBetween(withoutMoney(e2e::readSave(storage)),
                                                            withoutMoney(e2e::readSave(e2e::preparedSave()))),
              "")
        << storage;
}

struct TwoDevices {
    e2e::CloudServiceProcess service;
    testing_support::TempDir a;
    testing_support::TempDir b;

    TwoDevices()
    {
        e2e::copyFolder(e2e::preparedSave(), a.path());
        e2e::copyFolder(e2e::preparedSave(), b.path());
    }
    int port() const { return service.port(); }

    // A's first sync, as the login that links the save runs it, then a change that A pushes.
    void aPushes1111()
    {
        runOnDevice(a.path(), port(), unlinkedStart, [](InProcessGame& game, Findings& found) {
            sync(game, found);
            earnAndSave(game, found, 1111, true);
        });
    }
};

// A plays and pushes; B, another line of writes on the account that played offline, meets it in
// a conflict and chooses; A's next sync ends on the chosen save too (asked again when B's choice
// started a new line: A then takes the cloud's).
TEST_P(CloudDevicesInProcess, TwoDevicesOfOneAccountMeetInAConflictAndBothKeepTheChoice)
{
    const std::string choice = GetParam();
    const bool keepB = choice == "conflict_local";
    TwoDevices devices;
    ASSERT_NE(devices.port(), 0) << "bramble-cloud did not start";
    const int port = devices.port();

    devices.aPushes1111();
    runOnDevice(devices.b.path(), kOffline, unlinkedStart,
                [](InProcessGame& game, Findings& found) { earnAndSave(game, found, 3333, false); });
    EXPECT_EQ(moneyOn(devices.b.path()), 3333) << "the offline save";

    // Both saves are linked now: each start's login runs the sync.
    runOnDevice(devices.b.path(), port, linkedStart(StartSync::Through, choice), nothing);
    runOnDevice(devices.a.path(), port, linkedStart(StartSync::Through, keepB ? "conflict_remote" : ""),
                nothing);
    const int chosen = keepB ? 3333 : 1111;
    EXPECT_EQ(moneyOn(devices.a.path()), chosen) << choice;
    EXPECT_EQ(moneyOn(devices.b.path()), chosen) << choice;
    expectOnlyMoneyChanged(devices.a.path());
    expectOnlyMoneyChanged(devices.b.path());
}

INSTANTIATE_TEST_SUITE_P(EachChoice, CloudDevicesInProcess,
                         ::testing::Values("conflict_local", "conflict_remote"));

// The envelope the service holds, changed in its file as a tampering peer would, and announced
// as newer so that the device pulls it.
void tamperWithStoredSave(const std::filesystem::path& serviceFolder)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((serviceFolder / "data" / "cloud.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT envelope FROM saves", -1, &read, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    std::string envelope = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
    sqlite3_finalize(read);
    const std::size_t at = envelope.find("\"save\":\"");
    ASSERT_NE(at, std::string::npos) << envelope.substr(0, 80);
    char& byte = envelope[at + 40];
    byte = byte == 'A' ? 'B' : 'A';
    sqlite3_stmt* write = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE saves SET envelope = ?, v = v + 5", -1, &write, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(write, 1, envelope.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(write), SQLITE_DONE);
    sqlite3_finalize(write);
    sqlite3_close(db);
}

// A newer save in the cloud that fails its check is refused by the start-up's sync, the attempts
// retried and given up with the notice; the device keeps its game.
TEST_F(CloudDevicesInProcess, ATamperedCloudSaveIsRefusedAndTheLocalGameKept)
{
    TwoDevices devices;
    ASSERT_NE(devices.port(), 0) << "bramble-cloud did not start";
    const int port = devices.port();
    devices.aPushes1111();
    tamperWithStoredSave(devices.service.folder());
    runOnDevice(devices.a.path(), port, linkedStart(StartSync::Refused), nothing);
    const auto calls = devices.service.lines();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& line) {
        return line.find("CloudService.pullData") != std::string::npos;
    })) << "the device never pulled";
    EXPECT_EQ(moneyOn(devices.a.path()), 1111);
    expectOnlyMoneyChanged(devices.a.path());
}

// A gateway that takes the connection and never answers: each call runs out its short time-out,
// the push is retried and given up with the notice, and the counted save stays on the disk.
TEST_F(CloudDevicesInProcess, APushThatNeverHearsBackTimesOutAndTheLocalGameIsKept)
{
    testing_support::SilentListener silent;
    ASSERT_NE(silent.port(), 0);
    testing_support::TempDir a;
    e2e::copyFolder(e2e::preparedSave(), a.path());
    runOnDevice(
        a.path(), silent.port(), unlinkedStart,
        [](InProcessGame& game, Findings& found) { earnAndSave(game, found, 4444, false); }, 2);
    EXPECT_EQ(moneyOn(a.path()), 4444);
    expectOnlyMoneyChanged(a.path());
}

// Once B has pulled A's save both hold one pair; when both then play offline to the same version,
// the second to come back must meet a conflict, not a SYNC that would leave the two apart for good.
TEST_F(CloudDevicesInProcess, OnePairPlayedOfflineOnBothMeetsInAConflict)
{
    TwoDevices devices;
    ASSERT_NE(devices.port(), 0) << "bramble-cloud did not start";
    const int port = devices.port();
    devices.aPushes1111();
    runOnDevice(devices.b.path(), port, unlinkedStart,
                [](InProcessGame& game, Findings& found) { sync(game, found, "conflict_remote"); });
    EXPECT_EQ(moneyOn(devices.b.path()), 1111) << "B did not pull A's game";

    runOnDevice(devices.a.path(), kOffline, linkedStart(StartSync::Offline),
                [](InProcessGame& game, Findings& found) { earnAndSave(game, found, 2222, false); });
    runOnDevice(devices.b.path(), kOffline, linkedStart(StartSync::Offline),
                [](InProcessGame& game, Findings& found) { earnAndSave(game, found, 3333, false); });

    runOnDevice(devices.a.path(), port, linkedStart(), nothing);
    runOnDevice(devices.b.path(), port, linkedStart(StartSync::Through, "conflict_local"), nothing);
    runOnDevice(devices.a.path(), port, linkedStart(StartSync::Through, "conflict_remote"), nothing);
    EXPECT_EQ(moneyOn(devices.a.path()), 3333);
    EXPECT_EQ(moneyOn(devices.b.path()), 3333);
}

// The service goes away while the device plays, after it signed in and synced: the next counted
// save reaches the disk, its push fails, is retried and given up with the notice.
TEST_F(CloudDevicesInProcess, AServiceThatGoesAwayMidRunLeavesTheCountedSaveOnTheDisk)
{
    testing_support::TempDir a;
    e2e::copyFolder(e2e::preparedSave(), a.path());
    EXPECT_EXIT(
        {
            // Started in the device's own process, so that the device's step can stop it.
            e2e::CloudServiceProcess service;
            if (service.port() == 0) {
                std::fprintf(stderr, "bramble-cloud did not start\n");
                std::_Exit(1);
            }
            onDevice(a.path(), service.port(), unlinkedStart, [&](InProcessGame& game, Findings& found) {
                sync(game, found);
                earnAndSave(game, found, 1111, true);
                found.expect(service.stop().exitCode == 0, "the service did not stop cleanly");
                earnAndSave(game, found, 5555, false);
            });
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(moneyOn(a.path()), 5555);
    expectOnlyMoneyChanged(a.path());
}

// Web-payment credits that the service holds for the account ride the next pull: within the
// game's bound they are credited once; beyond it they are ignored whole.
TEST_F(CloudDevicesInProcess, CreditsFromTheServiceAreTakenOnceAndOnlyWithinTheBound)
{
    TwoDevices devices;
    ASSERT_NE(devices.port(), 0) << "bramble-cloud did not start";
    devices.aPushes1111();
    const auto program = testing_support::binDir() / "bramble-cloud";
    const std::string data = (devices.service.folder() / "data").string();
    auto grant = [&](const char* soft) {
        const e2e::Outcome granted = e2e::run(program, {"--data", data, "--grant-credits", "1", soft, "0"});
        ASSERT_EQ(granted.exitCode, 0) << granted.err;
    };
    auto pullOnce = [](InProcessGame& game, Findings& found) {
        e2e::pullOnce(game, found, kFramesForEveryTimeOut);
    };
    struct Case {
        const char* soft;
        int money; // after the pull and the one after it
    };
    for (const Case& c : {Case{"250", 1111 + 250}, Case{"2000000", 1111 + 250}}) {
        SCOPED_TRACE(c.soft);
        grant(c.soft);
        runOnDevice(devices.a.path(), devices.port(), linkedStart(),
                    [&](InProcessGame& game, Findings& found) {
                        pullOnce(game, found);
                        pullOnce(game, found);
                    });
        EXPECT_EQ(moneyOn(devices.a.path()), c.money);
    }
}

} // namespace
