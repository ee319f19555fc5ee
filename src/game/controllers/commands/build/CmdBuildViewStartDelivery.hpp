#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the delivery pop-up with the request's record on "popup", once its atlas is loaded.
class CmdBuildViewStartDelivery : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
