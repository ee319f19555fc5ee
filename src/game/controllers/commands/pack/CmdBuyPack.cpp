#include "controllers/commands/pack/CmdBuyPack.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/events/EventPack.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelInApp.hpp"
#include "utils/external/PageFunctions.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "platform/display/DelayedCall.hpp"

namespace bramble {

void CmdBuyPack::execute()
{
    CmdVantelBase::execute();
    deactivateTouchable();
    auto request = event<EventPack>();
    _pack = request ? request->pack() : nullptr;
    if (!_pack) {
        Log::w("Warning : CmdBuyPack :: no pack to buy", this);
        activateTouchable();
        return;
    }

    if (ConfigApplication::PLATFORM_WEB || SystemProperties::isDesktopDevice()) {
        const bool called = PageFunctions::openFBPayment(
            _pack->productId(), [this, alive = keepAlive()](bool completed) { onPayment(completed); });
        if (!called)
            activateTouchable();
        return;
    }

    injector().getInstance<ModelInApp>()->makePurchase(
        _pack, [this, alive = keepAlive()](bool verified) { onPurchased(verified); }, nullptr,
        [alive = keepAlive()] { activateTouchable(); });
}

void CmdBuyPack::onPurchased(bool /*verified*/)
{
    // The store model has credited, saved and reported a verified pack; a refused one credits
    // nothing.
    activateTouchable();
}

void CmdBuyPack::pullPayment(const std::shared_ptr<ModelCloudSave>& cloudSave)
{
    if (cloudSave->initialized()) {
        cloudSave->pullData();
        return;
    }
    // Without the login chain no sync has run yet, and the service may hold no save of this
    // account to pull: the credits would stay pending there. The first sync stores one (or
    // pulls it), then the pull hands the credits over; a pull with nothing pending adds nothing.
    cloudSave->initialize([cloudSave](bool) { cloudSave->pullData(); });
}

void CmdBuyPack::onPayment(bool completed)
{
    if (!completed) {
        activateTouchable();
        return;
    }
    EventPack euroPrice(EventPack::CMD_GET_EURO_PRICE, this, _pack);
    dispatch(euroPrice);
    auto cloudSave = injector().getInstance<ModelCloudSave>();
    addDelayVantel(std::make_shared<platform::display::DelayedCall>([cloudSave] { pullPayment(cloudSave); },
                                                                    PULL_DELAY_SECONDS));
    activateTouchable(TOUCH_DELAY_SECONDS);
}

} // namespace bramble
