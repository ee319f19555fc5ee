#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOAnimal.hpp"

#include <memory>

namespace bramble {

// What the animal-delivered pop-up shows.
class DataBuilderEndDeliveryAnimal : public IDataBuilder {
public:
    // A copy of the animal just delivered.
    std::shared_ptr<VOAnimal> vo;
};

} // namespace bramble
