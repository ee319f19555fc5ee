#pragma once

#include "controllers/commands/animal/CmdShopBase.hpp"

#include <memory>

namespace bramble {

class VOAnimal;

// What the two customisation commands share: the request's look taken onto the stored current
// animal, or refused with a warning.
class CmdCustoBase : public CmdShopBase {
protected:
    struct Look {
        // The stored current animal itself.
        std::shared_ptr<VOAnimal> stored;
        // A copy of it wearing the request's seven look fields.
        std::shared_ptr<VOAnimal> look;
    };

    // Null members when there is no request animal, it is not the current owned animal, or its
    // look is not one the customisation screen offers; each is logged.
    Look takeLook(const char* command);
};

} // namespace bramble
