#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOSponsor.hpp"

#include <memory>
#include <vector>

namespace bramble {

// What the unlock pop-up shows: the sponsor to unlock and the friends who may help.
class DataBuilderUnlockSponsor : public IDataBuilder {
public:
    std::shared_ptr<VOSponsor> sponsor;
    std::vector<std::shared_ptr<VOFriend>> friends;
};

} // namespace bramble
