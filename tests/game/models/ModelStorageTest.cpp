/*
 * Tests the table model through a small record type on the animals table and a storage that
 * records the statements it is handed. At the centre is the model's snapshot of what was last
 * stored or read: a save compares the live records with it and writes the differences, and the
 * cloud form is built from it. The fixture opens a database in a temporary folder under a manual
 * clock, builds the table and clears the recorded statements, so each test counts from zero. Other
 * cases cover the schema, statement texts, failed writes, cloud records, and models with a fake
 * storage or none.
 */
#include "models/ModelStorage.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "models/SQLConsts.hpp"
#include "models/vos/VOBase.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Json.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/storage/Folders.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using bramble::ISQLStorage;
using bramble::IVOBase;
using bramble::ModelStorage;
using bramble::SQLConsts;
using bramble::SQLStorage;
using platform::Value;
using platform::storage::Folders;

namespace {

// The same instant twice: the clock takes milliseconds, while the ts column holds whole seconds,
// 1,700,000,000,000 / 1000 = 1,700,000,000.
constexpr double kStartMs = 1'700'000'000'000.0;
constexpr std::int64_t kStart = 1'700'000'000;

// A small animal-like record: a key, a text, a flag and a list stored as JSON text.
class TestVO : public bramble::VOBase {
public:
    std::int32_t id = 0;
    std::string name;
    bool purchased = false;
    std::vector<std::int32_t> items;

    // Gives the list as a real array. The model's _getHashSQL turns it into text for the database,
    // so the cloud form and the row differ in this one field.
    Value getObject() const override
    {
        Value list = Value::array();
        for (auto item : items)
            list.push(item);
        return Value::object(
            {{"id", id}, {"name", name}, {"purchased", purchased}, {"animalsItemsIds", list}});
    }
    void setObject(const Value& value) override
    {
        fill(value, "id", id);
        fill(value, "name", name);
        fill(value, "purchased", purchased);
        const Value& list = value.get("animalsItemsIds");
        // The old items are dropped only once an array is at hand: an empty array empties the
        // list, while a missing or unreadable one leaves it as it was.
        if (list.isArray()) {
            items.clear();
            for (const auto& item : list.items())
                items.push_back(item.toInt());
        }
    }
    std::shared_ptr<IVOBase> clone() const override { return std::make_shared<TestVO>(*this); }
};

// A table model on "animals" that saves bought records only.
class TestModel : public ModelStorage {
public:
    std::vector<std::shared_ptr<TestVO>> live;
    std::vector<std::shared_ptr<TestVO>> defaults;
    // Counts the calls of _afterPull, that is, the rows that were applied to a record.
    int pulled = 0;

    TestModel() : ModelStorage(SQLConsts::TABLE_ANIMALS, SQLConsts::ROWS_ANIMALS) {}

    void add(std::int32_t id, std::string name, bool purchased = false)
    {
        auto vo = std::make_shared<TestVO>();
        vo->id = id;
        vo->name = std::move(name);
        // The default is copied before purchased is set, so a default is never bought. Going back
        // to the defaults therefore undoes a purchase even for a record added as bought.
        defaults.push_back(std::make_shared<TestVO>(*vo));
        vo->purchased = purchased;
        live.push_back(vo);
    }
    // Returns a reference into the live record, so a test can change it in place. An unknown id
    // throws and fails the test instead of giving a null to dereference.
    TestVO& at(std::int32_t id)
    {
        for (auto& vo : live)
            if (vo->id == id)
                return *vo;
        throw std::out_of_range("no record");
    }

protected:
    // The returned list is new but shares the records with live, so what the base model applies to
    // them is seen through at.
    Records _records() const override { return {live.begin(), live.end()}; }
    // Puts copies into live, so that later changes to a live record cannot reach the defaults and
    // a second restore still works.
    void _restoreDefaults() override
    {
        live.clear();
        for (const auto& vo : defaults)
            live.push_back(std::make_shared<TestVO>(*vo));
    }
    Record _emptyRecord() const override { return std::make_shared<TestVO>(); }
    Value _getHashSQL(const IVOBase& record) const override
    {
        // The cast holds because the records this model hands out, from live or _emptyRecord, are
        // of type TestVO.
        const auto& vo = static_cast<const TestVO&>(record);
        Value map = vo.getObject();
        // A column cannot hold a list, so it is stored as JSON text: a list with the single item 4
        // becomes the text [4], and no items become [].
        map.set("animalsItemsIds", platform::toJson(map.get("animalsItemsIds")));
        return map;
    }
    bool _canSave(const IVOBase& record) const override
    {
        return static_cast<const TestVO&>(record).purchased;
    }
    // Names the column whose text is parsed back into a list on a pull; text that holds no list is
    // left out.
    std::vector<std::string> _listColumns() const override { return {"animalsItemsIds"}; }
    void _afterPull(IVOBase&) override { ++pulled; }
};

// The real storage, with every statement it is handed recorded.
class CountingStorage : public SQLStorage {
public:
    std::vector<std::string> statements;

    std::optional<Rows> request(const std::string& statement, const Value& values = {}) override
    {
        // Recorded before the call is passed on, so a statement that fails is counted as well.
        statements.push_back(statement);
        return SQLStorage::request(statement, values);
    }
    platform::storage::SqlResult execute(const std::string& statement, const Value& values = {}) override
    {
        statements.push_back(statement);
        return SQLStorage::execute(statement, values);
    }
    int countStarting(const std::string& prefix) const
    {
        int n = 0;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. "DELETE FROM animals" therefore also counts a delete that goes on with a
        // WHERE.
        for (const auto& s : statements)
            n += s.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

class ModelStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder is a process-wide setting, so the old value is kept for TearDown to put back.
        _oldStorage = Folders::storageDir();
        Folders::setStorageDir(_dir.path());
        // The folder and the key setting are put in place before the storage is created and
        // opened.
        platform::storage::Settings::overrideForTest(SQLStorage::KEY_SETTING, "k3yTextForTests!");
        platform::installClock(&_clock);
        _storage = std::make_shared<CountingStorage>();
        _storage->openDB("DBBrambleSprint");
        _model = makeModel();
        _model->buildDB();
        // Forgets the statements of the setup, such as the one creating the table.
        _storage->statements.clear();
    }
    void TearDown() override
    {
        // The installed clock is a member of this fixture, so the global pointer has to be reset
        // before the fixture is destroyed.
        platform::installClock(nullptr);
        platform::storage::Settings::clearTestOverrides();
        Folders::setStorageDir(_oldStorage);
        bramble::Log::reset();
    }

    // Ewe is left unbought, so the save filter lets 1 and 3 through. Each model starts with its
    // own records and an empty snapshot but shares the storage, so a second one acts like a later
    // launch.
    std::unique_ptr<TestModel> makeModel()
    {
        auto model = std::make_unique<TestModel>();
        model->setStorage(_storage);
        model->add(1, "Lamb", true);
        model->add(2, "Ewe");
        model->add(3, "Ram", true);
        return model;
    }

    // Rows of the table as the database holds them, in key order.
    std::vector<Value> tableRows(const std::string& sql = "SELECT * FROM animals ORDER BY id")
    {
        // Naming the base class bypasses the recording override, so looking at the table does not
        // disturb the counts. A failed request gives an empty list.
        auto rows = _storage->SQLStorage::request(sql);
        return rows ? *rows : std::vector<Value>{};
    }
    std::vector<std::int64_t> storedIds()
    {
        std::vector<std::int64_t> ids;
        for (const auto& row : tableRows())
            ids.push_back(row.get("id").asInt());
        return ids;
    }
    std::vector<std::int64_t> cloudIds(const TestModel& model)
    {
        std::vector<std::int64_t> ids;
        // Held in a local variable so that the value outlives the loop over its items.
        Value cloud = model.getCloudData();
        for (const auto& plain : cloud.items())
            ids.push_back(plain.get("id").asInt());
        return ids;
    }

    testing_support::TempDir _dir;
    std::filesystem::path _oldStorage;
    // Stands still until a test advances it, which makes the exact ts of a row predictable.
    platform::ManualClock _clock{kStartMs};
    std::shared_ptr<CountingStorage> _storage;
    std::unique_ptr<TestModel> _model;
};

// A model of any table, to create it.
class SchemaModel : public ModelStorage {
public:
    using ModelStorage::ModelStorage;

protected:
    // The tests construct this model and build its table, nothing more. That takes the table name
    // and the column definitions, so the record hooks can return empty answers.
    Records _records() const override { return {}; }
    void _restoreDefaults() override {}
    Record _emptyRecord() const override { return nullptr; }
    Value _getHashSQL(const IVOBase&) const override { return Value::object(); }
};

TEST_F(ModelStorageTest, BuildsEveryTableOfTheSchemaAsDefined)
{
    const auto& schema = SQLConsts::TABLES;
    for (const auto& [table, rows] : schema) {
        SchemaModel model(table, rows);
        model.setStorage(_storage);
        model.buildDB();
        model.buildDB(); // a second build keeps the table
        // SQLite keeps the text of the CREATE statement in sqlite_master, so comparing it checks
        // the complete definition. It is stored without IF NOT EXISTS, which is why the expected
        // text below lacks these words.
        auto found = tableRows(std::string("SELECT sql FROM sqlite_master WHERE type='table' AND name='") +
                               table + "'");
        ASSERT_EQ(found.size(), 1u) << table;
        EXPECT_EQ(found[0].get("sql").asString(), std::string("CREATE TABLE ") + table + " (" + rows + ")");
    }

    // Spot checks of names, types and keys against the definitions.
    struct Column {
        const char* table;
        const char* name;
        const char* type;
        bool key;
    };
    const Column columns[] = {
        {"save", "id", "INTEGER", true},        {"save", "saveType", "TEXT", false},
        {"users", "fbToken", "TEXT", false},    {"users", "tsRegister", "INTEGER", false},
        {"animals", "bodySize", "REAL", false}, {"animals", "animalsItemsIds", "TEXT", false},
        {"friends", "fbuid", "TEXT", false},    {"transactions", "receipt", "TEXT", false},
        {"ftu", "finished", "INTEGER", false},  {"races", "ts", "INTEGER", false},
    };
    for (const auto& c : columns) {
        // Stays empty if the column does not exist, so the assertion can name the table and column
        // before anything is read from it.
        std::optional<Value> found;
        for (const auto& column : tableRows(std::string("PRAGMA table_info(") + c.table + ")"))
            if (column.get("name").asString() == c.name)
                found = column;
        ASSERT_TRUE(found) << c.table << "." << c.name;
        EXPECT_EQ(found->get("type").asString(), c.type);
        EXPECT_EQ(found->get("pk").asInt() == 1, c.key);
    }
    // SQLite creates sqlite_sequence by itself for autoincrement keys, so it is left out of the
    // count.
    EXPECT_EQ(
        tableRows("SELECT count(*) AS n FROM sqlite_master WHERE type='table' AND name!='sqlite_sequence'")
            .at(0)
            .get("n")
            .asInt(),
        9);
}

TEST_F(ModelStorageTest, BuildsStatementsWithEveryValueBound)
{
    // Placeholders are numbered in the order of the map: name, purchased and bodySize become :v0,
    // :v1 and :v2, and the model adds ts from the clock. The SQL inside the name has to end up
    // among the values and not in the text. The flag is bound as 1.
    Value map =
        Value::object({{"name", "x'); DROP TABLE animals;--"}, {"purchased", true}, {"bodySize", 1.5}});
    ModelStorage::KeyCondition key{"id", 7};
    struct Case {
        ModelStorage::SQLStatement statement;
        std::string text;
        Value values;
    };
    // Without a key condition there is no WHERE and the statement reaches the whole table; with
    // one, its value is bound as :key, so the quote in o'k needs no escaping. The reset removes
    // the table's entry in sqlite_sequence, where SQLite keeps the autoincrement counter.
    const Case cases[] = {
        {_model->getSQLCreate(),
         std::string("CREATE TABLE IF NOT EXISTS animals (") + SQLConsts::ROWS_ANIMALS + ")",
         Value::object()},
        {_model->getSQLInsert(map),
         "INSERT INTO animals(name,purchased,bodySize,ts) VALUES (:v0,:v1,:v2,:ts)",
         Value::object({{"v0", "x'); DROP TABLE animals;--"}, {"v1", 1}, {"v2", 1.5}, {"ts", kStart}})},
        {_model->getSQLUpdate(map, key),
         "UPDATE animals SET name=:v0,purchased=:v1,bodySize=:v2,ts=:ts WHERE id=:key",
         Value::object(
             {{"v0", "x'); DROP TABLE animals;--"}, {"v1", 1}, {"v2", 1.5}, {"ts", kStart}, {"key", 7}})},
        {_model->getSQLUpdate(map, std::nullopt),
         "UPDATE animals SET name=:v0,purchased=:v1,bodySize=:v2,ts=:ts",
         Value::object({{"v0", "x'); DROP TABLE animals;--"}, {"v1", 1}, {"v2", 1.5}, {"ts", kStart}})},
        {_model->getSQLSelect(map), "SELECT name,purchased,bodySize,ts FROM animals", Value::object()},
        {_model->getSQLSelect(map, ModelStorage::KeyCondition{"fbuid", "o'k"}),
         "SELECT name,purchased,bodySize,ts FROM animals WHERE fbuid=:key", Value::object({{"key", "o'k"}})},
        {_model->getSQLDelete(), "DELETE FROM animals", Value::object()},
        {_model->getSQLDelete(key), "DELETE FROM animals WHERE id=:key", Value::object({{"key", 7}})},
        {_model->getSQLReset(), "DELETE FROM sqlite_sequence WHERE name=:name",
         Value::object({{"name", "animals"}})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.statement.text, c.text);
        EXPECT_EQ(c.statement.values, c.values) << c.text << ": " << platform::toJson(c.statement.values);
    }

    // Column names are code, never data: anything but an identifier is a programming error.
    EXPECT_THROW(_model->getSQLInsert(Value::object({{"name) VALUES (1); --", 1}})), std::invalid_argument);
    EXPECT_THROW(_model->getSQLDelete(ModelStorage::KeyCondition{"id OR 1=1", 1}), std::invalid_argument);
    // The table name is checked as early as the constructor, before a statement can be built from
    // it.
    EXPECT_THROW(SchemaModel("animals; DROP TABLE x", ""), std::invalid_argument);
}

TEST_F(ModelStorageTest, SaveInsertsFilteredRecordsThenUpdatesOnlyChangedOnes)
{
    _model->saveDB();
    // Lamb and Ram are bought and Ewe is not, hence two inserts.
    EXPECT_EQ(_storage->countStarting("INSERT"), 2);
    EXPECT_EQ(storedIds(), (std::vector<std::int64_t>{1, 3}));
    auto rows = tableRows();
    EXPECT_EQ(rows[0].get("name").asString(), "Lamb");
    EXPECT_EQ(rows[0].get("purchased").asInt(), 1);
    EXPECT_EQ(rows[0].get("animalsItemsIds").asString(), "[]");
    EXPECT_EQ(rows[0].get("ts").asInt(), kStart);

    // Unchanged: nothing at all is written.
    _storage->statements.clear();
    _model->saveDB();
    EXPECT_TRUE(_storage->statements.empty());

    // One changed record, one newly bought: one update by key, one insert.
    _clock.advance(60);
    _model->at(3).name = "Rambo";
    _model->at(2).purchased = true;
    _model->saveDB();
    // Record 3 is already in the snapshot and differs from it, so it is updated; record 2 is not
    // in it yet, so it is inserted.
    EXPECT_EQ(_storage->countStarting("UPDATE animals"), 1);
    EXPECT_EQ(_storage->countStarting("INSERT"), 1);
    rows = tableRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].get("name").asString(), "Rambo");
    EXPECT_EQ(rows[2].get("ts").asInt(), kStart + 60);
    // The unchanged row keeps its first ts: the column tells when the row was written, not when
    // the model was last saved.
    EXPECT_EQ(rows[0].get("ts").asInt(), kStart);

    // Failing the filter later, or leaving the list, never deletes the stored row.
    _storage->statements.clear();
    _model->at(1).purchased = false;
    _model->at(1).name = "Changed";
    // Index 1 is Ewe, id 2. So record 1 is changed but fails the filter, and record 2 has left the
    // list although its row exists.
    _model->live.erase(_model->live.begin() + 1);
    _model->saveDB();
    EXPECT_TRUE(_storage->statements.empty());
    EXPECT_EQ(storedIds(), (std::vector<std::int64_t>{1, 2, 3}));
    // The filter holds back changes to rows that are already stored, too.
    EXPECT_EQ(tableRows()[0].get("name").asString(), "Lamb");
}

TEST_F(ModelStorageTest, PullAppliesRowsByKeyAndIgnoresUnknownKeys)
{
    _model->at(1).items = {1000, 1002};
    _model->saveDB();
    // Added behind the model's back, so row 99 matches no record of any model here.
    _storage->SQLStorage::execute("INSERT INTO animals(id,name,purchased,ts) VALUES (99,'Gone',1,1)");

    auto fresh = makeModel();
    // The purchased flags are cleared first, so that finding them set afterwards proves they came
    // from the rows.
    fresh->at(1).purchased = false;
    fresh->at(3).purchased = false;
    fresh->pullDB();
    // Rows 1 and 3 found their records; row 99 found none and was not counted.
    EXPECT_EQ(fresh->pulled, 2);
    EXPECT_TRUE(fresh->at(1).purchased);
    EXPECT_EQ(fresh->at(1).items, (std::vector<std::int32_t>{1000, 1002}));
    EXPECT_TRUE(fresh->at(3).purchased);
    EXPECT_FALSE(fresh->at(2).purchased);
    // The snapshot holds what was read: the unknown row is not in it, and nothing needs writing.
    EXPECT_EQ(cloudIds(*fresh), (std::vector<std::int64_t>{1, 3}));
    _storage->statements.clear();
    fresh->saveDB();
    EXPECT_TRUE(_storage->statements.empty());
    // Row 99 is still there: an ordinary save inserts and updates but does not clear away rows it
    // does not know.
    EXPECT_EQ(storedIds(), (std::vector<std::int64_t>{1, 3, 99}));
}

TEST_F(ModelStorageTest, PullLeavesOutAListColumnThatHoldsNoList)
{
    _model->at(1).items = {7};
    _model->saveDB();
    _storage->SQLStorage::execute("UPDATE animals SET animalsItemsIds='{not json' WHERE id=1");
    auto fresh = makeModel();
    // The row was written with 7 and then damaged, while this record starts with 5. Keeping the 5
    // shows that the column was skipped and not taken for an empty list.
    fresh->at(1).items = {5};
    fresh->pullDB();
    EXPECT_EQ(fresh->at(1).items, (std::vector<std::int32_t>{5}));
    EXPECT_EQ(fresh->at(1).name, "Lamb");
}

TEST_F(ModelStorageTest, CloudFormComesFromTheSnapshot)
{
    // Before a save or pull the snapshot is empty, and the cloud form is then an empty array, not
    // null.
    EXPECT_EQ(_model->getCloudData(), Value::array());
    _model->saveDB();
    // Changes the live record without saving, so the cloud form must still say Lamb.
    _model->at(1).name = "Unsaved";
    Value cloud = _model->getCloudData();
    ASSERT_EQ(cloud.size(), 2u);
    // Last snapshot entry first; the save walked the list backwards, so 3 went in first.
    EXPECT_EQ(cloud.at(0).get("id").asInt(), 1);
    EXPECT_EQ(cloud.at(0).get("name").asString(), "Lamb");
    // The text of the column is an array again in the cloud form.
    EXPECT_TRUE(cloud.at(0).get("animalsItemsIds").isArray());
    EXPECT_EQ(cloud.at(1).get("id").asInt(), 3);
}

TEST_F(ModelStorageTest, CloudApplyRebuildsFromDefaultsAndTheNextSaveReplacesTheTable)
{
    _model->saveDB();
    // One record the model knows, one with an unknown id and a null entry: just the first can be
    // applied.
    Value list = Value::array({
        Value::object(
            {{"id", 2}, {"name", "Cloud Ewe"}, {"purchased", true}, {"animalsItemsIds", Value::array({4})}}),
        Value::object({{"id", 42}, {"name", "Unknown"}, {"purchased", true}}),
        Value(nullptr),
    });
    _storage->statements.clear();
    _model->setCloudData(list);
    EXPECT_TRUE(_storage->statements.empty()) << "an apply writes nothing";
    EXPECT_EQ(storedIds(), (std::vector<std::int64_t>{1, 3}));
    // The snapshot is emptied at once while the table still holds rows 1 and 3. emptiesAtNextSave
    // marks this gap until a save closes it.
    EXPECT_EQ(_model->getCloudData(), Value::array());
    EXPECT_TRUE(_model->emptiesAtNextSave());

    ASSERT_EQ(_model->live.size(), 3u);
    EXPECT_FALSE(_model->at(1).purchased); // back to its default
    EXPECT_EQ(_model->at(2).name, "Cloud Ewe");
    EXPECT_EQ(_model->at(2).items, (std::vector<std::int32_t>{4}));

    // A pull meanwhile finds the table as the save will leave it: empty.
    _model->pullDB();
    EXPECT_EQ(_model->at(2).name, "Cloud Ewe");
    EXPECT_FALSE(_model->at(1).purchased);
    EXPECT_TRUE(_model->emptiesAtNextSave());

    // The next save empties the table, restarts its counter and inserts every record that
    // passes the filter.
    _clock.advance(5);
    _storage->statements.clear();
    ASSERT_TRUE(_model->saveDB().ok());
    EXPECT_EQ(_storage->countStarting("DELETE FROM animals"), 1);
    EXPECT_EQ(_storage->countStarting("DELETE FROM sqlite_sequence"), 1);
    // Records 1 and 3 went back to their unbought defaults, so record 2 alone passes the filter.
    EXPECT_EQ(storedIds(), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(tableRows()[0].get("ts").asInt(), kStart + 5);
    EXPECT_EQ(cloudIds(*_model), (std::vector<std::int64_t>{2}));
    EXPECT_FALSE(_model->emptiesAtNextSave());

    // No list at all: defaults only, and nothing bought left to store.
    _model->setCloudData(Value());
    EXPECT_FALSE(_model->at(2).purchased);
    _model->saveDB();
    // The table is emptied even though there is nothing to insert afterwards.
    EXPECT_TRUE(storedIds().empty());
}

TEST_F(ModelStorageTest, StoresTextsWithQuotesAndSqlVerbatim)
{
    // Quotes, brackets, comment signs and texts that look like placeholders, each of which could
    // break or alter a statement if it were pasted into it, and an empty text.
    const std::vector<std::string> names = {
        "O'Brien", "a, b) c", "\"quoted\"", "x'); DROP TABLE animals;--", ":v0 @ts $key", "",
    };
    _model->live.clear();
    for (std::size_t i = 0; i < names.size(); ++i)
        _model->add(static_cast<std::int32_t>(i + 1), names[i], true);
    _model->saveDB();

    auto fresh = std::make_unique<TestModel>();
    fresh->setStorage(_storage);
    // The records start with a question mark, so a name that was not read stands out, even where
    // the stored one is empty.
    for (std::size_t i = 0; i < names.size(); ++i)
        fresh->add(static_cast<std::int32_t>(i + 1), "?");
    fresh->pullDB();
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(fresh->at(static_cast<std::int32_t>(i + 1)).name, names[i]);
    EXPECT_EQ(storedIds().size(), names.size());
}

TEST_F(ModelStorageTest, FailedWritesLeaveTheSnapshotSoTheNextSaveRetries)
{
    // Removes the table behind the model's back, so that the inserts of the next save fail.
    _storage->SQLStorage::execute("DROP TABLE animals");
    _model->saveDB();
    EXPECT_TRUE(_storage->lastRequestFailed());
    EXPECT_EQ(_model->getCloudData(), Value::array()); // claims nothing the table lacks

    _model->buildDB();
    _storage->statements.clear();
    _model->saveDB();
    // The failed inserts did not enter the snapshot, so both records still count as new and are
    // inserted again.
    EXPECT_EQ(_storage->countStarting("INSERT"), 2);
    EXPECT_EQ(storedIds(), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(cloudIds(*_model), (std::vector<std::int64_t>{1, 3}));

    // A failed update is tried again too, and the cloud form keeps the stored value meanwhile.
    _model->at(1).name = "Renamed";
    // Renaming makes the update fail but keeps the rows, so the same update can succeed once the
    // name is back.
    _storage->SQLStorage::execute("ALTER TABLE animals RENAME TO animals_away");
    _model->saveDB();
    // Record 1 comes first because the snapshot is given out last entry first and 3 was stored
    // before it.
    EXPECT_EQ(_model->getCloudData().at(0).get("name").asString(), "Lamb");
    _storage->SQLStorage::execute("ALTER TABLE animals_away RENAME TO animals");
    _storage->statements.clear();
    _model->saveDB();
    // Record 3 still matches the snapshot, so the retry touches the renamed record alone.
    EXPECT_EQ(_storage->countStarting("UPDATE animals"), 1);
    EXPECT_EQ(tableRows()[0].get("name").asString(), "Renamed");
    EXPECT_EQ(_model->getCloudData().at(0).get("name").asString(), "Renamed");
}

TEST(ModelStorageWebTest, SavesIntoTheSnapshotAlthoughNothingIsKept)
{
    TestModel model;
    // This storage accepts the writes but keeps no rows. The pull therefore changes nothing, yet
    // the save still fills the snapshot, and the cloud form works without a database.
    model.setStorage(std::make_shared<bramble::SQLStorageFake>());
    model.add(1, "Lamb", true);
    model.pullDB();
    EXPECT_EQ(model.at(1).name, "Lamb");
    model.saveDB();
    ASSERT_EQ(model.getCloudData().size(), 1u);
    EXPECT_EQ(model.getCloudData().at(0).get("name").asString(), "Lamb");
}

TEST(ModelStorageNoStorageTest, WritesNothingAndClaimsNothing)
{
    TestModel model;
    // No storage is set at all, so pull and save must return without using one. Unlike with the
    // fake storage, nothing was accepted as written and the snapshot stays empty.
    model.add(1, "Lamb", true);
    model.pullDB();
    model.saveDB();
    EXPECT_EQ(model.getCloudData(), Value::array());
}

} // namespace
