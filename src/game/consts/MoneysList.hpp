#pragma once

namespace bramble {

// Money types of a buy request.
class MoneysList {
public:
    static constexpr const char* NONE = "none";
    static constexpr const char* SOFT = "soft";
    static constexpr const char* HARD = "hard";
};

} // namespace bramble
