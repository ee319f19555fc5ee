/*
 * Drives the save row and the eight table models through building, reading, saving and cloud
 * exchange. Storage and models must be set first, by inject or by the two setters. saveDB goes
 * through writeAll, which wraps the row and the models in one transaction and puts the models back
 * when it fails. In the other direction setCloudData checks and decodes an envelope, and
 * applyCloudObject deals its lists out to the models. A read or a commit also stores a cloud
 * object of that state, which getCommittedCloudData later encodes.
 */
#include "models/ModelSave.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/SQLConsts.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelTransactions.hpp"
#include "models/ModelUser.hpp"
#include "models/SaveTypes.hpp"
#include "tracking/ParseList.hpp"
#include "utils/cloud/decodeCloudData.hpp"
#include "utils/cloud/encodeCloudData.hpp"
#include "utils/cloud/verifyCloudData.hpp"
#include "utils/getTimeStamp.hpp"
#include "utils/logger/log.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "platform/mvc/Injector.hpp"

#include <utility>
#include <vector>

namespace bramble {

using platform::Value;

namespace {

// The table's one row is addressed by id 0 in the selects and the update alike.
const ModelStorage::KeyCondition kRowZero{"id", Value(0)};

} // namespace

// The statement builders of the table-model base over table "save". The row is ModelSave's
// own: a save writes the column map it is given, as an update of row 0.
class ModelSave::SaveTable : public ModelStorage {
public:
    SaveTable() : ModelStorage(SQLConsts::TABLE_SAVE, SQLConsts::ROWS_SAVE) {}

    using ModelStorage::_write;

    // The columns for the next update. writeAll fills it from the current fields right before the
    // table is saved.
    Value row = Value::object();

protected:
    // An update changes nothing when row 0 does not exist, which is why buildDB inserts it if it
    // is missing.
    void _saveRecords() override { _write(getSQLUpdate(row, kRowZero)); }
    // The save row is no record object, so the record hooks have nothing to offer.
    Records _records() const override { return {}; }
    void _restoreDefaults() override {}
    Record _emptyRecord() const override { return nullptr; }
    Value _getHashSQL(const IVOBase&) const override { return Value::object(); }
};

namespace {

// The keys of the lists in the cloud object, matched by position with ordered(): index 5 is
// "races" here and _models.races there. Reordering only one of the two would hand models each
// other's lists, and a renamed key would no longer be found in saves written before.
constexpr const char* kListNames[] = {"users",    "animalsItems", "animals",      "friends",
                                      "sponsors", "races",        "transactions", "ftu"};

Value rowMap(const ModelSave& save)
{
    return Value::object({{"id", 0},
                          {"saveType", save.saveType},
                          {"ui", save.ui},
                          {"v", save.v},
                          {"uiServer", save.uiServer},
                          {"vServer", save.vServer}});
}

} // namespace

ModelSave::ModelSave()
    : saveType(ConfigApplication::PLATFORM_WEB ? SaveTypes::REMOTE : SaveTypes::LOCAL), ts(getTimeStamp()),
      _table(std::make_unique<SaveTable>())
{
}

// Defined here because SaveTable is only complete in this file, and unique_ptr needs the complete
// type to delete it.
ModelSave::~ModelSave() = default;

void ModelSave::inject(platform::mvc::Injector& injector)
{
    Actor::inject(injector);
    setStorage(injector.getInstance<ISQLStorage>());
    auto user = injector.getInstance<ModelUser>();
    // The user model is passed twice: as one of the table models, and by its own type so that the
    // ticket timer can be started on it.
    setModels({user, injector.getInstance<ModelAnimalsItems>(), injector.getInstance<ModelAnimals>(),
               injector.getInstance<ModelFriends>(), injector.getInstance<ModelSponsors>(),
               injector.getInstance<ModelRaces>(), injector.getInstance<ModelTransactions>(),
               injector.getInstance<ModelFTU>()},
              user);
}

void ModelSave::setStorage(std::shared_ptr<ISQLStorage> storage)
{
    // Only the save table receives the storage. writeAll opens its transaction on this one, so the
    // models must write to the same storage to be covered by it.
    _table->setStorage(std::move(storage));
}

void ModelSave::setModels(Models models, std::shared_ptr<ModelUser> user)
{
    _models = std::move(models);
    _user = std::move(user);
}

std::array<std::shared_ptr<ModelStorage>, 8> ModelSave::ordered() const
{
    return {_models.user,     _models.animalsItems, _models.animals,      _models.friends,
            _models.sponsors, _models.races,        _models.transactions, _models.ftu};
}

void ModelSave::buildDB()
{
    ProcessTime::start("DB :: Build -> Models");
    ts = getTimeStamp();
    _table->buildDB();
    // Built again over a file that lost only some tables, the save row it kept stays as it is.
    if (_table->request(_table->getSQLSelect(Value::object({{"id", 0}}), kRowZero)).empty())
        _table->_write(_table->getSQLInsert(rowMap(*this)));
    for (const auto& model : ordered())
        if (model)
            model->buildDB();
    ProcessTime::stop("DB :: Build -> Models");
}

void ModelSave::pullDB()
{
    ProcessTime::start("Models :: pullDB");
    ModelStorage::Rows rows = _table->request(_table->getSQLSelect(rowMap(*this), kRowZero));
    // Without a row the fields keep the values they had.
    if (!rows.empty()) {
        const Value& row = rows.front();
        if (row.has("saveType") && row.get("saveType").isString())
            saveType = row.get("saveType").asString();
        // A column that is missing or holds no number leaves its field alone, so a damaged row
        // cannot turn a version into 0.
        auto take = [&row](const char* name, std::int64_t& field) {
            const Value& value = row.get(name);
            if (value.isNumber())
                field = value.asInt();
        };
        take("ui", ui);
        take("v", v);
        take("uiServer", uiServer);
        take("vServer", vServer);
        take("ts", ts);
    }
    for (const auto& model : ordered())
        if (model)
            model->pullDB();
    ProcessTime::stop("Models :: pullDB");
    // Both calls wait until all models are read: the timer starts on the user as loaded, and the
    // kept cloud object has to show every model as it stands on disk.
    startTicketTimer();
    keepCommitted();
}

platform::Status ModelSave::saveDB(bool updateV)
{
    log(std::string("ModelSave :: saveDB -> ") + (updateV ? "true" : "false"));
    ProcessTime::start("Models :: saveDB");
    // Counted before writing so that the row carries the new number: 4 becomes 5 and 5 is written.
    // If the save fails the field stays at 5, and the next counted save writes 6.
    if (updateV)
        ++v;
    platform::Status saved = writeAll();
    ProcessTime::stop("Models :: saveDB");
    if (!saved)
        Log::w("ModelSave :: saveDB -> nothing was saved, the next save writes it all again: " +
                   saved.error(),
               this);
    parseSetDate(ParseList::LAST_CONNECTION, ts);
    return saved;
}

platform::Status ModelSave::writeAll()
{
    const auto& storage = _table->storage();
    if (!storage)
        return platform::Status::failure("no storage");
    // A failure up to here needs no rollback, as no model has been touched yet.
    if (platform::Status begun = storage->begin(); !begun)
        return platform::Status::failure("no transaction: " + begun.error());

    // What each model believes is on disk, put back unless the transaction commits.
    std::vector<std::pair<std::shared_ptr<ModelStorage>, ModelStorage::Snapshot>> kept;
    _table->row = rowMap(*this);
    platform::Status status = _table->saveDB();
    for (const auto& model : ordered()) {
        // The first failure ends the loop, so the models after it are neither saved nor put back.
        if (!status)
            break;
        if (!model || model == _models.transactions)
            continue;
        // Taken before the save and stored even if that save fails, so the failing model is put
        // back too. If the animals fail, the user, the items and the animals are restored, while
        // the friends were never reached.
        kept.emplace_back(model, model->snapshot());
        status = model->saveDB();
    }
    // The transactions write through, but for the verified marks of the purchases this save
    // credits: those land with the wallet or not at all.
    if (auto transactions = std::dynamic_pointer_cast<ModelTransactions>(_models.transactions); status && transactions)
        status = transactions->saveMarks();
    if (status) {
        status = storage->commit();
        if (status) {
            // Only after a successful commit does the kept cloud object move on; a failed commit
            // falls through to the rollback below.
            keepCommitted();
            return status;
        }
        status = platform::Status::failure("the commit failed: " + status.error());
    }
    // Disk and memory are undone together. Without the restore, models would take rows for written
    // that the rollback has removed. The save table needs none, since its row is filled afresh for
    // each save.
    storage->rollback();
    for (auto& [model, snapshot] : kept)
        model->restore(std::move(snapshot));
    return status;
}

Value ModelSave::getCloudObject() const
{
    Value object = Value::object();
    object.set("timestamp", getTimeStamp());
    object.set("save", Value::object({{"saveType", saveType},
                                      {"ui", ui},
                                      {"v", v},
                                      {"uiServer", uiServer},
                                      {"vServer", vServer},
                                      {"ts", std::to_string(ts)}}));
    const auto models = ordered();
    // A missing model still gets an empty array, so the object has all eight lists.
    for (std::size_t i = 0; i < models.size(); ++i)
        object.set(kListNames[i], models[i] ? models[i]->getCloudData() : Value::array());
    return object;
}

void ModelSave::resetRow()
{
    // A reset links the game as REMOTE on every platform, unlike the constructor, which does so
    // only on the web.
    saveType = SaveTypes::REMOTE;
    ui = v = uiServer = vServer = 0;
    ts = getTimeStamp();
}

bool ModelSave::applyPending() const
{
    // The transactions write through: they never wait for a save.
    for (const auto& model : ordered())
        if (model && model != _models.transactions && model->emptiesAtNextSave())
            return true;
    return false;
}

void ModelSave::applyCloudObject(const Value* object)
{
    static const Value kEmpty = Value::object();
    if (!object) {
        // With the empty object every list lookup below misses, so one loop serves both the reset
        // and a real save. The row fields are reset only here; a given object leaves them as they
        // are, since the loop reads just the eight lists.
        object = &kEmpty;
        resetRow();
    }
    const auto models = ordered();
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (!models[i])
            continue;
        const Value& list = object->get(kListNames[i]);
        // A list that is absent or no array is passed as a default Value, which keeps it apart
        // from a list that is there but empty.
        models[i]->setCloudData(list.isArray() ? list : Value());
    }
    startTicketTimer();
}

void ModelSave::startTicketTimer()
{
    if (_user)
        _user->startTicketTimer();
}

void ModelSave::keepCommitted()
{
    // Called only after a read or a commit. Calling it after a cloud apply would present a game
    // that is not yet saved as the committed one.
    _committed = getCloudObject();
}

std::optional<ModelSave::CommittedSave> ModelSave::getCommittedCloudData() const
{
    if (!_committed)
        return std::nullopt;
    // The version comes from the kept object, not from the field v, which can be ahead: after a
    // failed save v may be 6 while the committed game is still 5.
    return CommittedSave{encodeCloudData(*_committed), _committed->get("save").get("v").asInt()};
}

Value ModelSave::getCloudData() const
{
    // Built from the models as they are now, so it can include changes that no save has written
    // yet.
    return encodeCloudData(getCloudObject());
}

SaveModel ModelSave::getSaveModel() const
{
    // The row counts in 64 bits and SaveModel in 32, so these numbers have to stay within the
    // 32-bit range.
    SaveModel model(getCloudData(), static_cast<std::int32_t>(ui), static_cast<std::int32_t>(v));
    model.setUIServer(static_cast<std::int32_t>(uiServer));
    model.setVServer(static_cast<std::int32_t>(vServer));
    return model;
}

bool ModelSave::setCloudData(const Value& envelope)
{
    if (envelope.isNull() || envelope.isUndefined()) {
        log("verifyCloudData -> save = OK but null.");
        Log::i("verifyCloudData -> save = OK but null.", this);
        log("setCloudData");
        Log::i("setCloudData", this);
        applyCloudObject(nullptr);
        return true;
    }
    // Decoding is tried only once the check has passed, and a failure of either one ends in the
    // same refusal below.
    platform::Result<Value> object = verifyCloudData(envelope)
                                         ? decodeCloudData(envelope)
                                         : platform::Result<Value>::failure("the envelope fails its check");
    if (!object.ok()) {
        // A save that fails its check must not wipe the player: nothing is touched.
        log("verifyCloudData -> save = NOK");
        Log::w("verifyCloudData -> save = NOK", this);
        return false;
    }
    log("verifyCloudData -> save = OK");
    Log::i("verifyCloudData -> save = OK", this);
    log("setCloudData");
    Log::i("setCloudData", this);
    applyCloudObject(&object.value());
    return true;
}

} // namespace bramble
