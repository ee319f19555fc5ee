#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

namespace bramble {

// The player, or the conflict rule, kept the local copy: the cloud save settles the conflict.
class CmdCloudResolveConflictLocal : public CmdVantelBase, public IPackaged {
public:
    void execute() override;
    std::string_view packageName() const override { return "controllers.commands.cloudSave"; }
};

} // namespace bramble
