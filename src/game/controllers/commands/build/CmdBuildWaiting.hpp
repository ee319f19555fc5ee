#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Puts up the waiting overlay on "high" unless one is up already. It leaves the touch lock
// alone: the overlay blocks touches itself and the requester keeps its own lock.
class CmdBuildWaiting : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
