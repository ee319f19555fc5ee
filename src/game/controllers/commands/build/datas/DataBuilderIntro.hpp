#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

namespace bramble {

// What the intro needs to know: whether the player is already linked to the social network,
// so that its connect button is not offered.
class DataBuilderIntro : public IDataBuilder {
public:
    bool isLogged = false;
};

} // namespace bramble
