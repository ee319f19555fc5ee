#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the connect pop-up with the request's record on "popupHigh", above every other pop-up,
// whatever layer the request names. Without a record nothing is shown and touch comes back.
class CmdBuildViewPushConnect : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
