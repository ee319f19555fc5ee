#include "models/ModelSave.hpp"

#include "models/SQLConsts.hpp"
#include "models/SaveTypes.hpp"
#include "models/vos/VOBase.hpp"
#include "utils/cloud/verifyCloudData.hpp"

#include "game/models/ModelFixture.hpp"
#include "game/vantel/VantelFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using bramble::IVOBase;
using bramble::ModelSave;
using bramble::ModelStorage;
using bramble::SQLConsts;
using platform::Value;

namespace {

using Journal = std::vector<std::string>;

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
    JournalModel(std::string label, Journal& journal)
        : ModelStorage(label, "id INTEGER PRIMARY KEY,name TEXT,ts INTEGER"), _label(std::move(label)),
          _journal(journal)
    {
        _restoreDefaults();
    }

    void buildDB() override
    {
        _journal.push_back(_label + ".build");
        ModelStorage::buildDB();
    }
    void pullDB() override
    {
        _journal.push_back(_label + ".pull");
        ModelStorage::pullDB();
    }
    void saveDB() override
    {
        _journal.push_back(_label + ".save");
        ModelStorage::saveDB();
    }
    void setCloudData(const Value& list) override
    {
        _journal.push_back(_label + ".apply" + (list.isArray() ? "" : "(none)"));
        ModelStorage::setCloudData(list);
    }

    // Names a catalogue record; only named records are saved.
    void add(std::int32_t id, std::string name)
    {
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
    Records _records() const override { return {live.begin(), live.end()}; }
    void _restoreDefaults() override
    {
        live.clear();
        for (std::int32_t id = 1; id <= 4; ++id) {
            auto vo = std::make_shared<NamedVO>();
            vo->id = id;
            live.push_back(vo);
        }
    }
    Record _emptyRecord() const override { return std::make_shared<NamedVO>(); }
    Value _getHashSQL(const IVOBase& record) const override { return record.getObject(); }
    bool _canSave(const IVOBase& record) const override
    {
        return !static_cast<const NamedVO&>(record).name.empty();
    }

private:
    std::string _label;
    Journal& _journal;
};

const char* const kTables[] = {"users",    "animalsItems", "animals",      "friends",
                               "sponsors", "races",        "transactions", "ftu"};

class ModelSaveTest : public bramble::test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        build();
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
        save->setModels(
            {models[0], models[1], models[2], models[3], models[4], models[5], models[6], models[7]});
    }
    void restart()
    {
        reopen();
        build();
        journal.clear();
    }
    Value row0() { return rows("SELECT * FROM save WHERE id = 0").at(0); }

    Journal journal;
    std::unique_ptr<ModelSave> save;
    std::vector<std::shared_ptr<JournalModel>> models;
};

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
    save->applyCloudObject(nullptr);
    EXPECT_EQ(journal, each("apply(none)"));
}

TEST_F(ModelSaveTest, SaveRowCountsTheVersionOnlyWhenAsked)
{
    save->buildDB();
    EXPECT_EQ(row0().get("saveType").asString(), bramble::SaveTypes::LOCAL);
    save->saveDB(false);
    EXPECT_EQ(save->v, 0);
    save->saveDB();
    save->saveDB();
    EXPECT_EQ(save->v, 2);
    EXPECT_EQ(row0().get("v").asInt(), 2);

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
    models[2]->add(1, "Lamb");
    save->saveDB();
    ASSERT_TRUE(_storage->execute("DROP TABLE friends"));

    restart();
    auto logger = std::make_shared<vantel_test::RecordingLogger>();
    bramble::Log::addLogger(logger);
    save->buildDB();

    EXPECT_EQ(logger->count("e:"), 0u) << ::testing::PrintToString(logger->lines);
    EXPECT_EQ(rows("SELECT * FROM save").size(), 1u);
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
    EXPECT_TRUE(object.get("save").get("ts").isString());
    EXPECT_TRUE(object.get("timestamp").isNumber());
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
    rows("DELETE FROM animals");
    rows("DELETE FROM races");
    ASSERT_TRUE(save->setCloudData(envelope));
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
    ASSERT_TRUE(bramble::verifyCloudData(envelope)) << "an untouched envelope must pass";
    std::string data = envelope.get("save").asString();
    ASSERT_FALSE(data.empty());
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
    EXPECT_TRUE(save->setCloudData(Value()));
    EXPECT_EQ(save->saveType, bramble::SaveTypes::REMOTE);
    EXPECT_EQ(save->ui, 0);
    EXPECT_EQ(save->v, 0);
    EXPECT_EQ(journal.back(), "ftu.apply(none)");
}

TEST_F(ModelSaveTest, InterruptedApplyKeepsTheOldDataOnDisk)
{
    save->buildDB();
    models[2]->add(1, "Lamb");
    save->saveDB();
    Value envelope = save->getCloudData();

    save->applyCloudObject(nullptr);
    EXPECT_TRUE(save->applyPending());
    EXPECT_TRUE(rows("SELECT * FROM animals").empty()) << "the run sees the applied state";

    // The run stops before its next save.
    restart();
    EXPECT_EQ(rows("SELECT name FROM animals").size(), 1u);
    save->pullDB();
    EXPECT_EQ(save->v, 1);

    // A completed apply is final once saved.
    save->applyCloudObject(nullptr);
    save->saveDB(false);
    EXPECT_FALSE(save->applyPending());
    restart();
    EXPECT_TRUE(rows("SELECT * FROM animals").empty());
}

TEST_F(ModelSaveTest, SaveModelCarriesTheCounters)
{
    save->buildDB();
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
