#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

#include <string>

namespace bramble {

// What the settings show besides the sound switches: whether the save is linked to the
// social network ("local" or "remote") and the player's account id.
class DataBuilderSettings : public IDataBuilder {
public:
    std::string saveType = "local";
    std::string aid;
};

} // namespace bramble
