#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Loads the home screen's atlas, shows the home screen with the current animal on "screen", then
// completes at most one run-out item delivery and one animal delivery; touch comes back one
// second later. A request while the home screen is shown still runs both delivery checks.
class CmdBuildViewHome : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
