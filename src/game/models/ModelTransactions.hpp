#pragma once

#include "models/ModelStorage.hpp"
#include "models/vos/VOTransaction.hpp"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace bramble {

// The store purchases still pending, over the table "transactions". Unlike the other table
// models it writes every change at once, so the general save leaves it alone: a purchase the
// store has reported must survive a crash before the next save.
class ModelTransactions : public ModelStorage {
public:
    using TransactionList = std::vector<std::shared_ptr<VOTransaction>>;

    ModelTransactions();

    // Stores a new pending purchase, unless one with the same non-empty store id is listed; then
    // reads the table again.
    void add(const VOTransaction& transaction);
    // Rewrites the stored purchase that equals the given one and gives the given one its id; then
    // reads the table again. Nothing when none is listed.
    void update(VOTransaction& transaction);
    // Deletes the stored purchase that equals the given one and gives the given one its id; then
    // reads the table again. Nothing when none is listed.
    void remove(VOTransaction& transaction);

    // Marks the listed purchase that equals the given one as verified in memory only: the next
    // save writes the mark in the same transaction as the wallet it credited. The given one is
    // marked too, and gets the stored id.
    void markVerified(VOTransaction& transaction);
    // Writes the verified marks; the general save runs it inside its own transaction.
    platform::Status saveMarks() { return saveDB(); }

    // The purchases as last read.
    const TransactionList& transactions() const { return _transactions; }
    void setTransactions(TransactionList transactions);
    TransactionList getClonedTransaction() const;

    void pullDB() override;
    // The listed purchases' plain forms, last first.
    platform::Value getCloudData() const override;
    // Replaces the whole table by a cloud save's records and writes them at once.
    void setCloudData(const platform::Value& list) override;

protected:
    Records _records() const override { return {_transactions.begin(), _transactions.end()}; }
    void _restoreDefaults() override;
    Record _emptyRecord() const override { return std::make_shared<VOTransaction>(); }
    // Every column but "ts", "id" included: what the re-read selects.
    platform::Value _getHashSQL(const IVOBase& record) const override;
    // Every change is written at once but the verified marks, which go with the save that
    // writes the credit.
    void _saveRecords() override;

private:
    // The columns an insert or an update writes; the table numbers the rows.
    static platform::Value columnsOf(const VOTransaction& transaction);
    void readTable();
    // The last listed purchase that equals the given one, or null.
    std::shared_ptr<VOTransaction> findEqual(const VOTransaction& transaction) const;
    // Inserts one row and answers the id the table gave it, or none when nothing was written.
    std::optional<std::int64_t> insert(const VOTransaction& transaction);

    TransactionList _transactions;
    // Rows marked verified since they were read; kept over a re-read until the row goes.
    std::set<std::int32_t> _marked;
};

} // namespace bramble
