#pragma once

#include "models/vos/VOPlayer.hpp"
#include "models/vos/VORound.hpp"
#include "models/vos/VOSponsor.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace bramble {

// A race decided once and for all when it is built: where the user's sponsors stand, which
// round each side's combo falls on, the four rounds with their super combos, and the totals.
// The replay, the finish and the result screen only read it.
class VORaceResult {
public:
    static constexpr std::size_t ROUNDS_COUNT = 4;
    static constexpr std::size_t SPONSORS_SLOTS = 2 * ROUNDS_COUNT;
    // A super combo is won on a draw below this.
    static constexpr double SUPER_COMBO_CHANCE = 0.3;
    static constexpr std::array<std::string_view, 5> COMBOS_LABELS{"none", "attack", "speed", "defense",
                                                                   "drive"};

    using Rounds = std::array<VORound, ROUNDS_COUNT>;
    // Slots 2r and 2r+1 belong to round r; an empty slot is null.
    using SponsorSlots = std::array<std::shared_ptr<VOSponsor>, SPONSORS_SLOTS>;

    // Decides the race of the user's racer against the opponent with the race's difficulty as
    // the agility target. The two racers are kept, not copied; the user's sponsor list is left
    // as it is. A missing racer races with nothing (a warning, every skill 0).
    VORaceResult(std::shared_ptr<VOPlayer> player, std::shared_ptr<VOPlayer> opponent,
                 std::int32_t raceDifficulty);

    bool win() const { return _totalScorePlayer1 > _totalScorePlayer2; }
    bool lose() const { return _totalScorePlayer1 < _totalScorePlayer2; }
    bool draw() const { return _totalScorePlayer1 == _totalScorePlayer2; }

    // Sponsor points and totals are summed in 64 bits: a data file's sponsor may carry any
    // 32-bit value, and eight of them must not wrap.
    // The points of the sponsors in the round's two slots; 0 for a round out of range.
    std::int64_t getSponsorsPointsByRound(int round) const;
    std::int64_t getAllSponsorsPoints() const;
    // The first round of that skill, or null.
    const VORound* getRoundBySkill(std::string_view skill) const;
    // Side 1 or 2 after round numRound: its round scores of rounds 0 to numRound and, for side 1
    // only, the sponsor points of the rounds before numRound.
    std::int64_t getPlayerScoreAtRound(int player, int numRound) const;

    // In the order agility, speed, attack, defense.
    const Rounds& rounds() const { return _rounds; }
    // Indexes into combosLabels.
    int comboPlayer1() const { return _comboPlayer1; }
    int comboPlayer2() const { return _comboPlayer2; }
    const std::array<std::string_view, 5>& combosLabels() const { return COMBOS_LABELS; }
    const SponsorSlots& sponsors() const { return _sponsors; }
    const std::shared_ptr<VOPlayer>& player1() const { return _player1; }
    const std::shared_ptr<VOPlayer>& player2() const { return _player2; }
    // The user's rounds, super combos and every sponsor's points.
    std::int64_t totalScorePlayer1() const { return _totalScorePlayer1; }
    // The opponent's rounds and super combos.
    std::int64_t totalScorePlayer2() const { return _totalScorePlayer2; }

private:
    void checkSponsors(const VOPlayer::Sponsors& sponsors);
    static Rounds scoreRounds(const VOPlayer& user, const VOPlayer& opponent, std::int32_t difficulty,
                              std::string_view combo1, std::string_view combo2);
    void addTotals();

    std::shared_ptr<VOPlayer> _player1;
    std::shared_ptr<VOPlayer> _player2;
    SponsorSlots _sponsors;
    int _comboPlayer1 = 0;
    int _comboPlayer2 = 0;
    Rounds _rounds;
    std::int64_t _totalScorePlayer1 = 0;
    std::int64_t _totalScorePlayer2 = 0;
};

} // namespace bramble
