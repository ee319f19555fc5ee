#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

namespace bramble {

// The cloud already held this save; the player needs to see nothing.
class CmdCloudSaveDataSynchronized : public CmdVantelBase, public IPackaged {
public:
    void execute() override;
    std::string_view packageName() const override { return "controllers.commands.cloudSave"; }
};

} // namespace bramble
