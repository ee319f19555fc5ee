#pragma once

namespace bramble {

// The three environments the game can run against.
class EnvironmentTypes {
public:
    EnvironmentTypes() = delete;

    static constexpr const char* DEV = "development";
    static constexpr const char* PREPROD = "preprod";
    static constexpr const char* PROD = "prod";
};

} // namespace bramble
