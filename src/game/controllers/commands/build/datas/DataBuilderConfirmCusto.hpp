#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOAnimal.hpp"

#include <memory>

namespace platform::display {
class Image;
} // namespace platform::display

namespace bramble {

// What the customisation's confirmation pop-up shows and prices.
class DataBuilderConfirmCusto : public IDataBuilder {
public:
    // The new look, on a copy of the stored animal.
    std::shared_ptr<VOAnimal> animal;
    // A copy of the stored current animal, filled by the build command: what the price counts against.
    std::shared_ptr<VOAnimal> oldAnimal;
    // The figure drawn with the new look; none when it could not be drawn.
    std::shared_ptr<platform::display::Image> copy;
};

} // namespace bramble
