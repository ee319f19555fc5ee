#pragma once

#include "models/ModelStorage.hpp"
#include "models/vos/VORace.hpp"
#include "platform/core/Value.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bramble {

class ModelPlayers;

// The races of the races file with the player's win, loss and draw counters, which live in the
// table "races" and under "races" in the cloud save.
class ModelRaces : public ModelStorage {
public:
    using Races = std::vector<std::shared_ptr<VORace>>;
    // Receives the race and the second argument (null when none was given).
    using Predicate = std::function<bool(const VORace&, const platform::Value&)>;

    ModelRaces();

    // Takes the opponents model when the injector maps one.
    void inject(platform::mvc::Injector& injector) override;
    void setModelPlayers(std::shared_ptr<ModelPlayers> players) { _modelPlayers = std::move(players); }

    // Fills the races and their defaults from the races document; each race gets a clone of its
    // opponent.
    void createByXML(const platform::xml::XmlDocument& config);

    const Races& races() const { return _races; }
    std::shared_ptr<VORace> getRaceById(std::int32_t id, bool isCloned = false) const;
    int getRaceIndexById(std::int32_t id) const;
    Races getClonedRaces() const;
    Races getClonedRacesDefault() const;
    Races getRacesByCond(const Predicate& fct, const platform::Value& secondArg = nullptr) const;
    Races getClonedRacesByCond(const Predicate& fct, const platform::Value& secondArg = nullptr) const;

    static bool ifWorld(const VORace& race, const platform::Value& world);
    static bool ifType(const VORace& race, const platform::Value& type);
    static bool ifDifficultyType(const VORace& race, const platform::Value& difficultyType);
    static bool ifDifficulty(const VORace& race, const platform::Value& difficulty);

    // Puts the record in place of every race with its id, refreshes the push-backend
    // properties and announces "EventRace.RACE_UPDATED" with a clone.
    void update(std::shared_ptr<VORace> race);

    // Races won at least once, of any type (the tutorial race included).
    int getCountUniqueRacesWin() const;
    int getCountUniqueRacesRankedWin() const;
    int getCountUniqueRacesWinByType(std::string_view type, std::string_view difficultyType) const;
    // Wins, losses and draws over all races.
    int getCountRacesPlaying() const;
    // The same over the races of that type, and of that difficulty type unless it is "".
    int getCountRacesPlayingByType(std::string_view type, std::string_view difficultyType = "") const;

    // Takes only the stored counters of each entry: the cloud form carries nothing else.
    void setCloudData(const platform::Value& list) override;

protected:
    Records _records() const override { return {_races.begin(), _races.end()}; }
    void _restoreDefaults() override;
    Record _emptyRecord() const override { return std::make_shared<VORace>(); }
    platform::Value _getHashSQL(const IVOBase& record) const override;
    // Races never played are not written.
    bool _canSave(const IVOBase& record) const override;
    std::vector<std::string> _comparedFields() const override { return {"win", "lose", "draw"}; }

private:
    void refreshPushProperties() const;

    Races _races;
    Races _racesDefault;
    std::shared_ptr<ModelPlayers> _modelPlayers;
};

} // namespace bramble
