#pragma once

#include <cstdint>
#include <string>

namespace bramble {

// One round of a race, scored when it is built. With a target (valueSupp not 0) each side is
// scored against the target; without one the two sides are scored against each other. Side 1 is
// the user, side 2 the opponent.
class VORound {
public:
    // The score of a side that reaches its reference.
    static constexpr int VALUE_POINTS = 100;
    // The combo bonus as a share of VALUE_POINTS.
    static constexpr double PERCENT_COMBO = 0.2;
    // 20 points.
    static int comboPoints();

    // An empty round; the race result fills its four in place.
    VORound() = default;
    VORound(std::string skill, std::int32_t valuePlayer1, std::int32_t valuePlayer2, bool cp1 = false,
            bool cp2 = false, std::int32_t valueSupp = 0, double limit = 0);

    double limit() const { return _limit; }

    std::string skill;
    // Combo and super-combo points included.
    int scorePlayer1 = 0;
    int scorePlayer2 = 0;
    bool comboPlayer1 = false;
    bool comboPlayer2 = false;
    bool superComboPlayer1 = false;
    bool superComboPlayer2 = false;
    // +1 won (or above the target), -1 lost (or below), 0 tie (or exactly on the target).
    int resultPlayer1 = 0;
    int resultPlayer2 = 0;

private:
    // A side's score against a reference: 100 when it reaches it, else its share of it rescaled
    // above the limit, plus the combo bonus.
    static int calculResult(double value, double reference, bool combo, double limit);
    static int calculValue(double value, double reference, double limit);

    double _limit = 0;
};

} // namespace bramble
