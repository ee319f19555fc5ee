#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOPack.hpp"

#include <memory>
#include <vector>

namespace bramble {

// What the credits shop shows: copies of the packs on offer, in the order the shop lists them.
class DataBuilderCredits : public IDataBuilder {
public:
    std::vector<std::shared_ptr<VOPack>> packs;
};

} // namespace bramble
