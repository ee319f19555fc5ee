#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

namespace bramble {

// Writes the game to the database. A counted request (data true or 1) makes a new save version
// and, for a save linked to the social account, pushes it to the cloud save. While the first
// tutorial plays nothing is written; a counted request still counts the version up.
class CmdSave : public CmdVantelBase, public IPackaged {
public:
    void execute() override;

    std::string_view packageName() const override { return "controllers.commands.application"; }
};

} // namespace bramble
