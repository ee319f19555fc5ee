/*
 * Drives ModelCloudSave through status queries, pulls, pushes and conflict choices, over a real
 * game state in a fake SQL store. A test starts an operation, then answers or fails the open call
 * by its method name, and the model reacts within that answer: it changes the state, asks for a
 * save on the bus or sends its next call. Listeners and callbacks write to one list, `heard`, so
 * comparing it checks the order of saves, notices and callbacks together. That list, the notices
 * and the client's calls pile up, so tests with several exchanges clear what they compare in
 * between.
 */
#include "models/ModelCloudSave.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/SaveTypes.hpp"
#include "tracking/InsightEvents.hpp"
#include "utils/cloud/decodeCloudData.hpp"
#include "utils/cloud/verifyCloudData.hpp"
#include "platform/core/Json.hpp"
#include "platform/storage/Settings.hpp"

#include "game/controllers/commands/GameCommandsFixture.hpp"
#include "support/RecordingCloudService.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using platform::Value;
using testing_support::GameState;
using testing_support::RecordingCloudService;

constexpr const char* kModelName = "ModelCloudSave";
constexpr int kRemoteHard = 20;

// The synchroniser over the game's real models on a real database, its client a recording fake
// that the test answers. The save requests it sends are carried out as the save command does
// (write, then a push for a counted save linked to the cloud), and every notice is kept.
class ModelCloudSaveTest : public GameCommandsFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first because the state and its bus are used from here on. The
        // model is a plain member rather than an injected object, so its dispatcher and
        // collaborators are handed over by hand.
        GameCommandsFixture::SetUp();
        // Building and reading the database before the model is wired leaves a committed save
        // behind, so a push has something to send from the start. NothingCommittedIsNothingToPush
        // swaps in a bare ModelSave to get the opposite.
        state->save->buildDB();
        state->save->pullDB();
        model->setEventDispatcher(state->bus);
        model->setCollaborators(cloud, state->save, user());
        for (const auto& named : EventCloudSave::types())
            state->bus->addEventListener(std::string(named.value), [this](platform::Event& event) {
                // The type is noted for whatever arrives under these names, while a payload is
                // kept just for a real EventCloudSave. Tests can therefore read the order from
                // `heard` and the data from `notices`.
                heard.push_back(event.type());
                if (auto* notice = dynamic_cast<EventCloudSave*>(&event))
                    notices.push_back(notice->payload());
            });
        state->bus->addEventListener(EventUI::HIDE, [this](platform::Event&) { heard.push_back("HIDE"); });
        state->bus->addEventListener(EventApplication::CMD_SAVE, [this](platform::Event& event) {
            // A data value of 1 marks a counted save. The text in `heard` keeps the two kinds
            // apart, since a pull or push asks for an uncounted save and credited money for a
            // counted one.
            const bool counted = static_cast<EventApplication&>(event).dataValue().toInt() == 1;
            heard.push_back(counted ? "CMD_SAVE true" : "CMD_SAVE false");
            // The order of the conditions matters: a full disk skips the write altogether, and a
            // push follows only a write that succeeded, because the push sends what is committed.
            // It starts inside the model's own dispatch, so it is already open when the answered
            // pull returns to the test.
            if (!diskFull && state->save->saveDB(counted).ok() && counted && state->save->saveType == SaveTypes::REMOTE)
                model->saveCloud();
        });
    }

    void TearDown() override
    {
        // The platform flag and the setting overrides live outside the fixture object, so without
        // this a test that changes them would alter the ones that run after it.
        ConfigApplication::PLATFORM_WEB = false;
        platform::storage::Settings::clearTestOverrides();
        GameCommandsFixture::TearDown();
    }

    std::shared_ptr<ModelUser> user() { return state->get<ModelUser>(); }

    // An envelope from another device of the account: this game with other currency, saved there.
    Value remoteEnvelope(int softMoney, Value tmpCredits = nullptr)
    {
        // A second game on its own store, so building the envelope leaves the tested state alone.
        // The money is saved there before the envelope is made.
        GameState other(std::make_shared<SQLStorageFake>());
        auto player = other.get<ModelUser>()->getClonedUser();
        player->setSoftMoney(softMoney);
        player->setHardMoney(kRemoteHard);
        other.get<ModelUser>()->update(player);
        other.save->saveDB(false);
        Value envelope = other.save->getCloudData();
        // The credits are set on the finished envelope, beside the save text and not inside it. A
        // pull has to read them separately, and the envelope still passes its check with them
        // added.
        envelope.set("tmp_credits", std::move(tmpCredits));
        return envelope;
    }

    static Value pulled(const Value& envelope, int ui, int v)
    {
        // UI and V stand next to the envelope, and these are the counters a pull takes over. The
        // save inside the envelope has counters of its own, which differ from the 7 and 12 that
        // the first pull test expects.
        return Value::object({{"data", envelope}, {"UI", ui}, {"V", v}});
    }

    // The save object inside the envelope of the latest open push.
    Value pushedSave()
    {
        // The scan stops at the first open push in call order. The model runs one exchange at a
        // time, so the tests that use this have a single push open.
        for (const auto& call : cloud->calls)
            if (call.open && call.method == "pushData") {
                // The first argument of a push is the envelope as JSON text; the second is the
                // save's V.
                auto envelope = platform::parseJson(call.args.at(0).asString());
                // EXPECT and not ASSERT, because a fatal assertion needs a function that returns
                // void. After a failed parse the caller gets an empty value to compare instead of
                // reading a missing one.
                EXPECT_TRUE(envelope.ok() && verifyCloudData(envelope.value()));
                return envelope.ok() ? decodeCloudData(envelope.value()).value() : Value();
            }
        ADD_FAILURE() << "no push is open";
        return Value();
    }

    // Counts log warnings of the model.
    int warnings() const
    {
        int count = 0;
        // A warning is a log line that starts with "w:". The model's name must be in it too, so
        // warnings of other classes do not count.
        for (const auto& line : logger->lines)
            if (line.find(kModelName) != std::string::npos && line.starts_with("w:"))
                ++count;
        return count;
    }

    // initialize with callbacks that note their answers in `heard`.
    void initialize(bool withError = true)
    {
        // The reboot flag becomes part of the text, which lets a test tell a kept local game
        // ("done") from a replaced one ("done reboot"). Without the error callback the model gets
        // an empty function and has to cope with it.
        model->initialize([this](bool needReboot) { heard.push_back(needReboot ? "done reboot" : "done"); },
                          withError ? ModelCloudSave::Callback([this] { heard.push_back("error"); }) : nullptr);
    }

    std::shared_ptr<RecordingCloudService> cloud = std::make_shared<RecordingCloudService>();
    // Held by a shared pointer so that a test can drop the model while a call is open, or put a
    // fresh one in its place.
    std::shared_ptr<ModelCloudSave> model = std::make_shared<ModelCloudSave>();
    std::vector<std::string> heard;
    std::vector<EventCloudSavePayload> notices;
    // The save requests write nothing, as on a full disk.
    bool diskFull = false;
};

using Heard = std::vector<std::string>;

TEST_F(ModelCloudSaveTest, SyncBeforeAndAfterInitialisation)
{
    initialize();
    EXPECT_TRUE(model->busy());
    ASSERT_TRUE(cloud->answer("checkSaveStatus", "SYNC"));
    // The same SYNC answer ends in two ways. The one that completes initialisation hides the
    // overlay, runs the callback and then sends the initialised notice; the later one below has no
    // caller waiting and just reports that the data is level.
    EXPECT_EQ(heard, (Heard{"HIDE", "done", "EventCloudSave.CMD_DATA_INITILIZED"}));
    EXPECT_TRUE(model->initialized());
    EXPECT_FALSE(model->busy());
    ASSERT_EQ(notices.size(), 1u);
    ASSERT_TRUE(notices[0].localData);
    EXPECT_TRUE(verifyCloudData(notices[0].localData->save()));

    heard.clear();
    // With true, the push asks for the status first, and SYNC then makes it needless. Without the
    // argument, pushData sends at once.
    model->pushData(true);
    ASSERT_TRUE(cloud->answer("checkSaveStatus", "SYNC"));
    EXPECT_EQ(heard, (Heard{"EventCloudSave.CMD_DATA_SYNCHRONISED"}));
}

TEST_F(ModelCloudSaveTest, StatusAnswersLeadToTheirExchange)
{
    struct Case {
        const char* answer;
        const char* next; // the call that follows
    };
    for (const Case& c : {Case{"PULL", "pullData"}, Case{"PUSH", "pushData"}, Case{"CONFLICT", "pullData"}}) {
        SCOPED_TRACE(c.answer);
        // Each case needs a model that is not initialised and has no exchange open, since
        // saveCloud asks for the status only in that state. The bus listeners belong to the state
        // and go on working for the new model.
        cloud = std::make_shared<RecordingCloudService>();
        model = std::make_shared<ModelCloudSave>();
        model->setEventDispatcher(state->bus);
        model->setCollaborators(cloud, state->save, user());
        model->saveCloud();
        EXPECT_FALSE(model->busy()) << "the first query leaves the flag alone";
        ASSERT_TRUE(cloud->answer("checkSaveStatus", c.answer));
        EXPECT_TRUE(cloud->hasOpen(c.next));
        EXPECT_TRUE(model->busy());
        // PULL and CONFLICT both lead to pullData, so the conflicted flag is what later decides
        // whether the pulled copy is applied or shown to the player.
        EXPECT_EQ(model->conflicted(), std::string(c.answer) == "CONFLICT");
    }
}

TEST_F(ModelCloudSaveTest, PullAppliesTheCloudCopyAndWritesItWhole)
{
    // The starting counters differ from the answer's 7 and 12, so the checks below can only pass
    // if the pull really replaced them.
    state->save->ui = 1;
    state->save->v = 3;
    model->pullData();
    ASSERT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(4321), 7, 12)));

    EXPECT_EQ(user()->user()->softMoney(), 4321);
    EXPECT_EQ(state->save->ui, 7);
    EXPECT_EQ(state->save->uiServer, 7);
    EXPECT_EQ(state->save->v, 12);
    // The local counters and their server twins end up equal, which is how the model records that
    // this game is level with the cloud.
    EXPECT_EQ(state->save->vServer, 12);
    EXPECT_EQ(state->save->saveType, SaveTypes::REMOTE);
    // The save is an uncounted one. A counted save would start a push of the very copy that has
    // just been pulled.
    EXPECT_EQ(heard, (Heard{"CMD_SAVE false", "EventCloudSave.CMD_DATA_INITILIZED"}));

    // What the next run reads from the file.
    reopen();
    // A new game on the same storage finds the money, V and save type again, so the pull reached
    // the file and not just the memory.
    GameState next(_storage);
    next.save->pullDB();
    EXPECT_EQ(next.get<ModelUser>()->user()->softMoney(), 4321);
    EXPECT_EQ(next.save->v, 12);
    EXPECT_EQ(next.save->saveType, SaveTypes::REMOTE);

    heard.clear();
    model->pullData();
    ASSERT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(10), 7, 13)));
    // The model is initialised by now, so the second pull is reported as an update.
    EXPECT_EQ(heard, (Heard{"CMD_SAVE false", "EventCloudSave.CMD_DATA_UPDATED"}));
}

// The service hands back the envelope as the JSON text it was pushed as.
TEST_F(ModelCloudSaveTest, PullTakesTheEnvelopeAsJsonTextToo)
{
    model->pullData();
    ASSERT_TRUE(cloud->answer("pullData", pulled(platform::toJson(remoteEnvelope(777)), 2, 5)));
    EXPECT_EQ(user()->user()->softMoney(), 777);
    EXPECT_EQ(state->save->v, 5);
}

TEST_F(ModelCloudSaveTest, PushSendsTheCommittedSaveAndTakesTheAnswer)
{
    auto player = user()->getClonedUser();
    player->setSoftMoney(500);
    user()->update(player);
    ASSERT_TRUE(state->save->saveDB(true).ok());
    const std::int64_t committedV = state->save->v;
    // Changed in memory only, as inside a tutorial chapter or after a failed write.
    player->setSoftMoney(900);
    user()->update(player);
    // Memory now holds 900 and a V one higher than the file. A push that read memory would send
    // these; the checks expect 500 and the committed V.
    ++state->save->v;

    model->pushData();
    ASSERT_TRUE(cloud->hasOpen("pushData"));
    EXPECT_EQ(cloud->oldestOpen()->args.at(1).asInt(), committedV);
    EXPECT_EQ(pushedSave().get("users").at(0).get("softMoney").toInt(), 500);

    ASSERT_TRUE(cloud->answer("pushData", Value::object({{"UI", 4}, {"V", 9}})));
    // The answer's counters replace the local ones, which also undoes the raise made in memory
    // above, and an uncounted save then writes them.
    EXPECT_EQ(state->save->ui, 4);
    EXPECT_EQ(state->save->uiServer, 4);
    EXPECT_EQ(state->save->v, 9);
    EXPECT_EQ(state->save->vServer, 9);
    EXPECT_EQ(heard, (Heard{"CMD_SAVE false", "EventCloudSave.CMD_DATA_INITILIZED"}));

    heard.clear();
    model->saveCloud(); // initialised: a push at once
    ASSERT_TRUE(cloud->answer("pushData", Value::object({{"UI", 4}, {"V", 10}})));
    // A push that completes initialisation gives the initialised notice, as a pull does. Later
    // pushes report that the data was sent.
    EXPECT_EQ(heard, (Heard{"CMD_SAVE false", "EventCloudSave.CMD_DATA_SENT"}));
}

// A pull applied in memory whose save did not reach the disk: a push sends what the disk holds,
// not the half-made game (whose tables have no rows until that save).
TEST_F(ModelCloudSaveTest, APushAfterAnUnwrittenPullSendsWhatTheDiskHolds)
{
    auto player = user()->getClonedUser();
    player->setSoftMoney(321);
    user()->update(player);
    ASSERT_TRUE(state->save->saveDB(false).ok());
    // Taken before the pull, this is the copy that the push further down must match.
    const Value committed = state->save->getCloudObject();

    // From here the listener still notes the save request but writes nothing, so memory holds 4321
    // while the file keeps 321.
    diskFull = true;
    model->pullData();
    ASSERT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(4321), 7, 12)));
    EXPECT_EQ(user()->user()->softMoney(), 4321);

    model->pushData();
    const Value pushed = pushedSave();
    // An empty text means that no difference was found. The pull put V 12 into memory, so the
    // separate check on V shows that the counter comes from the file as well.
    EXPECT_EQ(GameState::differenceBetween(pushed, committed), "");
    EXPECT_EQ(pushed.get("users").at(0).get("softMoney").toInt(), 321);
    EXPECT_EQ(pushed.get("save").get("v"), committed.get("save").get("v"));
}

TEST_F(ModelCloudSaveTest, NothingCommittedIsNothingToPush)
{
    // This save was neither built nor written, so there is no committed copy. The push ends in the
    // error notice without a call, and the model must be free again afterwards.
    auto save = std::make_shared<ModelSave>();
    model->setCollaborators(cloud, save, user());
    model->pushData();
    EXPECT_EQ(cloud->methods(), Heard{});
    EXPECT_EQ(heard, (Heard{"EventCloudSave.CMD_ERROR"}));
    EXPECT_FALSE(model->busy());
}

TEST_F(ModelCloudSaveTest, EveryCallIsTriedFourTimesThenTheErrorNotice)
{
    struct Case {
        const char* name;
        std::function<void()> start;
        const char* method;
    };
    // The cases share one model, so each failure must leave it free and still not initialised.
    // Otherwise the next start would be dropped, or saveCloud would push at once instead of asking
    // for the status.
    const std::vector<Case> cases = {
        {"status query", [this] { initialize(); }, "checkSaveStatus"},
        {"first status query", [this] { model->saveCloud(); }, "checkSaveStatus"},
        {"pull", [this] { model->pullData(); }, "pullData"},
        {"push", [this] { model->pushData(); }, "pushData"},
        {"conflicting pull", [this] { model->pullConflictingData(); }, "pullData"},
        {"local resolution", [this] { model->resolvingConflictKeepingLocalData(); }, "resolveConflict"},
        {"remote resolution", [this] { model->resolvingConflictKeepingRemoteData(); }, "resolveConflict"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        cloud->calls.clear();
        const std::int64_t v = state->save->v, vServer = state->save->vServer;
        c.start();
        for (int attempt = 1; attempt <= 4; ++attempt) {
            // The model repeats the call from inside the failure, so the next round finds one open
            // again. After the fourth failure nothing is open and the count stands at 4.
            ASSERT_TRUE(cloud->fail(c.method)) << "attempt " << attempt;
            if (attempt < 4) {
                // The first status query, started by saveCloud, does not set the busy flag, so it
                // is exempt from this check.
                EXPECT_TRUE(model->busy() || std::string(c.name) == "first status query");
            }
        }
        EXPECT_FALSE(cloud->hasOpen(c.method));
        EXPECT_EQ(cloud->count(c.method), 4);
        // Only the last entry is compared, because the initialize case also notes the overlay and
        // its error callback before the notice.
        EXPECT_EQ(heard.back(), "EventCloudSave.CMD_ERROR");
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "EventCloudSave.CMD_ERROR"), 1);
        EXPECT_FALSE(model->busy());
        EXPECT_EQ(state->save->v, v);
        EXPECT_EQ(state->save->vServer, vServer);
    }
}

// A client that fails inside the call (no gateway yet) ends the same way, at once.
TEST_F(ModelCloudSaveTest, FailuresInsideTheCallEndTooAndFreeTheModel)
{
    // Four scripted failures match the four tries. The whole chain then runs inside the single
    // status answer below, without a call left open for the test to fail.
    for (int i = 0; i < 4; ++i)
        cloud->script("pullData", std::nullopt);
    initialize();
    ASSERT_TRUE(cloud->answer("checkSaveStatus", "PULL"));
    EXPECT_EQ(heard, (Heard{"HIDE", "error", "EventCloudSave.CMD_ERROR"}));
    EXPECT_FALSE(model->busy());
}

TEST_F(ModelCloudSaveTest, TwoFailuresThenAnAnswerResetTheCount)
{
    model->pullData();
    ASSERT_TRUE(cloud->fail("pullData"));
    ASSERT_TRUE(cloud->fail("pullData"));
    ASSERT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(5), 1, 1)));
    // Three failures are one short of the limit. The test makes 2 + 3 × 3 = 11 failures without an
    // error notice, which works only if an answer sets the count back to zero.
    for (int i = 0; i < 3; ++i) {
        model->pullData();
        ASSERT_TRUE(cloud->fail("pullData"));
        ASSERT_TRUE(cloud->fail("pullData"));
        ASSERT_TRUE(cloud->fail("pullData"));
        ASSERT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(5), 1, 1)));
    }
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "EventCloudSave.CMD_ERROR"), 0);
}

TEST_F(ModelCloudSaveTest, ABadPullAnswerIsAFailureAndChangesNothing)
{
    Value tampered = remoteEnvelope(99999, Value::object({{"credits_1", 100}}));
    std::string save = tampered.get("save").asString();
    // One character in the middle changes and the length stays the same, so only a check of the
    // content can notice. The choice between 'A' and 'B' makes sure that the character differs
    // from the old one.
    save[save.size() / 2] = save[save.size() / 2] == 'A' ? 'B' : 'A';
    tampered.set("save", save);
    struct Case {
        const char* name;
        Value answer;
    };
    const std::vector<Case> cases = {
        {"no V", Value::object({{"data", remoteEnvelope(99999)}, {"UI", 3}})},
        {"no data", Value::object({{"UI", 3}, {"V", 4}})},
        {"V null", Value::object({{"data", remoteEnvelope(99999)}, {"UI", 3}, {"V", nullptr}})},
        {"data not an envelope", pulled("{not json", 3, 4)},
        {"tampered save", pulled(tampered, 3, 4)},
        {"not a record", Value("PULL")},
    };
    auto player = user()->getClonedUser();
    // The refused copies carry 99999, so a partly applied answer would show against the 250
    // committed here.
    player->setSoftMoney(250);
    user()->update(player);
    state->save->saveDB(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        const auto before = state->save->getCloudObject();
        const int paiements = user()->user()->paiements();
        model->pullData();
        // A bad answer counts as a failed try, so the same one is needed four times before the
        // exchange ends.
        for (int attempt = 0; attempt < 4; ++attempt)
            ASSERT_TRUE(cloud->answer("pullData", c.answer));
        EXPECT_EQ(heard, (Heard{"EventCloudSave.CMD_ERROR"}));
        EXPECT_EQ(user()->user()->softMoney(), 250);
        // The tampered copy also carries credits. An unchanged count of payments shows that none
        // were granted before the check refused it.
        EXPECT_EQ(user()->user()->paiements(), paiements);
        EXPECT_EQ(state->save->ui, 0);
        EXPECT_EQ(state->save->v, before.get("save").get("v").asInt());
        EXPECT_EQ(GameState::differenceBetween(state->save->getCloudObject(), before), "");
    }
}

TEST_F(ModelCloudSaveTest, UnknownStatusIsRetried)
{
    initialize();
    // Status words must match exactly, so "sync" in small letters is as unknown as an empty text.
    // With the number that follows, these make the four tries that end the exchange.
    for (const char* answer : {"MAYBE", "sync", ""})
        ASSERT_TRUE(cloud->answer("checkSaveStatus", answer));
    ASSERT_TRUE(cloud->answer("checkSaveStatus", Value(3)));
    EXPECT_EQ(heard, (Heard{"HIDE", "error", "EventCloudSave.CMD_ERROR"}));
}

TEST_F(ModelCloudSaveTest, WebPaymentCreditsAreTakenOnceAndOnlyWhenSound)
{
    // credits_1 is soft money and credits_2 is hard. Hard counts only when soft is missing or
    // zero: 100 and 5 give 100 soft and no hard. An unsound soft value refuses the whole record,
    // so -5 and 5 add nothing and log a warning.
    struct Case {
        const char* name;
        Value credits;
        int soft; // added
        int hard;
        bool warned;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"soft wins",           Value::object({{"credits_1", 100}, {"credits_2", 5}}), 100, 0, false},
        {"hard alone",          Value::object({{"credits_1", 0}, {"credits_2", 5}}),   0,   5, false},
        {"hard, no soft field", Value::object({{"credits_2", 7}}),                     0,   7, false},
        {"whole real number",   Value::object({{"credits_1", 40.0}}),                  40,  0, false},
        {"at the bound",        Value::object({{"credits_2", 1'000'000}}),             0,   1'000'000, false},
        {"none",                nullptr,                                               0,   0, false},
        {"both zero",           Value::object({{"credits_1", 0}, {"credits_2", 0}}),   0,   0, false},
        {"negative",            Value::object({{"credits_1", -5}, {"credits_2", 5}}),  0,   0, true},
        {"fraction",            Value::object({{"credits_2", 1.5}}),                   0,   0, true},
        {"text",                Value::object({{"credits_1", "100"}}),                 0,   0, true},
        {"over the bound",      Value::object({{"credits_1", 1'000'001}}),             0,   0, true},
        {"not a record",        Value(100),                                            0,   0, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        cloud->calls.clear();
        logger->lines.clear();
        state->save->saveType = SaveTypes::REMOTE;
        Value envelope = remoteEnvelope(1000, c.credits);
        model->pullData();
        ASSERT_TRUE(cloud->answer("pullData", pulled(envelope, 2, 6)));

        // Each pull replaces the player before adding credits, so the cases do not build on each
        // other: the first gives 1000 + 100 = 1100, and the count of payments is 1 again for each
        // credited case.
        EXPECT_EQ(user()->user()->softMoney(), 1000 + c.soft);
        EXPECT_EQ(user()->user()->hardMoney(), kRemoteHard + c.hard);
        const bool credited = c.soft + c.hard > 0;
        EXPECT_EQ(user()->user()->paiements(), credited ? 1 : 0);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "CMD_SAVE true"), credited ? 1 : 0);
        EXPECT_EQ(warnings() > 0, c.warned);
        if (credited) {
            // The counted save pushes the credited game, whose envelope holds no credits.
            ASSERT_TRUE(cloud->hasOpen("pushData"));
            auto pushed = platform::parseJson(cloud->oldestOpen()->args.at(0).asString());
            ASSERT_TRUE(pushed.ok());
            // Credits that went back up with the push would be paid out again by the next pull.
            EXPECT_TRUE(pushed.value().get("tmp_credits").isNull());
            EXPECT_EQ(pushedSave().get("users").at(0).get("softMoney").toInt(), 1000 + c.soft);
            // The push has to be answered, or the model would stay busy and drop the next case's
            // pull.
            ASSERT_TRUE(cloud->answer("pushData", Value::object({{"UI", 2}, {"V", 7}})));
        }
        EXPECT_FALSE(model->busy());
    }
}

TEST_F(ModelCloudSaveTest, TheBoundIsASetting)
{
    // The model exists before the setting changes, so the bound is read when credits are judged.
    // It is inclusive: 51 is refused and 50 is added.
    platform::storage::Settings::overrideForTest("cloud.tmpCreditsMax", "50");
    model->pullData();
    ASSERT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(0, Value::object({{"credits_1", 51}})), 1, 1)));
    EXPECT_EQ(user()->user()->softMoney(), 0);
    model->pullData();
    ASSERT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(0, Value::object({{"credits_1", 50}})), 1, 1)));
    EXPECT_EQ(user()->user()->softMoney(), 50);
}

TEST_F(ModelCloudSaveTest, ConflictCarriesBothCopiesAndTheLocalChoicePushes)
{
    state->save->ui = 1;
    state->save->v = 5;
    initialize();
    const int softMoney = user()->user()->softMoney();
    ASSERT_TRUE(cloud->answer("checkSaveStatus", "CONFLICT"));
    Value cloudCopy = remoteEnvelope(31, Value::object({{"credits_1", 100}}));
    ASSERT_TRUE(cloud->answer("pullData", pulled(cloudCopy, 8, 20)));

    // Neither a save nor the initialize callback is heard. The caller goes on waiting until the
    // player has chosen.
    EXPECT_EQ(heard, (Heard{"EventCloudSave.CMD_CONFLICT"}));
    ASSERT_EQ(notices.size(), 1u);
    ASSERT_TRUE(notices[0].localData && notices[0].remoteData);
    EXPECT_EQ(notices[0].remoteData->UI(), 8);
    EXPECT_EQ(notices[0].remoteData->VServer(), 20);
    EXPECT_EQ(notices[0].remoteData->save().get("save"), cloudCopy.get("save"));
    EXPECT_TRUE(notices[0].remoteData->save().get("tmp_credits").isObject());
    EXPECT_EQ(notices[0].localData->V(), 5);
    // A conflict takes over the server's counters alone: the local V stays 5 while the server's V
    // becomes 20, and likewise UI stays 1 with 8 as its server twin.
    EXPECT_EQ(notices[0].localData->VServer(), 20);
    EXPECT_EQ(state->save->uiServer, 8);
    EXPECT_EQ(state->save->ui, 1);
    EXPECT_EQ(user()->user()->softMoney(), softMoney) << "a conflicting pull applies and credits nothing";
    // The model is free but marked as conflicted. Were it still busy, the player's choice would be
    // dropped like other requests during an exchange.
    EXPECT_FALSE(model->busy());
    EXPECT_TRUE(model->conflicted());

    // While the player chooses, a push fetches the conflict again instead.
    heard.clear();
    model->pushData();
    ASSERT_TRUE(cloud->hasOpen("pullData"));
    ASSERT_TRUE(cloud->answer("pullData", pulled(cloudCopy, 8, 20)));
    EXPECT_EQ(heard, (Heard{"EventCloudSave.CMD_CONFLICT"}));

    heard.clear();
    model->resolvingConflictKeepingLocalData();
    ASSERT_TRUE(cloud->answer("resolveConflict", Value(true)));
    EXPECT_TRUE(model->busy()) << "the push follows at once";
    ASSERT_TRUE(cloud->answer("pushData", Value::object({{"UI", 8}, {"V", 21}})));
    // The callback given to initialize at the start is answered here, after the push has been
    // saved. The local game stays in place, so no reboot is asked for.
    EXPECT_EQ(heard, (Heard{"CMD_SAVE false", "HIDE", "done", "EventCloudSave.CMD_DATA_INITILIZED",
                            "EventCloudSave.CMD_CONFLICT_RESOLVED"}));
    EXPECT_FALSE(model->conflicted());
    EXPECT_FALSE(model->busy());
}

TEST_F(ModelCloudSaveTest, TheCloudChoicePullsAndAsksForAReboot)
{
    initialize();
    ASSERT_TRUE(cloud->answer("checkSaveStatus", "CONFLICT"));
    ASSERT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(31), 8, 20)));
    heard.clear();
    model->resolvingConflictKeepingRemoteData();
    ASSERT_TRUE(cloud->answer("resolveConflict", Value(true)));
    // The copy that came with the conflict was only shown. After the service accepts the choice
    // the model pulls again and this time applies it, and since the running game was replaced the
    // callback asks for a reboot.
    ASSERT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(31), 8, 20)));
    EXPECT_EQ(user()->user()->softMoney(), 31);
    EXPECT_EQ(heard, (Heard{"CMD_SAVE false", "HIDE", "done reboot", "EventCloudSave.CMD_DATA_INITILIZED",
                            "EventCloudSave.CMD_CONFLICT_RESOLVED"}));
}

TEST_F(ModelCloudSaveTest, AFailedPushAfterKeepingTheLocalCopyRaisesTheConflictAgain)
{
    model->pushData(true);
    ASSERT_TRUE(cloud->answer("checkSaveStatus", "CONFLICT"));
    ASSERT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(31), 8, 20)));
    heard.clear();
    model->resolvingConflictKeepingLocalData();
    ASSERT_TRUE(cloud->answer("resolveConflict", Value(true)));
    // One failure is enough here: instead of the usual further tries, the model pulls the cloud
    // copy and reports the conflict anew, so the player can choose again.
    ASSERT_TRUE(cloud->fail("pushData"));
    ASSERT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(31), 8, 20)));
    EXPECT_EQ(heard, (Heard{"EventCloudSave.CMD_CONFLICT"}));
    EXPECT_TRUE(model->conflicted());
}

TEST_F(ModelCloudSaveTest, RequestsDuringAnExchangeAreDropped)
{
    model->pullData();
    model->saveCloud();
    model->pushData();
    model->pullData();
    model->resolvingConflictKeepingLocalData();
    // The four later requests are dropped and not queued; a caller who needs one has to ask again
    // after the exchange.
    EXPECT_EQ(cloud->methods(), (Heard{"pullData"}));
}

TEST_F(ModelCloudSaveTest, InitializeDuringAnExchangeIsAnsweredWhenItEnds)
{
    model->pullData();
    initialize();
    // Initialisation joins the running pull instead of opening a status query, and the pull's
    // answer completes it.
    EXPECT_EQ(cloud->methods(), (Heard{"pullData"}));
    ASSERT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(3), 1, 2)));
    EXPECT_EQ(heard, (Heard{"CMD_SAVE false", "HIDE", "done", "EventCloudSave.CMD_DATA_INITILIZED"}));

    heard.clear();
    model->pushData();
    initialize();
    initialize(false); // a second caller without an error callback is let go quietly
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(cloud->fail("pushData"));
    // Both waiting callers are let go by the same failure, with one overlay hide and one notice
    // between them.
    EXPECT_EQ(heard, (Heard{"HIDE", "error", "EventCloudSave.CMD_ERROR"}));
    EXPECT_FALSE(model->busy());
}

// The first status query runs beside another exchange and must not free it.
TEST_F(ModelCloudSaveTest, TheFirstQueryLeavesAnotherExchangeBusy)
{
    // The status query does not mark the model as busy, so the pull can start beside it. When PUSH
    // arrives, the pull is still under way and no push may start.
    model->saveCloud();
    model->pullData();
    ASSERT_TRUE(cloud->answer("checkSaveStatus", "PUSH"));
    EXPECT_TRUE(model->busy());
    EXPECT_FALSE(cloud->hasOpen("pushData"));
    EXPECT_TRUE(cloud->hasOpen("pullData"));
    EXPECT_TRUE(model->busy());
}

TEST_F(ModelCloudSaveTest, AnswersAfterTheModelIsGoneDoNothing)
{
    model->pullData();
    model.reset();
    // The answer still finds its open call, so the callback does run. It must notice that the
    // model is gone and do nothing.
    EXPECT_TRUE(cloud->answer("pullData", pulled(remoteEnvelope(3), 1, 2)));
    EXPECT_TRUE(heard.empty());
}

TEST_F(ModelCloudSaveTest, WebBuildOnADesktopReportsANewPlayerBeforeItsFirstPush)
{
    ConfigApplication::PLATFORM_WEB = true;
    ASSERT_TRUE(SystemProperties::isDesktopDevice());
    tracker->events.clear();
    // A V of 0 marks a player who has not been saved to the cloud yet. The answer below sets it to
    // 1, so the second push reports nothing.
    state->save->v = 0;
    model->pushData();
    // Both events are there while the push is still open, so they do not depend on the cloud's
    // answer.
    EXPECT_EQ(tracker->ids(), (std::vector<int>{InsightEvents::SOURCE, InsightEvents::NEW_USER}));
    EXPECT_TRUE(cloud->hasOpen("pushData"));

    ASSERT_TRUE(cloud->answer("pushData", Value::object({{"UI", 1}, {"V", 1}})));
    tracker->events.clear();
    model->pushData();
    EXPECT_TRUE(tracker->events.empty());
}

TEST_F(ModelCloudSaveTest, UpdateDataCountsUpOnlyWhenNotAhead)
{
    struct Case {
        std::int64_t v, vServer, after;
    };
    // The counter rises by one step when it is level with the server or behind it: 3 against 3
    // gives 4, and 2 against 3 gives 3, not 4. At 5 against 3 it is already ahead and stays.
    for (const Case& c : {Case{3, 3, 4}, Case{2, 3, 3}, Case{5, 3, 5}}) {
        state->save->v = c.v;
        state->save->vServer = c.vServer;
        model->updateData();
        EXPECT_EQ(state->save->v, c.after) << c.v << " against " << c.vServer;
    }
}

} // namespace
} // namespace bramble::test
