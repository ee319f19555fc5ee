#pragma once

namespace bramble {

// Point thresholds of a sponsor's stars: power1 and up gives two stars, power2 three, power3
// four. power0 is the floor of the one-star band; below it a sponsor still has one star.
class SponsorsPowers {
public:
    static constexpr int power0 = 0;
    static constexpr int power1 = 5;
    static constexpr int power2 = 15;
    static constexpr int power3 = 25;
};

} // namespace bramble
