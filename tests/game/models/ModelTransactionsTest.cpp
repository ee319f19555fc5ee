/*
 * Checks that the purchases ModelTransactions lists in memory, the rows of its table and its cloud
 * form stay in step. Tests change the model and then look at both sides: the list through
 * transactions() and the table through plain SQL, so a change kept only in memory shows up. Where
 * a change must outlive the run, the test calls reopen() and pulls into a second model. Adding,
 * updating, removing and applying cloud data write at once, while a mark set by markVerified
 * reaches the table only through saveMarks.
 */
#include "models/ModelTransactions.hpp"

#include "support/models/ModelFixture.hpp"
#include "support/BreakableStorage.hpp"
#include "support/RecordingLogger.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using bramble::ModelTransactions;
using bramble::VOTransaction;
using platform::Value;

namespace {

// Each test starts with one model on the fixture's storage, its table already built. A second
// model made by makeModel has an empty list until pullDB reads the rows.
class ModelTransactionsTest : public bramble::test::ModelFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because makeModel hands on the _storage member. The
        // storage must in turn be set before buildDB, which works on it.
        ModelFixture::SetUp();
        _model = makeModel();
        _model->buildDB();
    }

    // Reads _storage at the moment of the call, so a model meant for a new run has to be made
    // after reopen(), not before it.
    std::shared_ptr<ModelTransactions> makeModel()
    {
        auto model = std::make_shared<ModelTransactions>();
        model->setStorage(_storage);
        return model;
    }

    // Receipt and signature are built from the token, so purchases with different tokens differ in
    // three fields while the product stays the same: "a" gives "receipt-a" and "sig-a". The row id
    // is left unset, which means that update and remove have to find the stored row by the
    // purchase's own content.
    static VOTransaction purchase(const std::string& token, const std::string& storeId = "")
    {
        VOTransaction t;
        t.setProductId("pack.hard.1");
        t.setPurchaseToken(token);
        t.setReceipt("receipt-" + token);
        t.setSignature("sig-" + token);
        t.setTransactionId(storeId);
        return t;
    }

    std::shared_ptr<ModelTransactions> _model;
};

} // namespace

TEST_F(ModelTransactionsTest, EveryChangeIsWrittenAtOnceAndSurvivesANewRun)
{
    _model->add(purchase("a", "GPA.1"));
    _model->add(purchase("b", "GPA.2"));
    ASSERT_EQ(_model->transactions().size(), 2u);

    // A separate record without a row id, as a caller would build it from the store's answer. The
    // update has to match it to the first row and write id 1 back into it.
    VOTransaction verifiedA = purchase("a", "GPA.1");
    verifiedA.setVerified(true);
    _model->update(verifiedA);
    VOTransaction consumedB = purchase("b", "GPA.2");
    _model->remove(consumedB);
    EXPECT_EQ(consumedB.id(), 2) << "the given record learns the stored id";
    EXPECT_EQ(verifiedA.id(), 1);

    // From here on only what reached the disk counts: the first model's list plays no part in what
    // the next one pulls.
    reopen();
    auto next = makeModel();
    next->pullDB();
    ASSERT_EQ(next->transactions().size(), 1u);
    const auto& stored = *next->transactions().front();
    EXPECT_EQ(stored.id(), 1);
    EXPECT_EQ(stored.transactionId(), "GPA.1");
    EXPECT_TRUE(stored.verified());
    EXPECT_EQ(rows("SELECT id FROM transactions").size(), 1u);
}

TEST_F(ModelTransactionsTest, OnePurchaseIsStoredOnceByItsStoreId)
{
    _model->add(purchase("a", "GPA.1"));
    // The token, receipt and signature differ from the first purchase, yet the shared store id
    // "GPA.1" alone makes it a duplicate, so the add leaves the list at one.
    _model->add(purchase("a2", "GPA.1"));
    EXPECT_EQ(_model->transactions().size(), 1u);

    // Without a store id nothing tells two purchases apart: both are kept.
    _model->add(purchase("c"));
    _model->add(purchase("d"));
    EXPECT_EQ(_model->transactions().size(), 3u);
    EXPECT_EQ(rows("SELECT id FROM transactions").size(), 3u);
}

TEST_F(ModelTransactionsTest, UpdateAndRemoveTouchOnlyTheEqualPurchase)
{
    _model->add(purchase("a"));
    _model->add(purchase("b"));
    // Shares its product and its empty store id with both stored rows; only the token, receipt and
    // signature differ. If two empty store ids counted as a match, this record would mark or
    // delete a row that belongs to another purchase.
    VOTransaction unknown = purchase("z");
    unknown.setVerified(true);
    _model->update(unknown);
    _model->remove(unknown);
    // An id still at 0 tells the caller that no stored row was matched.
    EXPECT_EQ(unknown.id(), 0);
    EXPECT_EQ(rows("SELECT id FROM transactions WHERE verified = 1").size(), 0u);
    EXPECT_EQ(_model->transactions().size(), 2u);

    VOTransaction b = purchase("b");
    b.setVerified(true);
    _model->update(b);
    auto verified = rows("SELECT purchaseToken FROM transactions WHERE verified = 1");
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(verified[0].get("purchaseToken"), Value("b"));
}

TEST_F(ModelTransactionsTest, TheBatchSaveWritesNothing)
{
    _model->add(purchase("a"));
    // Sets the flag on the listed record itself, going round both update and markVerified. saveDB
    // does not pick such a change up, so the row stays unverified.
    _model->transactions().front()->setVerified(true);
    _model->saveDB();
    EXPECT_EQ(rows("SELECT id FROM transactions WHERE verified = 1").size(), 0u);
}

TEST_F(ModelTransactionsTest, TheCloudFormCarriesSixKeysLastFirst)
{
    // With no purchases the form is an empty array, not null.
    EXPECT_EQ(_model->getCloudData(), Value::array());
    _model->add(purchase("a", "GPA.1"));
    _model->add(purchase("b", "GPA.2"));
    Value cloud = _model->getCloudData();
    ASSERT_EQ(cloud.size(), 2u);
    for (const auto& record : cloud.items()) {
        // transactionId is not among the keys, so a purchase that comes back from the cloud has
        // lost its store id.
        EXPECT_EQ(record.keys(), (std::vector<std::string>{"id", "productId", "purchaseToken", "receipt",
                                                           "signature", "verified"}));
    }
    // The list is read from the last row to the first; the cloud form turns it round again.
    EXPECT_EQ(cloud.at(0).get("purchaseToken"), Value("a"));
}

TEST_F(ModelTransactionsTest, ApplyingTheCloudPartRewritesTheTableAtOnce)
{
    _model->add(purchase("old", "GPA.9"));
    // Three entries, of which the null one is skipped. The two others share id 5 on purpose: the
    // cloud's ids are not used as row ids, so neither record replaces the other. Writing starts
    // from the end, which gives y row 1 and x row 2.
    Value cloud =
        Value::array({Value::object({{"id", 5}, {"productId", "p"}, {"purchaseToken", "x"}}), nullptr,
                      Value::object({{"id", 5}, {"productId", "p"}, {"purchaseToken", "y"}})});
    _model->setCloudData(cloud);

    auto stored = rows("SELECT id, purchaseToken, transactionId FROM transactions ORDER BY id");
    ASSERT_EQ(stored.size(), 2u) << "two records of one id are both kept";
    EXPECT_EQ(stored[0].get("id"), Value(1)) << "the table numbers them afresh, from the last record";
    EXPECT_EQ(stored[0].get("purchaseToken"), Value("y"));
    EXPECT_EQ(stored[1].get("purchaseToken"), Value("x"));
    // The cloud records bring no store id, and the one of the replaced purchase, "GPA.9", must not
    // linger in the new rows.
    EXPECT_EQ(stored[0].get("transactionId"), Value(""));

    // The listed records carry the row ids, so a later change reaches the right row.
    ASSERT_EQ(_model->transactions().size(), 2u);
    // Built without an id and matched by product and token. The id it learns is 2, the new row
    // number, and not the 5 it had in the cloud.
    VOTransaction x;
    x.setProductId("p");
    x.setPurchaseToken("x");
    x.setVerified(true);
    _model->update(x);
    EXPECT_EQ(x.id(), 2);
    auto verified = rows("SELECT purchaseToken FROM transactions WHERE verified = 1");
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(verified[0].get("purchaseToken"), Value("x"));

    // A null value is not ignored: it counts as a cloud without purchases and clears both the
    // table and the list.
    _model->setCloudData(Value());
    EXPECT_TRUE(rows("SELECT id FROM transactions").empty());
    EXPECT_TRUE(_model->transactions().empty());
}

// The cloud's purchases replace the stored ones whole or not at all, and never wait in an open
// transaction.
TEST_F(ModelTransactionsTest, ACloudPartThatCannotBeWrittenKeepsTheStoredPurchases)
{
    // A second storage opened on the fixture's directory, whose statements can be made to fail on
    // demand. Its model needs no buildDB, since SetUp has already built the table there.
    auto storage = std::make_shared<testing_support::BreakableStorage>();
    storage->openDB("DBBrambleSprint", _dir.path());
    auto model = std::make_shared<ModelTransactions>();
    model->setStorage(storage);
    model->add(purchase("old", "GPA.9"));
    const Value cloud = Value::array({Value::object({{"productId", "p"}, {"purchaseToken", "x"}}),
                                      Value::object({{"productId", "p"}, {"purchaseToken", "y"}})});
    auto logger = std::make_shared<testing_support::RecordingLogger>();
    bramble::Log::addLogger(logger);

    // Makes the inserts fail. The old purchase must still be in both the list and the table
    // afterwards, so anything done before the failing insert has to be taken back, and the list
    // may change only once the write has succeeded.
    storage->failStatement = "INSERT INTO transactions";
    model->setCloudData(cloud);
    EXPECT_FALSE(storage->transactionOpen());
    ASSERT_EQ(model->transactions().size(), 1u);
    EXPECT_EQ(model->transactions()[0]->purchaseToken(), "old");
    EXPECT_EQ(rows("SELECT purchaseToken FROM transactions").size(), 1u);
    // The warning is matched by its whole text with the level in front, so rewording it in the
    // model breaks this check. It is logged once for the whole batch, although two records were
    // waiting.
    EXPECT_EQ(
        logger->count("w:ModelTransactions :: setCloudData -> the cloud's purchases could not be written"),
        1u);

    // The same model and the same data again: a failed attempt must leave nothing behind that
    // blocks the next one.
    storage->heal();
    model->setCloudData(cloud);
    EXPECT_FALSE(storage->transactionOpen());
    EXPECT_EQ(model->transactions().size(), 2u);
    EXPECT_EQ(rows("SELECT purchaseToken FROM transactions").size(), 2u) << "on disk at once";
}

// A verified mark waits in memory for the save that writes the credit, survives the re-reads of
// other changes meanwhile, and goes with its row.
TEST_F(ModelTransactionsTest, AVerifiedMarkIsWrittenByTheSaveAndKeptUntilThen)
{
    _model->add(purchase("a", "GPA.1"));
    VOTransaction a = purchase("a", "GPA.1");
    // The caller's own record is filled in as well: it comes back with the verified flag and the
    // id of the matching row.
    _model->markVerified(a);
    EXPECT_TRUE(a.verified());
    EXPECT_EQ(a.id(), _model->transactions()[0]->id());
    EXPECT_EQ(rows("SELECT verified FROM transactions")[0]["verified"].toInt(), 0) << "not before the save";

    // The add makes the model read its list again from a table where the first row is still
    // unverified. The list runs from the last row to the first, so b takes index 0 and the marked
    // purchase moves to index 1.
    _model->add(purchase("b", "GPA.2"));
    ASSERT_EQ(_model->transactions().size(), 2u);
    EXPECT_TRUE(_model->transactions()[1]->verified()) << "a re-read keeps the mark";
    // Only the marked row may change, which is why GPA.2 is checked to be still at 0.
    ASSERT_TRUE(_model->saveMarks().ok());
    EXPECT_EQ(rows("SELECT verified FROM transactions WHERE transactionId = 'GPA.1'")[0]["verified"].toInt(), 1);
    EXPECT_EQ(rows("SELECT verified FROM transactions WHERE transactionId = 'GPA.2'")[0]["verified"].toInt(), 0);

    // A new run reads the mark from the table.
    reopen();
    auto next = makeModel();
    next->pullDB();
    ASSERT_EQ(next->transactions().size(), 2u);
    EXPECT_TRUE(next->transactions()[1]->verified());
    EXPECT_FALSE(next->transactions()[0]->verified());
}
