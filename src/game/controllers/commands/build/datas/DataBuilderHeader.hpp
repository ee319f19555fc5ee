#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOUser.hpp"

#include <memory>

namespace bramble {

// What the header shows when built: a copy of the player and whether the free-gems video may be
// offered.
class DataBuilderHeader : public IDataBuilder {
public:
    std::shared_ptr<VOUser> user;
    bool canShowPubReward = false;
};

} // namespace bramble
