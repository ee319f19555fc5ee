#pragma once

#include "controllers/commands/animal/CmdCustoBase.hpp"

#include <memory>

namespace platform::display {
class Image;
} // namespace platform::display

namespace bramble {

// Validates the customisation screen's preview: a first adoption takes the look for free, an
// unchanged look goes home, a changed one asks for the confirmation pop-up with its price.
class CmdConfirmCustoAnimal : public CmdCustoBase {
public:
    void execute() override;

    // A still picture of the animal's figure wearing the look; none without its atlas.
    static std::shared_ptr<platform::display::Image> drawLook(const VOAnimal& look);
};

} // namespace bramble
