#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Shows the animal-delivered pop-up with the request's record on "popup", once its atlas is loaded.
class CmdBuildViewEndDeliveryAnimal : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;
};

} // namespace bramble
