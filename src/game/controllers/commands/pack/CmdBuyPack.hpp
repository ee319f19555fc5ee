#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "models/vos/VOPack.hpp"

namespace bramble {
class ModelCloudSave;
}

#include <memory>

namespace bramble {

// Buys one currency pack with touch locked. On a phone through the in-app store, which credits
// the pack itself once the cloud service has accepted the receipt (before the store consumes
// it, so that a stop in between neither loses nor doubles it). On the web and desktop builds
// through the page's payment: a completed payment is credited by the server, which the pull of
// the cloud save 2 s later brings in.
class CmdBuyPack : public CmdVantelBase {
public:
    static constexpr double PULL_DELAY_SECONDS = 2.0;
    static constexpr double TOUCH_DELAY_SECONDS = 2.5;

    void execute() override;

private:
    void onPurchased(bool verified);
    void onPayment(bool completed);
    static void pullPayment(const std::shared_ptr<ModelCloudSave>& cloudSave);

    std::shared_ptr<VOPack> _pack;
};

} // namespace bramble
