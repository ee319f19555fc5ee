#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the ad-for-tickets pop-up on "popup", only when a ticket video can be offered now;
// otherwise nothing happens and the touch lock is left alone.
class CmdBuildViewTicketsPub : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
