#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOUser.hpp"

#include <memory>

namespace bramble {

// What the tickets pop-up shows first: a copy of the player record taken when it was built.
class DataBuilderTickets : public IDataBuilder {
public:
    std::shared_ptr<VOUser> user;
};

} // namespace bramble
