#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOAnimal.hpp"

#include <memory>

namespace bramble {

// What the footer starts from: a copy of the current animal, which decides the greyed buttons.
class DataBuilderFooter : public IDataBuilder {
public:
    std::shared_ptr<VOAnimal> animal;
};

} // namespace bramble
