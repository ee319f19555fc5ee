#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the tickets pop-up on "popup" with a fresh copy of the player record, once its atlas is
// loaded; touch comes back one second later.
class CmdBuildViewTickets : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
