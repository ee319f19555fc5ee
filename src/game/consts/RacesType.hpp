#pragma once

namespace bramble {

// Kinds of race. The races file also has one "ftu" race, the tutorial's, with no constant here.
class RacesType {
public:
    static constexpr const char* FREE = "free";
    static constexpr const char* RANKED = "ranked";
};

} // namespace bramble
