/*
 * Runs the step that reads the saved game and checks that it forks the start-up chain into texture
 * loading and the intro, once, however the social login ends. The storage is scripted to report a
 * save type: "local" goes straight on, while "remote" leads to a login whose answer each test
 * plays through a static script. A login may also end in a reboot, which normally asks for the
 * intro one second later; StartUpIntro decides whether the chain's own request stands in for that
 * one. Tests therefore let time pass with settle before they count the intro requests.
 */
#include "controllers/commands/startUp/CmdLoadDatas.hpp"

#include "controllers/commands/startUp/CmdPrepareIntro.hpp"
#include "controllers/events/EventApplication.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelDownload.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/device/NetworkInfoExtension.hpp"
#include "tracking/TrackerManager.hpp"

#include "game/controllers/commands/startUp/LoadingFixture.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "support/FakeNetworkInfo.hpp"
#include "support/RecordingCloudService.hpp"
#include "support/models/CloudGateway.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

// A database whose save row holds one save type and nothing else.
class SaveRowStorage : public SQLStorageFake {
public:
    // The statement and its arguments are ignored, so every query gets the same single row.
    std::optional<Rows> request(const std::string&, const platform::Value&) override
    {
        return Rows{platform::Value::object({{"saveType", saveType}})};
    }

    // Read at each request, so a test can change it between runs without replacing the storage.
    std::string saveType = "local";
};

// The saved-game step with the social login played by the test.
class ScriptedLoadDatas : public CmdLoadDatas {
public:
    using Script = std::function<void(ScriptedLoadDatas& step, ModelFacebook::OnComplete onComplete,
                                      ModelFacebook::Callback onCancel)>;
    // Static because run creates the step itself, which leaves the test no instance to configure
    // beforehand.
    static inline Script script;
    static inline int logins = 0;

protected:
    void login(ModelFacebook::OnComplete onComplete, ModelFacebook::Callback onCancel) override
    {
        // Counted before the script is called. Calling an empty std::function throws, so a login
        // in a test that set no script cannot pass unnoticed.
        ++logins;
        script(*this, std::move(onComplete), std::move(onCancel));
    }
};

// What the soft reboot does about the intro: one second after it cleared the screens it asks
// for the intro, unless the start-up chain's request stands in for it.
class RebootIntro : public platform::mvc::Command {
public:
    void execute() override
    {
        // The captured keepAlive result holds the command until the delayed call has run; with
        // this alone the call could reach a destroyed object.
        platform::Runtime::current()->callLater(1.0, [this, alive = keepAlive()] {
            // The cover is looked up after the second has passed, not when the reboot is asked
            // for, and taking it uses it up. A later reboot therefore asks for the intro again.
            if (StartUpIntro::takeRebootCovered())
                return;
            EventUI intro(EventUI::CMD_BUILD_INTRO, this, ViewClass("ViewIntro"), nullptr, "high");
            dispatch(intro);
        });
    }
};

class CmdLoadDatasTest : public LoadingFixture {
protected:
    void SetUp() override
    {
        LoadingFixture::SetUp();
        // The tracker, the login counter and the script are static, so they are put back to their
        // starting state for each test.
        TrackerManager::reset();
        ScriptedLoadDatas::logins = 0;
        ScriptedLoadDatas::script = nullptr;
    }
    void wire() override
    {
        LoadingFixture::wire();
        auto save = std::make_shared<ModelSave>();
        // The save model is given the scripted storage before it is mapped, so whoever gets it
        // from the injector reads the scripted row.
        save->setStorage(storage);
        injector->mapValue<ModelSave>(save);
        commands->mapEvent<RebootIntro, EventApplication>(EventApplication::CMD_REBOOT);
        map<CmdPrepareIntro>(EventStartUp::CMD_PREPARE_INTRO);
        hear(EventApplication::CMD_REBOOT);
    }
    void TearDown() override
    {
        // One script captures a local variable of its test by reference, so it must not stay
        // behind when that test is over.
        ScriptedLoadDatas::script = nullptr;
        TrackerManager::reset();
        LoadingFixture::TearDown();
    }

    // Counts the reads of the saved game by their timing line in the log.
    std::size_t pulls() const { return log->count("i:ProcessTime : Models :: pullDB"); }
    // The start-up types heard, in order.
    std::vector<std::string> startUpHeard() const
    {
        std::vector<std::string> found;
        // Interface and application events are recorded in the same list; keeping only the
        // "StartUpEvent." prefix leaves the order of the chain itself.
        for (const auto& type : heard)
            if (type.rfind("StartUpEvent.", 0) == 0)
                found.push_back(type);
        return found;
    }

    std::shared_ptr<SaveRowStorage> storage = std::make_shared<SaveRowStorage>();
};

// The loading branch first, then the intro.
const std::vector<std::string> kFork = {EventStartUp::CMD_LOAD_TEXTURES_STARTUP,
                                        EventStartUp::CMD_PREPARE_INTRO};

// Sends the reboot request from within the step, as a login that finds another account would.
void reboot(platform::mvc::Command& step)
{
    EventApplication request(EventApplication::CMD_REBOOT, &step);
    step.dispatch(request);
}

struct Case {
    const char* name;
    const char* saveType;
    ScriptedLoadDatas::Script login;
    int logins;
    std::size_t pulls;
    bool rebooted;
};

// Each row gives the expected logins, pulls and reboot. The saved game is pulled once to learn the
// save type; only a completed login pulls it again, so "own account" expects 2 and the rest 1.
const std::vector<Case> kCases = {
    {"local save: no login", "local", nullptr, 0, 1, false},
    {"own account: pulled again after the login", "remote",
     [](ScriptedLoadDatas&, ModelFacebook::OnComplete done, ModelFacebook::Callback) { done(true); }, 1, 2,
     false},
    {"cancelled login: the local save stands", "remote",
     [](ScriptedLoadDatas&, ModelFacebook::OnComplete, ModelFacebook::Callback cancel) { cancel(); }, 1, 1,
     false},
    {"another account: a reboot and no answer", "remote",
     [](ScriptedLoadDatas& step, ModelFacebook::OnComplete, ModelFacebook::Callback) { reboot(step); }, 1, 1,
     true},
    {"a late answer after the reboot changes nothing", "remote",
     [](ScriptedLoadDatas& step, ModelFacebook::OnComplete done, ModelFacebook::Callback cancel) {
         // By now the step has handed on because of the reboot, so neither answer may pull again
         // or fork the chain a second time.
         reboot(step);
         done(true);
         cancel();
     },
     1, 1, true},
};

TEST_F(CmdLoadDatasTest, ForksTheChainOnceWithTheIntroRequestedOnceHoweverTheLoginEnds)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // All rows share one test, so the surroundings are rebuilt for each; otherwise the counts
        // of 1 below would add up from row to row.
        restart();
        ScriptedLoadDatas::logins = 0;
        storage->saveType = c.saveType;
        ScriptedLoadDatas::script = c.login;
        ProcessTime::start("CMD_LOAD_DATAS");
        run<ScriptedLoadDatas>(EventStartUp::CMD_LOAD_DATAS);
        settle(); // past the reboot's second
        EXPECT_EQ(ScriptedLoadDatas::logins, c.logins);
        EXPECT_EQ(pulls(), c.pulls);
        EXPECT_EQ(startUpHeard(), kFork);
        // In the rebooted rows two sides could ask for the intro, the chain and the delayed reboot
        // command. The total must still be 1.
        EXPECT_EQ(count(EventUI::CMD_BUILD_INTRO), 1u);
        EXPECT_EQ(count(EventApplication::CMD_REBOOT), c.rebooted ? 1u : 0u);
        expectMarks("CMD_LOAD_DATAS", {"CMD_LOAD_TEXTURES_STARTUP"});
        EXPECT_FALSE(StartUpIntro::rebootCovered()) << "the reboot took its cover";
        // Another request for the step must not fork the chain again.
        send(EventStartUp::CMD_LOAD_DATAS);
        EXPECT_EQ(count(EventStartUp::CMD_PREPARE_INTRO), 1u);
    }
}

// The store model's check of the purchases left pending, counted.
class CountingInApp : public ModelInApp {
public:
    void verifyPendingTransactions(Callback onDone) override
    {
        // Counts the pass and answers at once, so the step is never left waiting for the store.
        ++passes;
        if (onDone)
            onDone();
    }
    int passes = 0;
};

// Once the saved game is read, a phone with a cloud session checks its pending purchases again;
// without a session, or off the phone, nothing is asked.
TEST_F(CmdLoadDatasTest, APhoneWithACloudSessionChecksItsPendingPurchasesOnce)
{
    struct Case {
        const char* name;
        testing_support::DeviceCase device;
        bool session;
        int passes;
    };
    // Only the first row meets both conditions, a phone and a session; each of the other two lacks
    // exactly one of them.
    const std::vector<Case> cases = {
        {"a phone signed in", testing_support::DeviceCase::Android, true, 1},
        {"a phone without a session", testing_support::DeviceCase::Android, false, 0},
        {"the desktop signed in", testing_support::DeviceCase::Linux, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The device facts are changed before the system properties are reset, so nothing kept
        // from the previous row's device is used.
        platform::device::Device::setFacts(testing_support::deviceFacts(c.device));
        SystemProperties::reset();
        testing_support::FakeNetworkInfo::install();
        auto users = std::make_shared<ModelUser>();
        users->create();
        users->user()->setDid("phone-1");
        auto cloud = std::make_shared<testing_support::RecordingCloudService>();
        // Scripted answers for the cloud calls, so that authenticate can succeed without a
        // network.
        cloud->replies = {{"authenticate", platform::Value::object({{"auid", "5"}, {"expire", 4e9}})},
                          {"setLocale", true},
                          {"getConfig", platform::Value::object()}};
        auto inApp = std::make_shared<CountingInApp>();
        // The player and the cloud gateway must be mapped before the session is opened, and the
        // counting store model before the step runs.
        injector->mapValue<ModelUser>(users);
        testing_support::mapCloudGateway(*injector, cloud);
        injector->mapValue<ModelInApp>(inApp);
        // The session is opened ahead of the step, since the step checks for an existing one when
        // it has read the save.
        if (c.session)
            injector->getInstance<ModelCloud>()->authenticate(nullptr, nullptr);
        // A local save keeps the social login out of this test; no script is set for one.
        storage->saveType = "local";
        ProcessTime::start("CMD_LOAD_DATAS");
        run<ScriptedLoadDatas>(EventStartUp::CMD_LOAD_DATAS);
        EXPECT_EQ(inApp->passes, c.passes);
        EXPECT_EQ(startUpHeard(), kFork);
        // Removes the fake network information before the next row installs its own.
        platform::device::NativeExtensions::reset();
    }
    // Device facts and system properties are static and would otherwise still describe the last
    // row in later tests.
    platform::device::Device::reset();
    SystemProperties::reset();
}

TEST_F(CmdLoadDatasTest, ALaterRebootAsksForTheIntroItself)
{
    storage->saveType = "remote";
    ScriptedLoadDatas::script = [](ScriptedLoadDatas&, ModelFacebook::OnComplete done,
                                   ModelFacebook::Callback) { done(true); };
    run<ScriptedLoadDatas>(EventStartUp::CMD_LOAD_DATAS);
    // This reboot comes after the step has finished, so no cover is left for it and RebootIntro
    // asks for the intro itself. Together with the chain's own request that makes 2.
    EventApplication later(EventApplication::CMD_REBOOT, nullptr);
    bus->dispatchEvent(later);
    settle();
    EXPECT_EQ(count(EventUI::CMD_BUILD_INTRO), 2u) << "the step no longer listens once it has handed on";
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_TEXTURES_STARTUP), 1u);
}

TEST_F(CmdLoadDatasTest, ALoginThatNeverAnswersHoldsTheStepUntilItsReboot)
{
    storage->saveType = "remote";
    ModelFacebook::OnComplete kept;
    // Keeps the completion callback instead of calling it, so the login stays open. The cancel
    // callback is dropped at once.
    ScriptedLoadDatas::script = [&kept](ScriptedLoadDatas&, ModelFacebook::OnComplete done,
                                        ModelFacebook::Callback) { kept = std::move(done); };
    run<ScriptedLoadDatas>(EventStartUp::CMD_LOAD_DATAS);
    // With both callbacks gone, nothing in the login refers to the step any longer. The step has
    // to stay alive by other means, or the reboot below would find no listener.
    kept = nullptr; // the model forgets its callbacks, as one that reboots may
    settle();
    // Even after time has passed nothing may have been sent: the step waits and does not give up
    // on the login.
    EXPECT_TRUE(heard.empty());
    EventApplication request(EventApplication::CMD_REBOOT, nullptr);
    bus->dispatchEvent(request);
    settle();
    // The reboot alone releases the step, with the usual fork and a single intro request.
    EXPECT_EQ(startUpHeard(), kFork);
    EXPECT_EQ(count(EventUI::CMD_BUILD_INTRO), 1u);
}

} // namespace
} // namespace bramble::test
