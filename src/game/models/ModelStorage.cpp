/*
 * Moves a model's live records to and from its table by way of a snapshot of what the table holds.
 * pullDB copies rows into matching live records and clones those into the snapshot; saveDB
 * compares the live records with it and writes only inserts and changes. The snapshot is two lists
 * matched by index, entries and keys, which have to grow and shrink together. A cloud apply clears
 * it and leaves a flag, so the next save empties the table and inserts afresh. buildDB has to have
 * created the table before the other statements can work.
 */
#include "models/ModelStorage.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Json.hpp"
#include "utils/getTimeStamp.hpp"

#include <stdexcept>
#include <utility>

namespace bramble {

namespace {

// Accepts ASCII letters, underscores and, after the first character, digits: "v1" passes, "1v" and
// an empty name do not.
bool isIdentifier(const std::string& name)
{
    if (name.empty())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

// Names become part of the statement text, since SQL placeholders can stand for values only. This
// check keeps anything but a plain name out of it.
const std::string& checkedColumn(const std::string& name)
{
    if (!isIdentifier(name))
        throw std::invalid_argument("ModelStorage: column name is not an identifier: " + name);
    return name;
}

// Booleans go in as 1 and 0; the column's declared type decides the rest.
platform::Value bindable(const platform::Value& value)
{
    if (value.isBool())
        return value.asBool() ? 1 : 0;
    return value;
}

} // namespace

ModelStorage::ModelStorage(std::string table, std::string rows)
    : _table(std::move(table)), _rows(std::move(rows))
{
    // Checks the member, because the parameter has already been moved from.
    checkedColumn(_table);
}

void ModelStorage::inject(platform::mvc::Injector& injector)
{
    Actor::inject(injector);
    if (injector.hasMapping<ISQLStorage>())
        _storage = injector.getInstance<ISQLStorage>();
}

// Also binds the value, under "key", a name that cannot clash with "ts" or the numbered "v0",
// "v1". Without a key it adds nothing, and the statement then covers the whole table.
std::string ModelStorage::keyPlaceholderClause(const std::optional<KeyCondition>& key,
                                               SQLStatement& statement) const
{
    if (!key)
        return {};
    statement.values.set("key", bindable(key->value));
    return " WHERE " + checkedColumn(key->column) + "=:key";
}

ModelStorage::SQLStatement ModelStorage::getSQLCreate() const
{
    return {"CREATE TABLE IF NOT EXISTS " + _table + " (" + _rows + ")", platform::Value::object()};
}

namespace {

// Built by appending: GCC 12 at -O3 reports a false overlap on "v" + std::to_string(n).
std::string placeholderName(std::size_t n)
{
    std::string name(1, 'v');
    name += std::to_string(n);
    return name;
}

} // namespace

// Each column leaves a trailing comma that the closing ts completes, so an empty map still gives
// valid lists. For columns id and world in table t the text is "INSERT INTO t(id,world,ts) VALUES
// (:v0,:v1,:ts)".
ModelStorage::SQLStatement ModelStorage::getSQLInsert(const platform::Value& map) const
{
    SQLStatement statement;
    std::string columns;
    std::string placeholders;
    std::size_t n = 0;
    for (const auto& [column, value] : map.fields()) {
        std::string name = placeholderName(n++);
        columns += checkedColumn(column) + ",";
        placeholders += ":" + name + ",";
        statement.values.set(name, bindable(value));
    }
    statement.values.set("ts", getTimeStamp());
    statement.text = "INSERT INTO " + _table + "(" + columns + "ts) VALUES (" + placeholders + ":ts)";
    return statement;
}

// For the single column world and the key column id the text is "UPDATE t SET world=:v0,ts=:ts
// WHERE id=:key". The key is bound separately, even when the map holds the same column.
ModelStorage::SQLStatement ModelStorage::getSQLUpdate(const platform::Value& map,
                                                      const std::optional<KeyCondition>& key) const
{
    SQLStatement statement;
    std::string sets;
    std::size_t n = 0;
    for (const auto& [column, value] : map.fields()) {
        std::string name = placeholderName(n++);
        sets += checkedColumn(column) + "=:" + name + ",";
        statement.values.set(name, bindable(value));
    }
    statement.values.set("ts", getTimeStamp());
    statement.text = "UPDATE " + _table + " SET " + sets + "ts=:ts";
    statement.text += keyPlaceholderClause(key, statement);
    return statement;
}

ModelStorage::SQLStatement ModelStorage::getSQLSelect(const platform::Value& map,
                                                      const std::optional<KeyCondition>& key) const
{
    SQLStatement statement;
    std::string columns;
    for (const auto& field : map.fields())
        columns += checkedColumn(field.first) + ",";
    statement.text = "SELECT " + columns + "ts FROM " + _table;
    statement.text += keyPlaceholderClause(key, statement);
    return statement;
}

ModelStorage::SQLStatement ModelStorage::getSQLDelete(const std::optional<KeyCondition>& key) const
{
    SQLStatement statement;
    statement.text = "DELETE FROM " + _table;
    statement.text += keyPlaceholderClause(key, statement);
    return statement;
}

// SQLite keeps the last AUTOINCREMENT number of a table in sqlite_sequence; removing the row makes
// the numbering start over.
ModelStorage::SQLStatement ModelStorage::getSQLReset() const
{
    return {"DELETE FROM sqlite_sequence WHERE name=:name", platform::Value::object({{"name", _table}})};
}

ModelStorage::Rows ModelStorage::request(const SQLStatement& statement)
{
    if (!_storage)
        return {};
    auto rows = _storage->request(statement.text, statement.values);
    return rows ? std::move(*rows) : Rows{};
}

bool ModelStorage::_write(const SQLStatement& statement)
{
    // A database may roll a transaction back by itself on a failed statement (a full disk):
    // what would follow must not land on disk one statement at a time.
    if (_saving && _saveFailure)
        return false;
    std::string failure;
    if (!_storage) {
        failure = "no storage";
        Log::w("ModelStorage :: " + _table + " has no storage, nothing written", this);
    } else {
        // The storage logs the reason of a failure.
        platform::storage::SqlResult result = _storage->execute(statement.text, statement.values);
        if (result.ok)
            return true;
        // An empty error still needs a text, as saveDB puts it into the status it returns.
        failure = result.error.empty() ? "a statement failed" : result.error;
    }
    // Kept only during a save, so a failed write from buildDB does not block later ones.
    if (_saving)
        _saveFailure = std::move(failure);
    return false;
}

platform::Value ModelStorage::_keyOf(const IVOBase& record) const
{
    return _getHashSQL(record).get(_keyColumn());
}

bool ModelStorage::_existInDB(const IVOBase& record) const
{
    platform::Value key = _keyOf(record);
    for (const auto& stored : _returnIdsFromDB)
        if (stored == key)
            return true;
    return false;
}

// An answer of -1 covers both an unchanged record and one with no entry, which is why _saveRecords
// asks _existInDB first. An entry equal in all compared fields does not end the search, so another
// entry with the same key is still looked at.
int ModelStorage::_needUpdateDB(const IVOBase& record) const
{
    platform::Value key = _keyOf(record);
    platform::Value live = _getHashSQL(record);
    std::vector<std::string> fields = _comparedFields();
    if (fields.empty())
        for (const auto& field : live.fields())
            if (field.first != _keyColumn())
                fields.push_back(field.first);
    for (std::size_t i = _returnFromDB.size(); i-- > 0;) {
        // The keys run parallel to the entries; comparing them spares a column map per entry.
        const Record& entry = _returnFromDB[i];
        if (!entry || i >= _returnIdsFromDB.size() || _returnIdsFromDB[i] != key)
            continue;
        platform::Value stored = _getHashSQL(*entry);
        for (const auto& field : fields)
            if (stored.get(field) != live.get(field))
                return static_cast<int>(i);
    }
    return -1;
}

void ModelStorage::_clearSnapshot()
{
    _returnFromDB.clear();
    _returnIdsFromDB.clear();
}

void ModelStorage::_emptyTableAtNextSave()
{
    _clearSnapshot();
    _emptyAtNextSave = true;
}

// Rows still on disk after a cloud apply are out of date; reading them would overwrite the applied
// data.
ModelStorage::Rows ModelStorage::_pullRows(const SQLStatement& select)
{
    return _emptyAtNextSave ? Rows{} : request(select);
}

void ModelStorage::restore(Snapshot kept)
{
    _returnFromDB = std::move(kept.entries);
    _returnIdsFromDB = std::move(kept.keys);
    _emptyAtNextSave = kept.emptyAtNextSave;
}

void ModelStorage::buildDB()
{
    _write(getSQLCreate());
}

platform::Status ModelStorage::saveDB()
{
    _saving = true;
    _saveFailure.reset();
    // The flag drops only when both statements succeed. If either fails, _saveFailure is set, the
    // records are not written and the next save tries to empty the table again.
    if (_emptyAtNextSave && _write(getSQLDelete()) && _write(getSQLReset()))
        _emptyAtNextSave = false;
    if (!_saveFailure)
        _saveRecords();
    _saving = false;
    std::optional<std::string> failure = std::move(_saveFailure);
    // Moving from an optional leaves it holding a value, so without this reset the member would
    // still count as a failure.
    _saveFailure.reset();
    return failure ? platform::Status::failure(_table + ": " + *failure) : platform::Status();
}

// Walks from the last record to the first, and getCloudData walks the snapshot backwards too:
// records A, B, C saved into an empty table give the snapshot C, B, A and the cloud list A, B, C.
// A record that _canSave refuses is skipped, and a row it already has stays as it is.
void ModelStorage::_saveRecords()
{
    Records live = _records();
    for (std::size_t i = live.size(); i-- > 0;) {
        const Record& record = live[i];
        if (!record || !_canSave(*record))
            continue;
        // The snapshot follows a write only once it succeeded; the caller puts the old one back
        // when the transaction does not commit.
        if (!_existInDB(*record)) {
            if (_write(getSQLInsert(_getHashSQL(*record)))) {
                _returnIdsFromDB.push_back(_keyOf(*record));
                _returnFromDB.push_back(record->clone());
            }
            continue;
        }
        int index = _needUpdateDB(*record);
        if (index < 0)
            continue;
        platform::Value key = _keyOf(*record);
        // Only the entry is replaced: its key is the one it was found by, so the key list needs no
        // change.
        if (_write(getSQLUpdate(_getHashSQL(*record), KeyCondition{_keyColumn(), key})))
            _returnFromDB[static_cast<std::size_t>(index)] = record->clone();
    }
}

// The live records must be loaded beforehand, since a row is applied only to a record with the
// same key; other rows are skipped and stay out of the snapshot. If the request yields no rows,
// the live records keep their values and the snapshot stays empty.
void ModelStorage::pullDB()
{
    _clearSnapshot();
    Record empty = _emptyRecord();
    platform::Value columns = empty ? _getHashSQL(*empty) : platform::Value::object();
    std::optional<KeyCondition> key;
    if (auto only = _pullKey())
        key = KeyCondition{_keyColumn(), *only};
    Rows rows = _pullRows(getSQLSelect(columns, key));
    Records live = _records();
    for (std::size_t i = rows.size(); i-- > 0;) {
        platform::Value row = std::move(rows[i]);
        if (!row.isObject())
            continue;
        const platform::Value& rowKey = row.get(_keyColumn());
        Record target;
        for (const auto& record : live)
            if (record && _keyOf(*record) == rowKey) {
                target = record;
                break;
            }
        if (!target)
            continue;
        for (const auto& column : _listColumns()) {
            const platform::Value& text = row.get(column);
            if (!text.isString())
                continue;
            auto list = platform::parseJson(text.asString());
            if (list && list.value().isArray()) {
                row.set(column, std::move(list).value());
            } else {
                Log::w("ModelStorage :: " + _table + " -> column " + column + " holds no list, left out",
                       this);
                // Taken out of the row so that setObject does not receive raw text where it
                // expects a list.
                row.remove(column);
            }
        }
        target->setObject(row);
        _afterPull(*target);
        _returnIdsFromDB.push_back(_keyOf(*target));
        // Cloned after _afterPull, so the model's own adjustments do not look like changes at the
        // next save. A shared pointer here would follow each later edit and hide it from
        // _needUpdateDB.
        _returnFromDB.push_back(target->clone());
    }
}

// Reads the snapshot, not the live records, so changes not yet saved are absent. Entries come from
// getObject rather than the column map made for the table.
platform::Value ModelStorage::getCloudData() const
{
    platform::Value list = platform::Value::array();
    for (std::size_t i = _returnFromDB.size(); i-- > 0;)
        if (_returnFromDB[i])
            list.push(_returnFromDB[i]->getObject());
    return list;
}

void ModelStorage::setCloudData(const platform::Value& list)
{
    _emptyTableAtNextSave();
    // Has to come before _records, because restoring replaces the live records and a list taken
    // earlier would point to the old ones.
    _restoreDefaults();
    Records live = _records();
    const auto& items = list.items();
    // Going backwards, the first of several elements with the same key is applied last, so its
    // values win where they overlap. Elements matching no live record are ignored, and records
    // without an element keep their defaults.
    for (std::size_t i = items.size(); i-- > 0;) {
        const platform::Value& element = items[i];
        if (!element.isObject())
            continue;
        const platform::Value& elementKey = element.get(_keyColumn());
        for (const auto& record : live)
            if (record && _keyOf(*record) == elementKey) {
                record->setObject(element);
                break;
            }
    }
    // Runs once, after all elements are in, so values derived from the whole set can be worked out
    // here.
    _afterCloudApply();
}

} // namespace bramble
