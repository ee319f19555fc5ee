/*
 * Loads ModelFTU from a small XML script and follows its chapters: read from the script, played in
 * file order, marked finished, saved as rows of the ftu table and exchanged with the cloud.
 * SetUp() puts the script in XMLManager::CONFIGS, where makeModel() takes it from, so a second
 * model on the same storage acts as a new run. Finishing a chapter changes memory alone; rows are
 * written by saveDB() and read back by pullDB().
 */
#include "models/ModelFTU.hpp"

#include "support/models/ModelFixture.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "game/utils/WarningLog.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using bramble::ModelFTU;
using bramble::VOFTU;
using bramble::XMLManager;
using platform::Value;

namespace {

// Three chapters in the packaged script's form, with the attributes' edge cases.
constexpr const char* kScript = R"(<root><ftus>
  <ftu id="0">
    <action id="0" trackId="0" type="dialog" onView="ViewHome" onPopup="" delay=".5" nextActionId="1"
            persoId="farmer" dialogId="FTU_WELCOME_FARMER_HELLO"/>
    <action id="1" type="fakeRace" onView="ViewHome" delay="soon" nextActionId="2" raceId="99999"
            playerId="99998"/>
    <action id="2" trackId="10" type="save" onView="ViewHome"/>
  </ftu>
  <ftu id="1">
    <action id="5" trackId="105" type="focusCondition" onView="ViewHome" nextActionId="6"
            buttonView="ViewFooter" buttonId="garage" buttonDirection="bottom" conditionNextActionId="7"/>
    <action id="6" trackId="-1" type="save" onView="ViewHome"/>
  </ftu>
  <ftu id="2">
    <action id="0" type="redirect" onView="ViewRaceResult" redirectView="ViewHome" nextActionId="1"/>
    <action id="1" type="save"/>
  </ftu>
</ftus></root>)";

class ModelFTUTest : public bramble::test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        XMLManager::CONFIGS["ftu"] = platform::xml::XmlDocument::parse(kScript).value();
        _model = makeModel();
        _model->buildDB();
    }

    std::shared_ptr<ModelFTU> makeModel()
    {
        // The new model knows the script but no saved progress; the caller has to call pullDB()
        // for that.
        auto model = std::make_shared<ModelFTU>();
        model->setStorage(_storage);
        model->createByXML(XMLManager::CONFIGS.at("ftu"));
        return model;
    }

    void finish(std::int32_t id) { _model->getFTUById(id)->setFinished(true); }

    std::vector<std::int64_t> storedIds()
    {
        // Besides collecting the ids this checks that a stored row has finished at 1, since an
        // unfinished chapter gets no row.
        std::vector<std::int64_t> ids;
        for (const auto& row : rows("SELECT id, finished FROM ftu ORDER BY id")) {
            EXPECT_EQ(row.get("finished"), Value(1));
            ids.push_back(row.get("id").asInt());
        }
        return ids;
    }

    std::shared_ptr<ModelFTU> _model;
};

} // namespace

TEST_F(ModelFTUTest, ReadsTheScriptWithTheDefaultsOfMissingAttributes)
{
    ASSERT_EQ(_model->ftus().size(), 3u);
    const VOFTU& first = *_model->ftus()[0];
    ASSERT_EQ(first.actions().size(), 3u);
    const auto& hello = *first.actions()[0];
    EXPECT_EQ(hello.type(), "dialog");
    EXPECT_EQ(hello.delay(), 0.5);
    EXPECT_EQ(hello.persoId(), "farmer");
    EXPECT_EQ(hello.dialogId(), "FTU_WELCOME_FARMER_HELLO");
    EXPECT_EQ(hello.raceId(), -1) << "an optional attribute left out keeps the record's default";

    const auto& race = *first.actions()[1];
    EXPECT_EQ(race.trackId(), 0) << "trackId is always read: absent reads 0";
    EXPECT_EQ(race.delay(), 0) << "a delay that is no number is no delay";
    EXPECT_EQ(race.raceId(), 99999);
    EXPECT_EQ(race.playerId(), 99998);

    const auto& save = *first.actions()[2];
    EXPECT_EQ(save.nextActionId(), 0) << "a save without a next id reads 0, not the record's -1";
    EXPECT_EQ(save.trackId(), 10);

    const auto& focus = *_model->ftus()[1]->actions()[0];
    EXPECT_EQ(focus.buttonView(), "ViewFooter");
    EXPECT_EQ(focus.buttonId(), "garage");
    EXPECT_EQ(focus.buttonDirection(), "bottom");
    EXPECT_EQ(focus.conditionNextActionId(), 7);
    // A -1 written in the script is kept, and so differs from an absent trackId, which reads 0.
    EXPECT_EQ(_model->ftus()[1]->actions()[1]->trackId(), -1);
    EXPECT_EQ(_model->ftus()[2]->actions()[0]->redirectView(), "ViewHome");

    // Each chapter starts on a copy of its first action, whatever its id.
    auto cursor = _model->ftus()[1]->getCurrentAction();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->id(), 5);
    EXPECT_EQ(_model->getClonedFTUsDefault().size(), 3u);
}

TEST_F(ModelFTUTest, AScriptWithoutChaptersLeavesNothingPending)
{
    auto log = utils_test::WarningLog::listen();
    auto model = std::make_shared<ModelFTU>();
    // A document without content gives a warning and an empty model, not an exception. No storage
    // is set either: reading the script does not need one.
    model->createByXML(platform::xml::XmlDocument());
    EXPECT_TRUE(model->ftus().empty());
    EXPECT_EQ(model->getFTU(), nullptr);
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_NE(log->lines[0].find("no \"ftus\""), std::string::npos);
}

TEST_F(ModelFTUTest, ChaptersArePlayedInFileOrder)
{
    // Row 1 belongs to the script and row 9 does not. With chapter 1 finished, the order of play
    // is 0, then 2, then none.
    _storage->request("INSERT INTO ftu (id, finished, ts) VALUES (1, 1, 0), (9, 1, 0)");
    _model->pullDB();
    EXPECT_TRUE(_model->getFTUById(1)->finished());
    ASSERT_NE(_model->getFTU(), nullptr);
    EXPECT_EQ(_model->getFTU()->id(), 0);

    finish(0);
    EXPECT_EQ(_model->getFTU()->id(), 2);
    // Passing true gives a copy instead of the model's own record, hence the comparison of
    // pointers below.
    auto copy = _model->getFTU(true);
    EXPECT_NE(copy, _model->getFTUById(2));
    finish(2);
    EXPECT_EQ(_model->getFTU(), nullptr);
    // Chapters 0 and 2 are finished by now but not saved, and they are absent as well: the cloud
    // data lists just the known chapter that pullDB() read.
    EXPECT_EQ(_model->getCloudData(), Value::array({Value::object({{"id", 1}, {"finished", true}})}))
        << "the row of a chapter the script lacks is ignored";
}

TEST_F(ModelFTUTest, SavesEachFinishedChapterOnceAndReadsItBackInANewRun)
{
    _model->saveDB();
    EXPECT_TRUE(storedIds().empty());

    finish(2);
    finish(0);
    _model->saveDB();
    // The second save must add no rows; storedIds() would then list an id twice.
    _model->saveDB();
    EXPECT_EQ(storedIds(), (std::vector<std::int64_t>{0, 2}));

    reopen();
    auto next = makeModel();
    next->pullDB();
    EXPECT_TRUE(next->getFTUById(0)->finished());
    EXPECT_FALSE(next->getFTUById(1)->finished());
    EXPECT_EQ(next->getFTU()->id(), 1);
}

TEST_F(ModelFTUTest, TheCloudPartResetsTheChaptersAndMarksOnlyKnownOnes)
{
    finish(1);
    _model->saveDB();
    // Moves chapter 0 off its first action, so that the check on its current action below can tell
    // a reset from no change.
    _model->getFTUById(0)->nextCurrentAction();

    // Four entries: a known chapter, an id the script lacks, a null in place of a record, and a
    // known chapter with an empty action list. The unusable ones are skipped without stopping the
    // entry after them.
    _model->setCloudData(Value::array(
        {Value::object({{"id", 0}, {"finished", true}}), Value::object({{"id", 7}, {"finished", true}}),
         nullptr, Value::object({{"id", 2}, {"finished", true}, {"actions", Value::array()}})}));
    EXPECT_TRUE(_model->getFTUById(0)->finished());
    EXPECT_FALSE(_model->getFTUById(1)->finished()) << "back to the defaults first";
    EXPECT_EQ(_model->getFTUById(0)->getCurrentAction()->id(), 0) << "each chapter at its first action";
    EXPECT_EQ(_model->getFTUById(2)->actions().size(), 2u) << "a cloud record cannot replace the script";
    EXPECT_EQ(storedIds(), (std::vector<std::int64_t>{1})) << "the old rows stay until the next save";
    // Nothing has been saved since the reset, so this is empty although chapters 0 and 2 are
    // finished in memory.
    EXPECT_EQ(_model->getCloudData(), Value::array());

    _model->saveDB();
    EXPECT_EQ(storedIds(), (std::vector<std::int64_t>{0, 2}));

    // A null part resets the chapters as well, and the save after it removes the rows 0 and 2.
    _model->setCloudData(Value());
    EXPECT_EQ(_model->getFTU()->id(), 0);
    _model->saveDB();
    EXPECT_TRUE(storedIds().empty());
}

TEST_F(ModelFTUTest, FinishedReadsTrueOnlyForOne)
{
    const std::vector<std::pair<Value, bool>> cases = {
        {Value(1), true},    {Value("1"), true},    {Value(true), true},   {Value(0), false},
        {Value("0"), false}, {Value(false), false}, {Value("yes"), false}, {Value(2), false}};
    for (const auto& [finished, expected] : cases) {
        // Each call starts from the defaults, so a true from one case does not carry over into the
        // next. Note that 2 and "yes" read as unfinished.
        _model->setCloudData(Value::array({Value::object({{"id", 0}, {"finished", finished}})}));
        EXPECT_EQ(_model->getFTUById(0)->finished(), expected) << finished.toText();
    }
}

TEST_F(ModelFTUTest, DuplicateIdsFindTheLaterAndUpdateEvery)
{
    // Has to be replaced before makeModel(), which reads this entry. Both chapters have the id 3
    // but one has one action and the other two, so the count tells which of them is found.
    XMLManager::CONFIGS["ftu"] = platform::xml::XmlDocument::parse(
                                     R"(<root><ftus><ftu id="3"><action id="0"/></ftu>
                                        <ftu id="3"><action id="0"/><action id="1"/></ftu></ftus></root>)")
                                     .value();
    auto model = makeModel();
    EXPECT_EQ(model->getFTUById(3)->actions().size(), 2u);

    auto replacement = std::make_shared<VOFTU>();
    replacement->setId(3);
    replacement->setFinished(true);
    model->update(replacement);
    EXPECT_EQ(model->ftus()[0], replacement);
    EXPECT_EQ(model->ftus()[1], replacement);
    EXPECT_EQ(model->getFTU(), nullptr);
}
