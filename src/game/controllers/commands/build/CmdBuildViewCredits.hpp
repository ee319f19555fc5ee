#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"

namespace bramble {

// Opens the credits shop: with the network there, authenticates with the cloud (which refreshes
// the packs), on a phone tries the pending purchases again and asks the store for the prices,
// then shows the active packs on "popup". Touch stays locked until a second after the show, or
// until the player gives up at one of the dialogs on the way.
class CmdBuildViewCredits : public CmdBuildViewBase {
public:
    void execute() override;

protected:
    void buildView() override;

private:
    void authenticate();
    void onCloudAuthenticate();
    void onProductsComplete();
    void cancel();
    // The offline warning: Retry runs the step again, closing it cancels.
    void warnOffline(void (CmdBuildViewCredits::*retry)());
};

} // namespace bramble
