#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the inbox pop-up on "popup" with the record of the request, once its atlas is loaded;
// touch comes back one second later.
class CmdBuildViewInbox : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
