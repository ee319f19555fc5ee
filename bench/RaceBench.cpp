// Deciding races: two animals dressed with an item in every group, four sponsors each, the
// racers built once and every iteration deciding one whole race from a seeded source.

#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "models/vos/VOPlayer.hpp"
#include "models/vos/VORaceResult.hpp"
#include "models/vos/VOSkill.hpp"
#include "models/vos/VOSkillEffect.hpp"
#include "models/vos/VOSponsor.hpp"
#include "platform/core/Clock.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Skills are offsets from base: 90 gives attack 90, defense 102, speed 115 and agility 97.
std::shared_ptr<bramble::VOAnimal> dressedAnimal(double base)
{
    using bramble::VOSkillEffect;
    auto animal = std::make_shared<bramble::VOAnimal>();
    animal->setSkills({bramble::VOSkill("attack", base, 300), bramble::VOSkill("defense", base + 12, 300),
                       bramble::VOSkill("speed", base + 25, 300),
                       bramble::VOSkill("agility", base + 7, 300)});
    bramble::VOAnimal::Items items;
    const char* groups[] = {"head", "foot", "body", "back"};
    for (int i = 0; i < 4; ++i) {
        auto item = std::make_shared<bramble::VOAnimalItem>();
        item->setId(100 + i);
        item->setGroupItem(groups[i]);
        item->setPurchased(true);
        item->setEquipped(true);
        // Effects vary by slot: the head item has attack 0 and agility 0.04, the back item 0.06
        // and 0.01. Over the four items attack adds up to 0.12, speed to 0.12 and agility to 0.10.
        item->setSkillsEffect({VOSkillEffect("attack", 0.02 * i), VOSkillEffect("speed", 0.03),
                               VOSkillEffect("agility", 0.01 * (4 - i))});
        items.push_back(item);
    }
    animal->setAnimalsItems(std::move(items));
    return animal;
}

std::shared_ptr<bramble::VOPlayer> racer(double base)
{
    auto player = std::make_shared<bramble::VOPlayer>();
    player->setAnimal(dressedAnimal(base));
    bramble::VOPlayer::Sponsors sponsors;
    for (int id = 0; id < 4; ++id) {
        auto sponsor = std::make_shared<bramble::VOSponsor>();
        sponsor->setId(id);
        // Points come to 2, 7, 12 and 17 for ids 0 to 3.
        sponsor->setPoints(2 + 5 * id);
        sponsor->setUnlocked(true);
        sponsors.push_back(std::move(sponsor));
    }
    player->setSponsors(std::move(sponsors));
    return player;
}

void BM_DecideRace(benchmark::State& state)
{
    const auto user = racer(90);
    const auto opponent = racer(95);
    platform::SeededRandom seeded(2024);
    // Installed once, outside the loop, so the sequence runs on from race to race instead of
    // repeating the same one. The source is a local passed by address and must stay alive while
    // installed.
    platform::installRandom(&seeded);
    int wins = 0;
    for (auto _ : state) {
        // Both racers are reused unchanged by the loop, so building them and their items stays out
        // of the time.
        const bramble::VORaceResult race(user, opponent, 105);
        wins += race.win() ? 1 : 0;
        benchmark::DoNotOptimize(race.totalScorePlayer1());
    }
    // Uninstalled before the local source is destroyed, so that no later benchmark draws from a
    // dangling pointer.
    platform::installRandom(nullptr);
    benchmark::DoNotOptimize(wins);
    state.counters["races/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // A share between 0 and 1: 400,000 wins in 1,000,000 races would show as 0.4.
    state.counters["win share"] = static_cast<double>(wins) / static_cast<double>(state.iterations());
}
// The fixed count with the fixed seed makes each run decide the same series of races, so the win
// share can be compared between runs.
BENCHMARK(BM_DecideRace)->Iterations(1'000'000)->Unit(benchmark::kNanosecond);

} // namespace
