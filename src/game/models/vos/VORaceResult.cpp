#include "models/vos/VORaceResult.hpp"

#include "consts/SkillsList.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Clock.hpp"

#include <algorithm>
#include <utility>
#include <vector>

// The whole race is decided here, from platform::random(), one next() per draw, in this order:
//   1. the user's sponsor list is shuffled: for i from n-1 down to 1, one draw picks
//      j = int(draw * (i + 1)) and swaps i and j (n-1 draws; none for 0 or 1 sponsor);
//   2. the eight slots, filled from the first eight, are shuffled the same way (always 7 draws);
//   3. the user's combo index: int(draw * 5);
//   4. the opponent's combo index: int(draw * 5), drawn again while it is not 0 and equals the
//      user's (drawn even when the opponent may have no combo);
//   5. per round, agility, speed, attack, defense: at most one super-combo draw, made only when
//      the side that has its combo there is strictly behind after the round's scores.
// A test scripts these draws with ScriptedRandom in exactly this order.

namespace bramble {

namespace {

constexpr int kComboLabels = static_cast<int>(VORaceResult::COMBOS_LABELS.size());
// A broken source that keeps repeating the user's index must not hang the launch.
constexpr int kMaxComboDraws = 64;

// int(draw * n), kept inside the list should a scripted draw stray out of [0, 1).
std::size_t drawIndex(std::size_t n)
{
    const double d = platform::random().next();
    if (!(d > 0))
        return 0;
    const auto i = static_cast<std::size_t>(d * static_cast<double>(n));
    return std::min(i, n - 1);
}

template <class T> void shuffle(T* items, std::size_t n)
{
    for (std::size_t i = n; i-- > 1;)
        std::swap(items[i], items[drawIndex(i + 1)]);
}

const VOPlayer& racer(const std::shared_ptr<VOPlayer>& player, const char* side)
{
    static const VOPlayer nobody;
    if (player)
        return *player;
    Log::w(std::string("VORaceResult :: no ") + side + ", it races with nothing");
    return nobody;
}

} // namespace

VORaceResult::VORaceResult(std::shared_ptr<VOPlayer> player, std::shared_ptr<VOPlayer> opponent,
                           std::int32_t raceDifficulty)
    : _player1(std::move(player)), _player2(std::move(opponent))
{
    const VOPlayer& user = racer(_player1, "player");
    const VOPlayer& other = racer(_player2, "opponent");

    checkSponsors(user.sponsors());

    _comboPlayer1 = static_cast<int>(drawIndex(kComboLabels));
    int draws = 0;
    do {
        _comboPlayer2 = static_cast<int>(drawIndex(kComboLabels));
    } while (_comboPlayer2 != 0 && _comboPlayer2 == _comboPlayer1 && ++draws < kMaxComboDraws);
    if (_comboPlayer2 != 0 && _comboPlayer2 == _comboPlayer1) {
        Log::w("VORaceResult :: the random source keeps repeating, the opponent has no combo");
        _comboPlayer2 = 0;
    }
    if (!other.comboAvailable())
        _comboPlayer2 = 0;

    _rounds = scoreRounds(user, other, raceDifficulty, COMBOS_LABELS[static_cast<std::size_t>(_comboPlayer1)],
                          COMBOS_LABELS[static_cast<std::size_t>(_comboPlayer2)]);
    addTotals();
}

void VORaceResult::checkSponsors(const VOPlayer::Sponsors& sponsors)
{
    // Shuffled on a copy: the caller's list stays as it was.
    VOPlayer::Sponsors pool = sponsors;
    shuffle(pool.data(), pool.size());
    std::copy_n(pool.begin(), std::min(pool.size(), SPONSORS_SLOTS), _sponsors.begin());
    shuffle(_sponsors.data(), _sponsors.size());
}

VORaceResult::Rounds VORaceResult::scoreRounds(const VOPlayer& user, const VOPlayer& opponent,
                                               std::int32_t difficulty, std::string_view combo1,
                                               std::string_view combo2)
{
    // The target round sets each side against the difficulty, above a 60 % floor.
    constexpr double agilityLimit = 0.6;
    const auto round = [&](const char* skill, const char* skill1, const char* skill2, std::int32_t target,
                           double limit) {
        return VORound(skill, user.getSkillValue(skill1), opponent.getSkillValue(skill2), combo1 == skill,
                       combo2 == skill, target, limit);
    };
    return {round(SkillsList::AGILITY, SkillsList::AGILITY, SkillsList::AGILITY, difficulty, agilityLimit),
            round(SkillsList::SPEED, SkillsList::SPEED, SkillsList::SPEED, 0, 0),
            // The user attacks the opponent's defense, and defends against its attack.
            round(SkillsList::ATTACK, SkillsList::ATTACK, SkillsList::DEFENSE, 0, 0),
            round(SkillsList::DEFENSE, SkillsList::DEFENSE, SkillsList::ATTACK, 0, 0)};
}

void VORaceResult::addTotals()
{
    const int bonus = VORound::comboPoints();
    for (std::size_t r = 0; r < ROUNDS_COUNT; ++r) {
        VORound& round = _rounds[r];
        _totalScorePlayer1 += round.scorePlayer1;
        _totalScorePlayer2 += round.scorePlayer2;
        // Only a side that is behind before the sponsors come in gets a chance.
        if (round.comboPlayer1 && _totalScorePlayer1 < _totalScorePlayer2) {
            if (platform::random().next() < SUPER_COMBO_CHANCE) {
                round.scorePlayer1 += bonus;
                _totalScorePlayer1 += bonus;
                round.superComboPlayer1 = true;
            }
        } else if (round.comboPlayer2 && _totalScorePlayer2 < _totalScorePlayer1) {
            if (platform::random().next() < SUPER_COMBO_CHANCE) {
                round.scorePlayer2 += bonus;
                _totalScorePlayer2 += bonus;
                round.superComboPlayer2 = true;
            }
        }
        _totalScorePlayer1 += getSponsorsPointsByRound(static_cast<int>(r));
    }
}

std::int64_t VORaceResult::getSponsorsPointsByRound(int round) const
{
    if (round < 0 || round >= static_cast<int>(ROUNDS_COUNT))
        return 0;
    std::int64_t points = 0;
    for (std::size_t slot = 2 * static_cast<std::size_t>(round);
         slot < 2 * static_cast<std::size_t>(round) + 2; ++slot) {
        if (_sponsors[slot])
            points += _sponsors[slot]->points();
    }
    return points;
}

std::int64_t VORaceResult::getAllSponsorsPoints() const
{
    std::int64_t points = 0;
    for (std::size_t r = 0; r < ROUNDS_COUNT; ++r)
        points += getSponsorsPointsByRound(static_cast<int>(r));
    return points;
}

const VORound* VORaceResult::getRoundBySkill(std::string_view skill) const
{
    for (const VORound& round : _rounds) {
        if (round.skill == skill)
            return &round;
    }
    return nullptr;
}

std::int64_t VORaceResult::getPlayerScoreAtRound(int player, int numRound) const
{
    if (player != 1 && player != 2)
        return 0;
    const int last = std::min(numRound, static_cast<int>(ROUNDS_COUNT) - 1);
    std::int64_t score = 0;
    for (int r = 0; r <= last; ++r) {
        const VORound& round = _rounds[static_cast<std::size_t>(r)];
        score += player == 1 ? round.scorePlayer1 : round.scorePlayer2;
        if (player == 1 && r < numRound)
            score += getSponsorsPointsByRound(r);
    }
    return score;
}

} // namespace bramble
