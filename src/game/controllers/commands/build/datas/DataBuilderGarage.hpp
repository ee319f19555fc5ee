#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "fw/tools/security/SecureVariable.hpp"
#include "models/vos/VOAnimal.hpp"

#include <memory>

namespace bramble {

// What the garage shows first: the player's level id and a copy of the current animal whose item
// list holds the catalogue's own records of that animal.
class DataBuilderGarage : public IDataBuilder {
public:
    SecureVariable level;
    std::shared_ptr<VOAnimal> animal;
};

} // namespace bramble
