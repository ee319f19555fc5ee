#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOWorlds.hpp"

#include <memory>

namespace bramble {

// What the map shows: copies of every world and of the current animal.
class DataBuilderMaps : public IDataBuilder {
public:
    std::shared_ptr<VOWorlds> worlds;
    std::shared_ptr<VOAnimal> animal;
};

} // namespace bramble
