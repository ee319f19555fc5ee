/*
 * Runs the game's save object over eight small journaling table models and a storage that can be
 * told to fail. The models share one journal, which shows the order in which the save calls them,
 * while their named records show what was kept, written or replaced. Data goes from live records
 * to the database through saveDB(), comes back through pullDB(), and travels between games as a
 * cloud envelope. Many tests compare three views that may differ for a while: the live records,
 * the rows on disk and the lists the cloud object claims. restart() makes new objects over the
 * same file, so that what is seen afterwards did not survive in memory.
 */
#include "models/ModelSave.hpp"

#include "models/SQLConsts.hpp"
#include "models/SaveTypes.hpp"
#include "models/vos/VOBase.hpp"
#include "utils/cloud/decodeCloudData.hpp"
#include "utils/cloud/verifyCloudData.hpp"

#include "support/models/ModelFixture.hpp"
#include "game/tracking/RecordingPushContext.hpp"
#include "game/vantel/VantelFixture.hpp"
#include "platform/core/Json.hpp"
#include "support/BreakableStorage.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using bramble::IVOBase;
using bramble::ModelSave;
using bramble::ModelStorage;
using bramble::SQLConsts;
using platform::Value;
using testing_support::BreakableStorage;

namespace {

using Journal = std::vector<std::string>;

// The smallest record the table models can store: both directions use the same two keys, so an
// object written by getObject() can be read back by setObject().
class NamedVO : public bramble::VOBase {
public:
    std::int32_t id = 0;
    std::string name;

    Value getObject() const override { return Value::object({{"id", id}, {"name", name}}); }
    void setObject(const Value& value) override
    {
        fill(value, "id", id);
        fill(value, "name", name);
    }
    std::shared_ptr<IVOBase> clone() const override { return std::make_shared<NamedVO>(*this); }
};

// A table model that journals each hook the save drives and keeps named records in a "name"
// column of its own table.
class JournalModel : public ModelStorage {
public:
    // The label is both the table name and the prefix of the journal entries. Base classes are
    // initialised before members, so the base has used the label before it is moved into _label.
    JournalModel(std::string label, Journal& journal)
        : ModelStorage(label, "id INTEGER PRIMARY KEY,name TEXT,ts INTEGER"), _label(std::move(label)),
          _journal(journal)
    {
        // Fills the four unnamed records at once, so add() works on a new model before any pull or
        // apply. Called from a constructor, this runs the version in this class even if another
        // class derives from it.
        _restoreDefaults();
    }

    void buildDB() override
    {
        // Each hook writes its entry before the base class runs, so the journal shows the call
        // even when the work itself fails.
        _journal.push_back(_label + ".build");
        ModelStorage::buildDB();
    }
    void pullDB() override
    {
        _journal.push_back(_label + ".pull");
        ModelStorage::pullDB();
    }
    void _saveRecords() override
    {
        _journal.push_back(_label + ".save");
        ModelStorage::_saveRecords();
    }
    void setCloudData(const Value& list) override
    {
        // The suffix tells a reset from an apply with data: "races.apply(none)" means that the
        // value handed over was not an array.
        _journal.push_back(_label + ".apply" + (list.isArray() ? "" : "(none)"));
        ModelStorage::setCloudData(list);
    }

    // Names a catalogue record; only named records are saved.
    void add(std::int32_t id, std::string name)
    {
        // Renames the live record in place. An id outside 1 to 4 changes nothing, and as ids are
        // unique, the name is moved from at most once.
        for (auto& vo : live)
            if (vo->id == id)
                vo->name = std::move(name);
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& vo : live)
            if (!vo->name.empty())
                out.push_back(vo->name);
        return out;
    }

    std::vector<std::shared_ptr<NamedVO>> live;

protected:
    // The vector is new but its pointers are the live ones, so the base class works on the same
    // objects that add() renames.
    Records _records() const override { return {live.begin(), live.end()}; }
    void _restoreDefaults() override
    {
        // Makes new objects rather than clearing names, so a pointer taken from the list earlier
        // no longer belongs to the model.
        live.clear();
        for (std::int32_t id = 1; id <= 4; ++id) {
            auto vo = std::make_shared<NamedVO>();
            vo->id = id;
            live.push_back(vo);
        }
    }
    Record _emptyRecord() const override { return std::make_shared<NamedVO>(); }
    // Gives id and name only; the table's ts column is not among the values supplied here.
    Value _getHashSQL(const IVOBase& record) const override { return record.getObject(); }
    bool _canSave(const IVOBase& record) const override
    {
        // The cast holds because every record this model hands out, from _records() or
        // _emptyRecord(), is a NamedVO. An unnamed record gets no row, so a new model saves
        // nothing.
        return !static_cast<const NamedVO&>(record).name.empty();
    }

private:
    std::string _label;
    Journal& _journal;
};

// The order matters in three ways: it is the expected journal order, the order of the arguments to
// setModels(), and the source of the indexes used below, where models[2] is animals and models[5]
// is races.
const char* const kTables[] = {"users",    "animalsItems", "animals",      "friends",
                               "sponsors", "races",        "transactions", "ftu"};

class ModelSaveTest : public bramble::test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        openBreakable();
        build();
    }

    void openBreakable()
    {
        _storage.reset();
        breakable = std::make_shared<BreakableStorage>();
        breakable->openDB("DBBrambleSprint");
        // Two pointers to one storage: the fixture's helpers use _storage, and breakable gives the
        // tests its failure switches.
        _storage = breakable;
    }

    // A fresh run over the same database file.
    void build()
    {
        models.clear();
        save = std::make_unique<ModelSave>();
        save->setStorage(_storage);
        for (const char* table : kTables) {
            auto model = std::make_shared<JournalModel>(table, journal);
            model->setStorage(_storage);
            models.push_back(model);
        }
        // Takes the eight models by position, so a change to kTables needs the same change here.
        save->setModels(
            {models[0], models[1], models[2], models[3], models[4], models[5], models[6], models[7]});
    }
    void restart()
    {
        openBreakable();
        build();
        // buildDB() is not called here: the tables are expected in the file from the earlier run,
        // and a test that wants them rebuilt does it itself.
        journal.clear();
    }
    Value row0() { return rows("SELECT * FROM save WHERE id = 0").at(0); }

    // Despite the name, this reads the list in the cloud object and not the table on disk. Tests
    // put it beside rows() to show when the two differ.
    std::string stored(const char* table) { return platform::toJson(save->getCloudObject().get(table)); }

    // Declared before the models because they hold a reference to it; members are destroyed in
    // reverse order, so the journal outlives them.
    Journal journal;
    std::shared_ptr<BreakableStorage> breakable;
    std::unique_ptr<ModelSave> save;
    std::vector<std::shared_ptr<JournalModel>> models;
};

// Builds the expected journal of one operation: each("pull") gives "users.pull" to "ftu.pull",
// eight entries, or seven without transactions.
Journal each(const char* op, bool withTransactions = true)
{
    Journal out;
    for (const char* table : kTables)
        if (withTransactions || std::string(table) != "transactions")
            out.push_back(std::string(table) + "." + op);
    return out;
}

TEST_F(ModelSaveTest, DrivesEveryModelInTheFixedOrder)
{
    save->buildDB();
    EXPECT_EQ(journal, each("build"));
    journal.clear();
    save->saveDB();
    EXPECT_EQ(journal, each("save", false)) << "transactions write through and are not saved";
    journal.clear();
    save->pullDB();
    EXPECT_EQ(journal, each("pull"));
    journal.clear();
    // A null object still reaches every model, transactions included, and each is told that there
    // is no list for it.
    save->applyCloudObject(nullptr);
    EXPECT_EQ(journal, each("apply(none)"));
}

TEST_F(ModelSaveTest, SaveRowCountsTheVersionOnlyWhenAsked)
{
    save->buildDB();
    EXPECT_EQ(row0().get("saveType").asString(), bramble::SaveTypes::LOCAL);
    // Writes without counting, so the two default saves that follow bring v to 2 and not 3.
    save->saveDB(false);
    EXPECT_EQ(save->v, 0);
    save->saveDB();
    save->saveDB();
    EXPECT_EQ(save->v, 2);
    EXPECT_EQ(row0().get("v").asInt(), 2);

    // Four different numbers, so two columns mixed up on the way to the row or back would show.
    save->ui = 7;
    save->uiServer = 8;
    save->vServer = 9;
    save->saveType = bramble::SaveTypes::REMOTE;
    save->saveDB(false);
    restart();
    save->pullDB();
    EXPECT_EQ(save->saveType, bramble::SaveTypes::REMOTE);
    EXPECT_EQ(save->ui, 7);
    EXPECT_EQ(save->v, 2);
    EXPECT_EQ(save->uiServer, 8);
    EXPECT_EQ(save->vServer, 9);
}

// A file that lost some tables is built again over what it kept: the save row stays as it is.
TEST_F(ModelSaveTest, BuildingAgainKeepsTheSaveRowAndAddsOnlyWhatIsMissing)
{
    save->buildDB();
    save->ui = 41;
    save->saveDB();
    // The first save made v 1; the next makes it 2, the value expected after the rebuild.
    models[2]->add(1, "Lamb");
    save->saveDB();
    ASSERT_TRUE(_storage->execute("DROP TABLE friends"));

    restart();
    auto logger = std::make_shared<vantel_test::RecordingLogger>();
    // Added after the restart, so only messages of the rebuild are collected.
    bramble::Log::addLogger(logger);
    save->buildDB();

    EXPECT_EQ(logger->count("e:"), 0u) << ::testing::PrintToString(logger->lines);
    EXPECT_EQ(rows("SELECT * FROM save").size(), 1u);
    // This run has not pulled, so the 41 shows that the row was kept and not written over with the
    // new object's own values.
    EXPECT_EQ(row0().get("ui").asInt(), 41);
    EXPECT_EQ(row0().get("v").asInt(), 2);
    EXPECT_EQ(rows("SELECT * FROM animals").size(), 1u);
    EXPECT_TRUE(_storage->execute("SELECT * FROM friends").ok);
}

TEST_F(ModelSaveTest, CloudObjectCarriesTheSaveBlockAndEveryTable)
{
    save->buildDB();
    models[2]->add(1, "Lamb");
    save->saveDB();
    Value object = save->getCloudObject();
    EXPECT_EQ(object.get("save").get("v").asInt(), 1);
    // The stamp inside the save block is text, while the timestamp of the whole object is a
    // number.
    EXPECT_TRUE(object.get("save").get("ts").isString());
    EXPECT_TRUE(object.get("timestamp").isNumber());
    // A table without rows is present as an empty array, not left out.
    for (const char* table : kTables)
        EXPECT_TRUE(object.get(table).isArray()) << table;
    ASSERT_EQ(object.get("animals").size(), 1u);
    EXPECT_EQ(object.get("animals").at(0).get("name").asString(), "Lamb");
}

TEST_F(ModelSaveTest, EnvelopeRoundTripRebuildsTheGame)
{
    save->buildDB();
    models[2]->add(1, "Lamb");
    models[5]->add(4, "Meadow cup");
    save->saveDB();
    Value envelope = save->getCloudData();

    // A fresh database on another device.
    restart();
    // Only the two tables with records are emptied; the save row of the first run stays in the
    // file.
    rows("DELETE FROM animals");
    rows("DELETE FROM races");
    ASSERT_TRUE(save->setCloudData(envelope));
    // setCloudData() changes only the live state, and this save brings the records to the tables
    // read below.
    save->saveDB(false);
    EXPECT_EQ(models[2]->names(), std::vector<std::string>{"Lamb"});
    EXPECT_EQ(rows("SELECT name FROM races").at(0).get("name").asString(), "Meadow cup");
}

TEST_F(ModelSaveTest, TamperedEnvelopeChangesNothing)
{
    save->buildDB();
    models[2]->add(1, "Lamb");
    save->ui = 5;
    save->saveDB();
    auto logger = std::make_shared<vantel_test::RecordingLogger>();
    bramble::Log::addLogger(logger);

    Value envelope = save->getCloudData();
    // Makes sure the refusal below comes from the changed character and not from an envelope that
    // was bad from the start.
    ASSERT_TRUE(bramble::verifyCloudData(envelope)) << "an untouched envelope must pass";
    std::string data = envelope.get("save").asString();
    ASSERT_FALSE(data.empty());
    // Replaces one character in the middle. The choice between A and B guarantees a real change
    // whatever stood there, and the length stays the same.
    data[data.size() / 2] = data[data.size() / 2] == 'A' ? 'B' : 'A';
    envelope.set("save", data);
    journal.clear();

    EXPECT_FALSE(save->setCloudData(envelope));
    EXPECT_TRUE(journal.empty()) << "no model may be touched";
    EXPECT_EQ(save->ui, 5);
    EXPECT_EQ(save->saveType, bramble::SaveTypes::LOCAL);
    EXPECT_EQ(rows("SELECT * FROM animals").size(), 1u);
    EXPECT_EQ(logger->count("w:verifyCloudData -> save = NOK"), 1u);
}

TEST_F(ModelSaveTest, NoEnvelopeResetsTheGame)
{
    save->buildDB();
    save->ui = 5;
    save->v = 3;
    // An empty value is accepted as a reset and returns true, unlike the altered envelope, which
    // is refused and changes nothing.
    EXPECT_TRUE(save->setCloudData(Value()));
    EXPECT_EQ(save->saveType, bramble::SaveTypes::REMOTE);
    EXPECT_EQ(save->ui, 0);
    EXPECT_EQ(save->v, 0);
    // ftu is last in the table order, so the reset went through to the end.
    EXPECT_EQ(journal.back(), "ftu.apply(none)");
}

TEST_F(ModelSaveTest, InterruptedApplyKeepsTheOldDataOnDisk)
{
    save->buildDB();
    models[2]->add(1, "Lamb");
    save->saveDB();

    save->applyCloudObject(nullptr);
    EXPECT_TRUE(save->applyPending());
    EXPECT_EQ(rows("SELECT name FROM animals").size(), 1u) << "an apply writes nothing";
    EXPECT_EQ(save->getCloudObject().get("animals"), Value::array()) << "but claims nothing either";

    // The run stops before its next save.
    restart();
    EXPECT_EQ(rows("SELECT name FROM animals").size(), 1u);
    save->pullDB();
    // Version 1 comes from the only counted save; the apply before the restart left no mark on the
    // row.
    EXPECT_EQ(save->v, 1);
    EXPECT_EQ(models[2]->names(), std::vector<std::string>{"Lamb"});

    // A completed apply is final once saved.
    save->applyCloudObject(nullptr);
    // The pending replacement is carried out by this save, which empties the tables, and only its
    // success clears the flag.
    EXPECT_TRUE(save->saveDB(false).ok());
    EXPECT_FALSE(save->applyPending());
    EXPECT_TRUE(rows("SELECT * FROM animals").empty());
    restart();
    EXPECT_TRUE(rows("SELECT * FROM animals").empty());
}

// A full disk or an I/O error at any step of a save: nothing of it reaches the disk, every model
// believes again what it did before, and the next save that can write writes all of it.
TEST_F(ModelSaveTest, ASaveThatDoesNotCommitLeavesEverySnapshotAsItWas)
{
    // Each case switches on one failure and names a piece of the error text that saveDB() must
    // return for it.
    struct Case {
        const char* what;
        std::function<void(BreakableStorage&)> breakIt;
        const char* reason;
    };
    using Commit = BreakableStorage::Commit;
    // The cases follow a save from its start to its commit. In the third, animals come before
    // races, so their changes have already been sent when the races are refused and must be taken
    // back.
    const Case cases[] = {
        {"no transaction begins", [](BreakableStorage& s) { s.failBegin = true; }, "no transaction"},
        {"the save row is refused", [](BreakableStorage& s) { s.failStatement = "UPDATE save"; }, "save: "},
        {"a later table is refused", [](BreakableStorage& s) { s.failStatement = "INSERT INTO races"; },
         "races: database or disk is full"},
        {"the commit fails and the database rolls back",
         [](BreakableStorage& s) { s.commitMode = Commit::FailsRolledBack; }, "the commit failed"},
        {"the commit fails and leaves the transaction open",
         [](BreakableStorage& s) { s.commitMode = Commit::FailsLeftOpen; }, "the commit failed"},
    };
    auto logger = std::make_shared<vantel_test::RecordingLogger>();
    bramble::Log::addLogger(logger);
    save->buildDB();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comes first so that the failure of the previous case cannot stop the clean-up
        // statements.
        breakable->heal();
        for (const char* table : kTables)
            rows(std::string("DELETE FROM ") + table);
        // The rows were deleted behind the old models' backs, and those would still take them as
        // stored, so new ones are made.
        build();
        models[2]->add(1, "Lamb");
        ASSERT_TRUE(save->saveDB().ok());
        const std::string animals = stored("animals");
        const std::int64_t v = save->v;

        // Three kinds of change at once: a new row, a changed row and the first row of another
        // table.
        models[2]->add(2, "Ewe");
        models[2]->add(1, "Lamb renamed");
        models[5]->add(4, "Meadow cup");
        c.breakIt(*breakable);
        // Drops earlier lines so that the count below covers the failing save alone.
        logger->lines.clear();
        platform::Status saved = save->saveDB();
        EXPECT_FALSE(saved.ok());
        EXPECT_NE(saved.error().find(c.reason), std::string::npos) << saved.error();
        EXPECT_EQ(logger->count("w:ModelSave :: saveDB -> nothing was saved"), 1u);
        EXPECT_EQ(save->v, v + 1) << "a counted request counts even when its save fails";
        EXPECT_EQ(stored("animals"), animals);
        EXPECT_EQ(stored("races"), "[]");
        EXPECT_EQ(rows("SELECT name FROM animals").size(), 1u);
        EXPECT_EQ(rows("SELECT name FROM animals").at(0).get("name").asString(), "Lamb");
        EXPECT_TRUE(rows("SELECT name FROM races").empty());
        // Memory and disk part here. With v at 1 after the first save, the failed one makes it 2
        // in memory while the row keeps 1, and the next successful save writes 3, which is the v +
        // 2 at the end of the loop.
        EXPECT_EQ(row0().get("v").asInt(), v);
        // Matters most in the last case, where the failed commit leaves the transaction open and
        // the save itself has to end it.
        EXPECT_FALSE(breakable->transactionOpen());

        breakable->heal();
        ASSERT_TRUE(save->saveDB().ok());
        EXPECT_EQ(rows("SELECT name FROM animals ORDER BY id").size(), 2u);
        // The rename is written although the failed save had already tried it, so that attempt did
        // not count the new name as stored.
        EXPECT_EQ(rows("SELECT name FROM animals WHERE id = 1").at(0).get("name").asString(), "Lamb renamed");
        EXPECT_EQ(rows("SELECT name FROM races").size(), 1u);
        EXPECT_EQ(row0().get("v").asInt(), v + 2);
    }
}

// A cloud apply leaves no transaction open; when the save after it does not commit, the disk
// keeps the old game, the run keeps the applied one, and the next save writes it whole.
TEST_F(ModelSaveTest, AnApplyWhoseSaveFailsIsWrittenWholeByTheNextSave)
{
    save->buildDB();
    models[2]->add(1, "Lamb");
    models[5]->add(2, "Old cup");
    save->saveDB();
    // Names only animals. The races are missing from the object, so their model is reset, and "Old
    // cup" goes from the table once a save commits.
    const Value cloud =
        Value::object({{"animals", Value::array({Value::object({{"id", 3}, {"name", "Cloud lamb"}})})}});
    save->applyCloudObject(&cloud);
    EXPECT_FALSE(breakable->transactionOpen()) << "nothing waits open for the next save";

    breakable->commitMode = BreakableStorage::Commit::FailsRolledBack;
    EXPECT_FALSE(save->saveDB(false).ok());
    EXPECT_TRUE(save->applyPending()) << "the tables still have to be replaced";
    EXPECT_FALSE(breakable->transactionOpen());
    EXPECT_EQ(rows("SELECT name FROM animals").at(0).get("name").asString(), "Lamb");
    EXPECT_EQ(rows("SELECT name FROM races").size(), 1u);
    // The claimed list is empty, though the disk still has Lamb and the live record is already
    // Cloud lamb.
    EXPECT_EQ(stored("animals"), "[]");
    EXPECT_EQ(models[2]->names(), std::vector<std::string>{"Cloud lamb"});

    breakable->heal();
    EXPECT_TRUE(save->saveDB(false).ok());
    EXPECT_FALSE(save->applyPending());
    EXPECT_FALSE(breakable->transactionOpen());
    // One row and not two: the applied record replaces the old game and is not added to it.
    EXPECT_EQ(rows("SELECT name FROM animals").size(), 1u);
    EXPECT_TRUE(rows("SELECT name FROM races").empty());
    restart();
    save->pullDB();
    EXPECT_EQ(models[2]->names(), std::vector<std::string>{"Cloud lamb"});
}

// What a cloud push may send: the game as the last commit (or the last read) left the disk.
TEST_F(ModelSaveTest, TheCommittedSaveIsTheLastOneThatReachedTheDisk)
{
    // Puts the version and the list into one string so that one comparison covers both, and also
    // checks that the version inside the envelope equals the one kept beside it. It returns a
    // value, so the non-fatal EXPECT checks are used; ASSERT would need a function that returns
    // void.
    auto committed = [this](const char* table) {
        auto kept = save->getCommittedCloudData();
        if (!kept)
            return std::string("none");
        EXPECT_TRUE(bramble::verifyCloudData(kept->envelope));
        auto object = bramble::decodeCloudData(kept->envelope);
        EXPECT_EQ(object.value().get("save").get("v").asInt(), kept->v);
        return std::to_string(kept->v) + " " + platform::toJson(object.value().get(table));
    };
    save->buildDB();
    // Building the tables does not count as a committed save.
    EXPECT_EQ(committed("animals"), "none");
    models[2]->add(1, "Lamb");
    ASSERT_TRUE(save->saveDB().ok());
    const std::string first = committed("animals");
    EXPECT_EQ(first, "1 " + stored("animals"));

    models[2]->add(2, "Ewe");
    breakable->commitMode = BreakableStorage::Commit::FailsRolledBack;
    // This save counts v up to 2 in memory, but the committed copy must stay at version 1 with its
    // old list.
    EXPECT_FALSE(save->saveDB().ok());
    EXPECT_EQ(committed("animals"), first);
    const Value cloud =
        Value::object({{"animals", Value::array({Value::object({{"id", 3}, {"name", "Cloud lamb"}})})}});
    save->applyCloudObject(&cloud);
    EXPECT_FALSE(save->saveDB(false).ok());
    EXPECT_EQ(committed("animals"), first) << "an apply that is not on disk is not pushed";

    breakable->heal();
    ASSERT_TRUE(save->saveDB(false).ok());
    EXPECT_NE(committed("animals").find("Cloud lamb"), std::string::npos);
    restart();
    save->pullDB();
    // The new object has saved nothing itself, so here the committed copy comes from the pull.
    EXPECT_NE(committed("animals").find("Cloud lamb"), std::string::npos);
}

// The push back end is told the row's stamp after every save, in full: past 2038 too.
TEST_F(ModelSaveTest, LastConnectionIsTheRowStampInFullSeconds)
{
    auto push = bramble::test::PushPhone().install();
    save->buildDB();
    // Larger than 2,147,483,647, the highest signed 32-bit number, so a stamp cut down to 32 bits
    // would not match.
    save->ts = 4'102'444'800;
    save->saveDB();
    const auto dates = push->named("setDate");
    // Undone before the first ASSERT, which would leave the test at once and keep the recording
    // push installed for later tests.
    bramble::test::PushPhone::undo();
    ASSERT_EQ(dates.size(), 1u);
    EXPECT_EQ(dates[0].arguments, (std::vector<Value>{"lastConnection", std::int64_t{4'102'444'800}}));
}

TEST_F(ModelSaveTest, SaveModelCarriesTheCounters)
{
    save->buildDB();
    // Different values for each counter, so two swapped fields would be noticed.
    save->ui = 3;
    save->v = 4;
    save->uiServer = 5;
    save->vServer = 6;
    bramble::SaveModel model = save->getSaveModel();
    EXPECT_EQ(model.UI(), 3);
    EXPECT_EQ(model.V(), 4);
    EXPECT_EQ(model.UIServer(), 5);
    EXPECT_EQ(model.VServer(), 6);
    EXPECT_TRUE(model.save().isObject());
}

} // namespace
