#pragma once

#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOPlayer.hpp"
#include "models/vos/VOSkill.hpp"
#include "models/vos/VOSponsor.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace bramble::test {

// Skill values in the order of the opponents file.
struct Skills {
    std::int32_t defense;
    std::int32_t speed;
    std::int32_t agility;
    std::int32_t attack;
};

// An animal whose skill values are exactly the given ones (each skill at its maximum), so a test
// reads the rounds without the rounding of the skill formula in between.
inline std::shared_ptr<VOAnimal> exactAnimal(Skills s)
{
    auto a = std::make_shared<VOAnimal>();
    a->setSkills({VOSkill("defense", s.defense, s.defense), VOSkill("speed", s.speed, s.speed),
                  VOSkill("agility", s.agility, s.agility), VOSkill("attack", s.attack, s.attack)});
    return a;
}

// A catalogue animal: every skill out of 300.
inline std::shared_ptr<VOAnimal> catalogueAnimal(Skills base)
{
    auto a = std::make_shared<VOAnimal>();
    a->setSkills({VOSkill("defense", base.defense, 300), VOSkill("speed", base.speed, 300),
                  VOSkill("agility", base.agility, 300), VOSkill("attack", base.attack, 300)});
    return a;
}

// The user's racer: an animal and its sponsors, no ratios.
inline std::shared_ptr<VOPlayer> userRacer(std::shared_ptr<VOAnimal> animal, VOPlayer::Sponsors sponsors = {})
{
    auto p = std::make_shared<VOPlayer>();
    p->setAnimal(std::move(animal));
    p->setSponsors(std::move(sponsors));
    return p;
}

// A computer opponent racing with ratios of a catalogue animal.
inline std::shared_ptr<VOPlayer> ratioRacer(std::vector<double> ratios, bool comboAvailable = true)
{
    auto p = std::make_shared<VOPlayer>();
    p->setAnimal(catalogueAnimal({10, 10, 10, 10}));
    p->setSkills(std::move(ratios));
    p->setComboAvailable(comboAvailable);
    return p;
}

inline std::shared_ptr<VOSponsor> sponsor(std::int32_t id, std::int32_t points)
{
    auto s = std::make_shared<VOSponsor>();
    s->setId(id);
    s->setPoints(points);
    s->setUnlocked(true);
    return s;
}

} // namespace bramble::test
