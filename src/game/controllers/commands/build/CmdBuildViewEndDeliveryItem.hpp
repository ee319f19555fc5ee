#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the item-delivered pop-up on "popup" once its atlas is loaded, its record given the
// item's owner first.
class CmdBuildViewEndDeliveryItem : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
