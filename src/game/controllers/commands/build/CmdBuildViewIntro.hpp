#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the intro on "high" in place of the splash, offering the connect button only to a
// player not yet linked to the social network.
class CmdBuildViewIntro : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;

private:
    bool isLogged();
};

} // namespace bramble
