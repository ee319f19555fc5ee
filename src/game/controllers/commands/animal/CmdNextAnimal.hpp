#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

namespace bramble {

// Makes the animal after the current one current, wrapping from the last to the first; touch
// stays locked for the second the carousel takes to turn.
class CmdNextAnimal : public CmdVantelBase, public IPackaged {
public:
    void execute() override;

    std::string_view packageName() const override { return "controllers.commands.animal"; }
};

} // namespace bramble
