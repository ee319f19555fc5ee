#pragma once

#include <cstdint>
#include <string>

namespace bramble {

// One colour a swatch of the colour panel offers, and the part it colours: "eye", "skin" or
// "fur".
struct DataColor {
    static constexpr const char* EYE = "eye";
    static constexpr const char* SKIN = "skin";
    static constexpr const char* FUR = "fur";

    // RGB.
    std::int32_t color = 0;
    std::string part;
};

} // namespace bramble
