#pragma once

#include "controllers/commands/cloudSave/CmdCloudSaveNotice.hpp"

namespace bramble {

// Tells the player that the save they chose is now the one on both sides.
class CmdCloudSaveConflitResolved : public CmdCloudSaveNotice {
public:
    void execute() override;
};

} // namespace bramble
