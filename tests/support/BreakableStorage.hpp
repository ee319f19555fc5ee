#pragma once

#include "fw/tools/storage/sql/SQLStorage.hpp"

#include <string>

namespace testing_support {

// The game's real database, which can be told to fail the way a full disk or an I/O error makes
// it fail: a transaction that does not begin, a statement refused, or a commit that fails, with
// the database rolling the transaction back by itself or leaving it open.
class BreakableStorage : public bramble::SQLStorage {
public:
    enum class Commit { Works, FailsRolledBack, FailsLeftOpen };

    bool failBegin = false;
    // A statement whose text starts with this fails; empty for none.
    std::string failStatement;
    Commit commitMode = Commit::Works;

    void heal()
    {
        failBegin = false;
        failStatement.clear();
        commitMode = Commit::Works;
    }

    platform::Status begin() override
    {
        return failBegin ? platform::Status::failure("disk I/O error") : SQLStorage::begin();
    }

    platform::storage::SqlResult execute(const std::string& statement,
                                         const platform::Value& values = {}) override
    {
        if (!failStatement.empty() && statement.rfind(failStatement, 0) == 0) {
            platform::storage::SqlResult refused;
            refused.error = "database or disk is full";
            return refused;
        }
        return SQLStorage::execute(statement, values);
    }

    platform::Status commit() override
    {
        switch (commitMode) {
        case Commit::Works:
            break;
        case Commit::FailsRolledBack:
            SQLStorage::rollback();
            return platform::Status::failure("database or disk is full");
        case Commit::FailsLeftOpen:
            return platform::Status::failure("database is locked");
        }
        return SQLStorage::commit();
    }

    // Whether a transaction is open: a new one cannot begin inside it.
    bool transactionOpen()
    {
        if (!SQLStorage::begin().ok())
            return true;
        SQLStorage::rollback();
        return false;
    }
};

} // namespace testing_support
