#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"

#include <memory>

namespace bramble {

// What the item-delivered pop-up shows.
class DataBuilderEndDeliveryItem : public IDataBuilder {
public:
    // A copy of the item just delivered.
    std::shared_ptr<VOAnimalItem> vo;
    // Its owner, filled by the build command.
    std::shared_ptr<VOAnimal> animal;
};

} // namespace bramble
