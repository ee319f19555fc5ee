#pragma once

#include "models/ModelStorage.hpp"
#include "models/vos/VOSponsor.hpp"
#include "platform/core/Value.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

class ModelRaces;

// The sponsors of the sponsors file with the player's part of each (helping friends,
// availability, unlock), kept in the table "sponsors" and under "sponsors" in the cloud save.
class ModelSponsors : public ModelStorage {
public:
    using Sponsors = std::vector<std::shared_ptr<VOSponsor>>;
    // Receives the sponsor and the second argument (null when none was given).
    using Predicate = std::function<bool(const VOSponsor&, const platform::Value&)>;

    ModelSponsors();

    // Takes the races model, for the count of distinct races won, when the injector maps one.
    void inject(platform::mvc::Injector& injector) override;
    void setModelRaces(std::shared_ptr<ModelRaces> races) { _modelRaces = std::move(races); }

    void createByXML(const platform::xml::XmlDocument& config);

    const Sponsors& sponsors() const { return _sponsors; }
    void setSponsors(Sponsors sponsors) { _sponsors = std::move(sponsors); }
    Sponsors getClonedSponsors() const;
    Sponsors getClonedSponsorsDefault() const;
    Sponsors getClonedUnlockedSponsorsByWorld(std::int32_t world) const;
    Sponsors getSponsorsByCond(const Predicate& fct, const platform::Value& secondArg = nullptr) const;
    Sponsors getClonedSponsorsByCond(const Predicate& fct, const platform::Value& secondArg = nullptr) const;
    static bool ifWorld(const VOSponsor& vo, const platform::Value& world);
    static bool ifUnlocked(const VOSponsor& vo, const platform::Value& = nullptr);

    std::shared_ptr<VOSponsor> getSponsorById(std::int32_t id) const;
    int getSponsorIndexById(std::int32_t id) const;
    int getCountSponsorsUnlocked() const;

    // Stores the record, refreshes the push-backend property and announces
    // "EventSponsor.UPDATED" with a copy.
    void update(std::shared_ptr<VOSponsor> vo);
    // Unlocks and stores a locked record; announces "EventSponsor.UNLOCKED" in every case.
    void unlock(std::shared_ptr<VOSponsor> vo);
    // Recomputes every sponsor's availability from the races won now.
    void updateAvailable();

protected:
    Records _records() const override { return {_sponsors.begin(), _sponsors.end()}; }
    void _restoreDefaults() override;
    Record _emptyRecord() const override { return std::make_shared<VOSponsor>(); }
    platform::Value _getHashSQL(const IVOBase& record) const override;
    // Worth writing: a helping friend, available, or unlocked.
    bool _canSave(const IVOBase& record) const override;
    std::vector<std::string> _listColumns() const override { return {"friends"}; }
    void _afterPull(IVOBase& record) override;
    void _afterCloudApply() override { updateAvailable(); }

private:
    int countRacesWon() const;
    // Replaces the live record with the same id and refreshes the push-backend property.
    void store(const std::shared_ptr<VOSponsor>& vo);

    Sponsors _sponsors;
    Sponsors _sponsorsDefault;
    std::shared_ptr<ModelRaces> _modelRaces;
};

} // namespace bramble
