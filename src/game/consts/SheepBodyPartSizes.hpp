#pragma once

namespace bramble {

// The bounds of an animal's three scale factors (1 = normal), as the customisation sliders offer
// them in steps of 0.1.
class SheepBodyPartSizes {
public:
    static constexpr double MIN_BODY_SIZE = 0.8;
    static constexpr double MAX_BODY_SIZE = 1.3;
    static constexpr double MIN_HEAD_SIZE = 0.9;
    static constexpr double MAX_HEAD_SIZE = 1.2;
    static constexpr double MIN_NOSE_SIZE = 0.8;
    static constexpr double MAX_NOSE_SIZE = 1.2;
};

} // namespace bramble
