/*
 * Times saving a table of 500 records through ModelStorage into a database in a temporary
 * directory, once with every record changed and once with none. BenchModel owns the records and
 * answers the storage's hooks, while BenchDb opens a counting database and removes it afterwards.
 * Each benchmark hands the database to the model, builds it and saves once before timing, so the
 * timed saves meet rows that already exist.
 */
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "models/ModelStorage.hpp"
#include "models/SQLConsts.hpp"
#include "models/vos/VOBase.hpp"
#include "platform/storage/Settings.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using bramble::IVOBase;
using bramble::ModelStorage;
using platform::Value;

namespace {

constexpr int kRecords = 500;

class BenchVO : public bramble::VOBase {
public:
    std::int32_t id = 0;
    std::string name;
    std::int32_t coat = 0;
    bool purchased = true;

    Value getObject() const override
    {
        // These keys must match the ones setObject reads. _getHashSQL returns this same object, so
        // a field left out here is also left out of what the model hands over for its row.
        return Value::object({{"id", id}, {"name", name}, {"coatColor", coat}, {"purchased", purchased}});
    }
    void setObject(const Value& value) override
    {
        fill(value, "id", id);
        fill(value, "name", name);
        fill(value, "coatColor", coat);
        fill(value, "purchased", purchased);
    }
    std::shared_ptr<IVOBase> clone() const override { return std::make_shared<BenchVO>(*this); }
};

class BenchModel : public ModelStorage {
public:
    std::vector<std::shared_ptr<BenchVO>> live;

    BenchModel() : ModelStorage(bramble::SQLConsts::TABLE_ANIMALS, bramble::SQLConsts::ROWS_ANIMALS)
    {
        for (int i = 0; i < kRecords; ++i) {
            auto vo = std::make_shared<BenchVO>();
            // Ids run from 1 to 500 while names run from Animal 0 to Animal 499, so no two records
            // share an id.
            vo->id = i + 1;
            vo->name = "Animal " + std::to_string(i);
            live.push_back(vo);
        }
    }
    void changeAll(int round)
    {
        // Coat starts at 0 and is the only field touched, so a round differing from the last one
        // changes every record.
        for (auto& vo : live)
            vo->coat = round;
    }

protected:
    Records _records() const override { return {live.begin(), live.end()}; }
    void _restoreDefaults() override {}
    Record _emptyRecord() const override { return std::make_shared<BenchVO>(); }
    Value _getHashSQL(const IVOBase& record) const override { return record.getObject(); }
};

// Counts the statements that reach the database.
class CountingStorage : public bramble::SQLStorage {
public:
    long statements = 0;
    platform::storage::SqlResult execute(const std::string& statement, const Value& values = {}) override
    {
        // Counted before forwarding, so a statement that fails is counted too.
        ++statements;
        return SQLStorage::execute(statement, values);
    }
};

struct BenchDb {
    // The process id keeps two runs at once apart. Benchmarks of one process share the path, so
    // the constructor clears it first.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bramble-modelstoragebench-" + std::to_string(getpid()));
    std::shared_ptr<CountingStorage> storage;
    BenchDb()
    {
        std::filesystem::remove_all(dir);
        platform::storage::Settings::overrideForTest(bramble::SQLStorage::KEY_SETTING, "0123456789abcdef");
        storage = std::make_shared<CountingStorage>();
        storage->openDB("DBBrambleSprint", dir);
        if (storage->lastRequestFailed()) {
            std::fprintf(stderr, "open failed: %s\n", storage->lastError().c_str());
            std::abort();
        }
    }
    ~BenchDb()
    {
        // Each benchmark declares its model after the BenchDb, so the model is gone by now. The
        // storage is let go before its files are deleted.
        storage.reset();
        platform::storage::Settings::clearTestOverrides();
        std::filesystem::remove_all(dir);
    }
};

// Every record differs from the stored row: 500 updates.
void BM_ModelStorageSave500Changed(benchmark::State& state)
{
    BenchDb db;
    BenchModel model;
    model.setStorage(db.storage);
    model.buildDB();
    // Stores every coat as 0. The loop's first round is 1, so even the first timed save finds all
    // rows different.
    model.saveDB();
    int round = 0;
    for (auto _ : state) {
        model.changeAll(++round);
        model.saveDB();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ModelStorageSave500Changed)->Unit(benchmark::kMillisecond);

// Nothing changed since the last save: the compare alone, no statement.
void BM_ModelStorageSave500Unchanged(benchmark::State& state)
{
    BenchDb db;
    BenchModel model;
    model.setStorage(db.storage);
    model.buildDB();
    model.saveDB();
    // Building and the first save run statements of their own, which would otherwise trip the
    // check after the loop.
    db.storage->statements = 0;
    for (auto _ : state)
        model.saveDB();
    if (db.storage->statements != 0)
        state.SkipWithError("an unchanged save wrote to the database");
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ModelStorageSave500Unchanged)->Unit(benchmark::kMicrosecond);

} // namespace
