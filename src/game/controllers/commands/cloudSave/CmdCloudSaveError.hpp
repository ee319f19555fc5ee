#pragma once

#include "controllers/commands/cloudSave/CmdCloudSaveNotice.hpp"

namespace bramble {

// Tells the player that the cloud save failed for now; the local save is untouched.
class CmdCloudSaveError : public CmdCloudSaveNotice {
public:
    void execute() override;
};

} // namespace bramble
