#pragma once

#include "models/vos/VOBase.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VORaceElement.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bramble {

// A world: its races, the decor its race scenery is made of, and the sky colours of each tier.
// It answers the map's questions: the next ranked race, the races done in a tier, a free race.
class VOWorld : public VOBase {
public:
    using Races = std::vector<std::shared_ptr<VORace>>;
    using RaceElements = std::vector<std::shared_ptr<VORaceElement>>;
    // Sky top and bottom colours, 0xRRGGBB.
    using Gradient = std::array<std::uint32_t, 2>;
    using Gradients = std::map<std::string, Gradient, std::less<>>;

    explicit VOWorld(std::int32_t id = 0) : _id(id) {}

    // Same id, clones of the races, the same gradient map; no decor (the map draws none).
    std::shared_ptr<IVOBase> clone() const override { return cloneAsVOWorld(); }
    std::shared_ptr<VOWorld> cloneAsVOWorld() const;

    // The tier whose scenery a race shows: free difficulties borrow the ranked tiers.
    static std::string sceneryTier(const VORace& race);

    void addRace(std::shared_ptr<VORace> race);
    void addRaceElement(std::shared_ptr<VORaceElement> element);

    // Races of that type and difficulty type, in list order.
    Races getRacesByTypeAndDifficulty(std::string_view type, std::string_view difficulty) const;
    // The same, won at least once.
    Races getFinishRacesByTypeAndDifficulty(std::string_view type, std::string_view difficulty) const;
    // The first of them never won, or null.
    std::shared_ptr<VORace> getNextRaceByTypeAndDifficulty(std::string_view type,
                                                           std::string_view difficulty) const;
    // Bronze first, then silver, then gold: the tiers open one after another.
    std::shared_ptr<VORace> getNextRankedRace() const;
    // A free race of that difficulty drawn at random, or null when there is none.
    std::shared_ptr<VORace> getAleaFreeRaceByDifficulty(std::string_view difficulty) const;

    // Elements of the race's scenery tier and the shared ones, in list order.
    RaceElements getRaceElementsByRace(const VORace& race) const;
    RaceElements getClonedRaceElementsByLayer(std::string_view layer, const VORace& race) const;
    // {0, 0} when the tier has no colours.
    Gradient getGradientByRace(const VORace& race) const;
    void setGradient(std::string tier, Gradient gradient) { (*_gradients)[std::move(tier)] = gradient; }

    // Puts the record in place of the first race with its id; nothing when there is none.
    void updateRace(std::shared_ptr<VORace> race);

    std::int32_t id() const { return _id; }
    const Races& races() const { return _races; }
    void setRaces(Races races) { _races = std::move(races); }
    const RaceElements& raceElements() const { return _raceElements; }
    const Gradients& gradients() const { return *_gradients; }

private:
    std::int32_t _id;
    Races _races;
    RaceElements _raceElements;
    std::shared_ptr<Gradients> _gradients = std::make_shared<Gradients>();
};

} // namespace bramble
