/*
 * Keeps the pending store purchases in a list that mirrors the table. Adding, updating and
 * removing write to the table first and then rebuild the list through readTable, so listed objects
 * are replaced and carry the ids the table gave. Verified marks take another path: markVerified
 * records the row id in _marked, readTable applies the marks to the fresh objects, and
 * _saveRecords writes them. setCloudData swaps the whole table inside one transaction and goes
 * back to the stored rows when that fails.
 */
#include "models/ModelTransactions.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/SQLConsts.hpp"
#include "vantel/utils/ProcessTime.hpp"

#include <utility>

namespace bramble {

ModelTransactions::ModelTransactions()
    : ModelStorage(SQLConsts::TABLE_TRANSACTIONS, SQLConsts::ROWS_TRANSACTIONS)
{
}

// Leaves "id" out, so an insert lets the table number the row and an update cannot renumber it.
platform::Value ModelTransactions::columnsOf(const VOTransaction& transaction)
{
    return platform::Value::object({{"productId", transaction.productId()},
                                    {"purchaseToken", transaction.purchaseToken()},
                                    {"receipt", transaction.receipt()},
                                    {"signature", transaction.signature()},
                                    {"transactionId", transaction.transactionId()},
                                    {"verified", transaction.verified()}});
}

platform::Value ModelTransactions::_getHashSQL(const IVOBase& record) const
{
    // Unchecked cast: the record handed in must be a VOTransaction.
    const auto& transaction = static_cast<const VOTransaction&>(record);
    platform::Value map = platform::Value::object({{"id", transaction.id()}});
    // Held in a variable because fields() is walked below; before C++23 a temporary in the loop
    // head would be destroyed before the first step.
    const platform::Value columns = columnsOf(transaction);
    for (const auto& [column, value] : columns.fields())
        map.set(column, value);
    return map;
}

void ModelTransactions::_restoreDefaults()
{
    _transactions.clear();
}

// Changes memory only: the table and _marked stay as they are, and the next readTable replaces
// this list.
void ModelTransactions::setTransactions(TransactionList transactions)
{
    _transactions = std::move(transactions);
}

// Null entries are skipped, so the result can be shorter than the list.
ModelTransactions::TransactionList ModelTransactions::getClonedTransaction() const
{
    TransactionList copies;
    copies.reserve(_transactions.size());
    for (const auto& transaction : _transactions)
        if (transaction)
            copies.push_back(transaction->cloneTransaction());
    return copies;
}

// Leaves _transactions alone; add reads the table again afterwards, while setCloudData lists the
// record itself.
std::optional<std::int64_t> ModelTransactions::insert(const VOTransaction& transaction)
{
    if (!storage()) {
        Log::w("ModelTransactions :: no storage, the purchase is not stored", this);
        return std::nullopt;
    }
    SQLStatement statement = getSQLInsert(columnsOf(transaction));
    // The storage logs why a statement failed.
    platform::storage::SqlResult result = storage()->execute(statement.text, statement.values);
    if (!result.ok)
        return std::nullopt;
    return result.lastInsertRowId;
}

void ModelTransactions::add(const VOTransaction& transaction)
{
    // An empty store id identifies nothing, so such purchases skip the duplicate check and two of
    // them can both be stored.
    if (!transaction.transactionId().empty())
        for (const auto& listed : _transactions)
            if (listed && listed->transactionId() == transaction.transactionId())
                return;
    insert(transaction);
    // Reading back, not appending, gives the new entry its row id and keeps a purchase whose
    // insert failed off the list.
    readTable();
}

std::shared_ptr<VOTransaction> ModelTransactions::findEqual(const VOTransaction& transaction) const
{
    // Searches from the back, so of several equal entries the last one wins.
    for (auto it = _transactions.rbegin(); it != _transactions.rend(); ++it)
        if (*it && (*it)->equals(transaction))
            return *it;
    return nullptr;
}

void ModelTransactions::update(VOTransaction& transaction)
{
    auto stored = findEqual(transaction);
    if (!stored)
        return;
    transaction.setId(stored->id());
    // The row is addressed by the stored id. A row in _marked still reads as verified afterwards,
    // even if this writes false.
    _write(getSQLUpdate(columnsOf(transaction), KeyCondition{"id", stored->id()}));
    readTable();
}

void ModelTransactions::remove(VOTransaction& transaction)
{
    auto stored = findEqual(transaction);
    if (!stored)
        return;
    transaction.setId(stored->id());
    // The mark goes only once the delete has succeeded: after a failure the row is still there and
    // the re-read needs its mark, while a stale mark would show a later row with the same id as
    // verified.
    if (_write(getSQLDelete(KeyCondition{"id", stored->id()})))
        _marked.erase(stored->id());
    readTable();
}

void ModelTransactions::markVerified(VOTransaction& transaction)
{
    transaction.setVerified(true);
    auto stored = findEqual(transaction);
    if (!stored)
        return;
    transaction.setId(stored->id());
    stored->setVerified(true);
    // The id is remembered apart from the object, because a re-read builds new objects from rows
    // that do not hold the mark yet.
    _marked.insert(stored->id());
}

// Writes just the "verified" column of listed rows, so a mark whose row is not listed causes no
// statement.
void ModelTransactions::_saveRecords()
{
    // Rewriting a mark already on disk changes nothing, so a save that did not commit leaves
    // nothing for the next one to miss.
    for (const auto& transaction : _transactions)
        if (transaction && _marked.count(transaction->id()) != 0)
            _write(getSQLUpdate(platform::Value::object({{"verified", true}}),
                                KeyCondition{"id", transaction->id()}));
}

void ModelTransactions::readTable()
{
    _transactions.clear();
    // A blank record is enough here: it supplies the column names for the select.
    VOTransaction empty;
    Rows rows = request(getSQLSelect(_getHashSQL(empty)));
    // Walks the rows backwards, so the list holds them in reverse; getCloudData walks backwards
    // again and restores the row order.
    for (std::size_t i = rows.size(); i-- > 0;) {
        if (!rows[i].isObject())
            continue;
        auto transaction = std::make_shared<VOTransaction>();
        transaction->setObject(rows[i]);
        if (_marked.count(transaction->id()) != 0)
            transaction->setVerified(true);
        _transactions.push_back(transaction);
    }
}

void ModelTransactions::pullDB()
{
    ProcessTime::start("ModelTransactions :: pullDB");
    readTable();
    ProcessTime::stop("ModelTransactions :: pullDB");
}

platform::Value ModelTransactions::getCloudData() const
{
    platform::Value list = platform::Value::array();
    for (auto it = _transactions.rbegin(); it != _transactions.rend(); ++it)
        if (*it)
            list.push((*it)->getObject());
    return list;
}

void ModelTransactions::setCloudData(const platform::Value& list)
{
    // Pending purchases are written at once, not with the next save, and in a short transaction
    // of their own: a crash never leaves the table half replaced.
    const bool own = storage() && storage()->begin().ok();
    // After a failed delete the reset is not attempted, and written stays false.
    bool written = _write(getSQLDelete()) && _write(getSQLReset());
    _restoreDefaults();
    // The cloud's rows carry their own marks; the old ones come back with the old table.
    std::set<std::int32_t> markedBefore = std::exchange(_marked, {});
    const auto& records = list.items();
    // Records A, B, C are inserted and listed as C, B, A, which getCloudData turns back into A, B,
    // C.
    for (std::size_t i = records.size(); i-- > 0;) {
        // Within the transaction, a failed statement undoes the whole replacement below.
        if (own && !written)
            break;
        if (!records[i].isObject())
            continue;
        auto transaction = std::make_shared<VOTransaction>();
        transaction->setObject(records[i]);
        // The row number the table gave, not the one the record came with: a later update or
        // removal addresses the row by it.
        auto rowId = insert(*transaction);
        written = written && rowId.has_value();
        if (rowId && *rowId > 0)
            transaction->setId(static_cast<std::int32_t>(*rowId));
        _transactions.push_back(transaction);
    }
    // Without a transaction of its own there is nothing to commit or roll back; the rows that
    // could be inserted stay.
    if (!own)
        return;
    platform::Status committed =
        written ? storage()->commit() : platform::Status::failure(storage()->lastError());
    if (committed.ok())
        return;
    storage()->rollback();
    Log::w("ModelTransactions :: setCloudData -> the cloud's purchases could not be written, the stored "
           "ones are kept: " +
               committed.error(),
           this);
    // Must precede readTable, which applies _marked to the rows it reads.
    _marked = std::move(markedBefore);
    readTable();
}

} // namespace bramble
