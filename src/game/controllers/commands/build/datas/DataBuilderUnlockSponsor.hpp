#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOSponsor.hpp"

#include <memory>
#include <vector>

namespace bramble {

// The sponsor the sponsors screen chose (its own copy) and the friends who may still help to
// unlock it, filled by the pop-up's build command.
class DataBuilderUnlockSponsor : public IDataBuilder {
public:
    std::shared_ptr<VOSponsor> sponsor;
    std::vector<std::shared_ptr<VOFriend>> friends;
};

} // namespace bramble
