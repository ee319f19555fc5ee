#pragma once

#include "controllers/commands/cloudSave/CmdCloudSaveNotice.hpp"

namespace bramble {

// Tells the player that the game now holds the cloud's newer save.
class CmdCloudSaveDataUpdated : public CmdCloudSaveNotice {
public:
    void execute() override;
};

} // namespace bramble
