#pragma once

#include "fw/tools/storage/sql/ISQLStorage.hpp"
#include "models/ModelStorage.hpp"
#include "models/vos/SaveModel.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/mvc/Actor.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace bramble {

class ModelUser;

// The save row (is the game linked to the cloud save, which version has it reached) and the
// driver of every table model, always in one order: user, items, animals, friends, sponsors,
// races, transactions, tutorial. Items come before animals because an animal's item list is
// rebuilt from the items; sponsors come before races because their availability reads the race
// counters as they were.
//
// Every save runs in one database transaction, opened and closed within the call, so a save is
// whole or not at all: when it does not commit, every model believes again what it believed
// before. A cloud apply writes nothing but the pending purchases; the next save empties the
// tables and writes the applied game in its one transaction, so a run that stops in between
// finds its old data again.
class ModelSave : public platform::mvc::Actor {
public:
    // The table models in the fixed order; a missing one is skipped.
    struct Models {
        std::shared_ptr<ModelStorage> user;
        std::shared_ptr<ModelStorage> animalsItems;
        std::shared_ptr<ModelStorage> animals;
        std::shared_ptr<ModelStorage> friends;
        std::shared_ptr<ModelStorage> sponsors;
        std::shared_ptr<ModelStorage> races;
        std::shared_ptr<ModelStorage> transactions;
        std::shared_ptr<ModelStorage> ftu;
    };

    ModelSave();
    ~ModelSave() override;

    void inject(platform::mvc::Injector& injector) override;
    void setStorage(std::shared_ptr<ISQLStorage> storage);
    void setModels(Models models, std::shared_ptr<ModelUser> user = nullptr);

    // The save row.
    std::string saveType;
    std::int64_t ui = 0;
    std::int64_t v = 0;
    std::int64_t uiServer = 0;
    std::int64_t vServer = 0;
    std::int64_t ts = 0;

    // Creates every table, and the save row 0 when the table lacks it.
    void buildDB();
    void pullDB();
    // Counts the version up when asked, updates the save row and saves every model but the
    // transactions, which write through. A failure is logged and answered; the version stays
    // counted and the next save writes everything this one did not.
    platform::Status saveDB(bool updateV = true);

    // The cloud-save object of the whole game, as the tables hold it.
    platform::Value getCloudObject() const;
    // The cloud-data envelope of a fresh cloud-save object.
    platform::Value getCloudData() const;
    SaveModel getSaveModel() const;
    // The cloud-data envelope of the game as the database last committed it, with that save's
    // version: what a push may send. None before the first read or commit of the run.
    struct CommittedSave {
        platform::Value envelope;
        std::int64_t v = 0;
    };
    std::optional<CommittedSave> getCommittedCloudData() const;
    // Applies an envelope to the whole game. None resets the game; an envelope that fails its
    // check changes nothing and answers false.
    bool setCloudData(const platform::Value& envelope);
    // Applies a decoded cloud-save object (none: the reset). Used by setCloudData.
    void applyCloudObject(const platform::Value* object);

    // True while a cloud apply waits for the save that makes it final.
    bool applyPending() const;

private:
    class SaveTable;

    std::array<std::shared_ptr<ModelStorage>, 8> ordered() const;
    void resetRow();
    platform::Status writeAll();
    void startTicketTimer();
    void keepCommitted();

    std::unique_ptr<SaveTable> _table;
    Models _models;
    std::shared_ptr<ModelUser> _user;
    // The cloud-save object of the last commit (or of the last read from disk).
    std::optional<platform::Value> _committed;
};

} // namespace bramble
