#pragma once

#include "fw/tools/storage/sql/ISQLStorage.hpp"
#include "models/vos/IVOBase.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/mvc/Actor.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bramble {

// Base of the models that own a database table. It builds the statements (table and column
// names come from the code; every value is bound to a named placeholder, never pasted into the
// text), keeps the snapshot of what the table holds, and runs the save, pull and cloud
// exchange over the model's live records through the hooks below.
class ModelStorage : public platform::mvc::Actor {
public:
    using Record = std::shared_ptr<IVOBase>;
    using Records = std::vector<Record>;
    using Rows = std::vector<platform::Value>;

    // A statement text and the object that fills its named placeholders.
    struct SQLStatement {
        std::string text;
        platform::Value values = platform::Value::object();
    };

    // "WHERE column = value"; the column is a constant, the value is bound.
    struct KeyCondition {
        std::string column;
        platform::Value value;
    };

    ModelStorage(std::string table, std::string rows);
    ~ModelStorage() override = default;

    // Takes the bus, and the SQL storage when the injector maps one.
    void inject(platform::mvc::Injector& injector) override;
    void setStorage(std::shared_ptr<ISQLStorage> storage) { _storage = std::move(storage); }
    const std::shared_ptr<ISQLStorage>& storage() const { return _storage; }

    const std::string& table() const { return _table; }
    const std::string& rows() const { return _rows; }

    // Statement builders. A map is an object of column name to value, without "ts": the base
    // adds the current time to every insert and update and "ts" to every select. A column name
    // that is not a plain identifier is a programming error (std::invalid_argument).
    SQLStatement getSQLCreate() const;
    SQLStatement getSQLInsert(const platform::Value& map) const;
    SQLStatement getSQLUpdate(const platform::Value& map, const std::optional<KeyCondition>& key) const;
    SQLStatement getSQLSelect(const platform::Value& map,
                              const std::optional<KeyCondition>& key = std::nullopt) const;
    SQLStatement getSQLDelete(const std::optional<KeyCondition>& key = std::nullopt) const;
    SQLStatement getSQLReset() const;

    // The rows of one statement; empty when there are none, no storage is open or it failed.
    Rows request(const SQLStatement& statement);

    // The five hooks the save orchestration drives.
    virtual void buildDB();
    virtual void pullDB();
    // Writes what changed since the snapshot. It stops at the first write that fails and
    // answers why: the caller's transaction is then rolled back, or may already be gone.
    platform::Status saveDB();
    // The plain forms of what the table holds (the snapshot), last entry first.
    virtual platform::Value getCloudData() const;
    // Forgets the snapshot and rebuilds the live records from the defaults with the list
    // applied. The table itself is emptied by the next save, inside that save's transaction,
    // which then inserts everything: a run that stops before it keeps the old rows.
    virtual void setCloudData(const platform::Value& list);

    // What the model believes the table holds. A save's caller keeps it aside and puts it back
    // when the save's transaction does not commit.
    struct Snapshot {
        Records entries;
        std::vector<platform::Value> keys;
        bool emptyAtNextSave = false;
    };
    Snapshot snapshot() const { return {_returnFromDB, _returnIdsFromDB, _emptyAtNextSave}; }
    void restore(Snapshot kept);
    // True from a cloud apply until a save has emptied the table.
    bool emptiesAtNextSave() const { return _emptyAtNextSave; }

protected:
    // Seconds as an INTEGER column takes them: whole, and 0 for what is not a finite number.
    static std::int64_t wholeSeconds(double seconds)
    {
        return std::isfinite(seconds) ? static_cast<std::int64_t>(std::clamp(seconds, -9e15, 9e15)) : 0;
    }

    // The live records in catalogue order (shared, not cloned: pulls fill them in place).
    virtual Records _records() const = 0;
    // Replaces the live records with clones of the defaults.
    virtual void _restoreDefaults() = 0;
    // A record with nothing applied: its column map names the columns a pull selects.
    virtual Record _emptyRecord() const = 0;
    // Column name to value, without "ts". Lists go in as JSON text.
    virtual platform::Value _getHashSQL(const IVOBase& record) const = 0;
    // Which records a save writes.
    virtual bool _canSave(const IVOBase&) const { return true; }
    virtual std::string _keyColumn() const { return "id"; }
    virtual platform::Value _keyOf(const IVOBase& record) const;
    // The fields whose change makes an update; empty means every column but the key.
    virtual std::vector<std::string> _comparedFields() const { return {}; }
    // Columns holding the JSON text of a list, turned back into arrays before a row is applied.
    virtual std::vector<std::string> _listColumns() const { return {}; }
    // The per-record save; the base writes what differs from the snapshot.
    virtual void _saveRecords();
    // Single-record tables pull only the row with this key.
    virtual std::optional<platform::Value> _pullKey() const { return std::nullopt; }
    // The model's follow-up after a row was applied on pull, and after a cloud apply.
    virtual void _afterPull(IVOBase&) {}
    virtual void _afterCloudApply() {}

    bool _existInDB(const IVOBase& record) const;
    // Index of the snapshot entry with the record's key that differs in a compared field, or -1.
    int _needUpdateDB(const IVOBase& record) const;
    void _clearSnapshot();
    // The cloud apply's part on the table: forget the snapshot, empty the table at the next save.
    void _emptyTableAtNextSave();
    // The rows a pull applies: none while the table waits to be emptied, as it will be.
    Rows _pullRows(const SQLStatement& select);
    // Runs one write and tells whether it succeeded. Within a save, nothing more is run once a
    // write has failed.
    bool _write(const SQLStatement& statement);

    // What the table holds: clones of the records as last written or read, and their keys.
    Records _returnFromDB;
    std::vector<platform::Value> _returnIdsFromDB;

private:
    std::string keyPlaceholderClause(const std::optional<KeyCondition>& key, SQLStatement& statement) const;

    std::string _table;
    std::string _rows;
    std::shared_ptr<ISQLStorage> _storage;
    bool _emptyAtNextSave = false;
    bool _saving = false;
    std::optional<std::string> _saveFailure;
};

} // namespace bramble
