#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOAnimal.hpp"

#include <memory>

namespace bramble {

// What the customisation screen starts from: the animals model's current animal, its own
// record, which the screen only reads.
class DataBuilderCusto : public IDataBuilder {
public:
    std::shared_ptr<VOAnimal> animal;
};

} // namespace bramble
