#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOAnimal.hpp"

#include <memory>

namespace bramble {

// What the home screen shows first: the animals model's current animal, its own record.
class DataBuilderHome : public IDataBuilder {
public:
    std::shared_ptr<VOAnimal> animal;
};

} // namespace bramble
