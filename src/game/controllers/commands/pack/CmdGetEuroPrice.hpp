#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "models/vos/VOPack.hpp"
#include "platform/core/Value.hpp"

#include <functional>
#include <memory>
#include <string>

namespace bramble {

class ModelCloud;

// The payment event of a pack just bought: {"amount", "amount_euro", "currency"}.
platform::Value paymentPayload(double amount, double amountEuro, const std::string& currency);

// Reports the revenue of a pack just bought: converts its price to euros with the cloud
// service's rates (each asked up to three times) and sends the payment event of the pack.
// Nothing is reported when a rate cannot be had; the purchase itself stays credited.
class CmdGetEuroPrice : public CmdVantelBase {
public:
    static constexpr int TRY_MAX = 3;

    void execute() override;

private:
    using RateCall = void (ModelCloud::*)(const std::string&, std::function<void(const platform::Value&)>,
                                          std::function<void()>);

    void askExchangeRate();
    void askAppleRate();
    // Asks for one rate; a failure asks again while tries are left.
    void askRate(RateCall call, void (CmdGetEuroPrice::*answered)(const platform::Value&),
                 void (CmdGetEuroPrice::*again)());
    void onExchangeRate(const platform::Value& result);
    void onAppleRate(const platform::Value& result);
    void _track();

    std::shared_ptr<VOPack> _pack;
    int _try = 0;
    double _exchangeRate = 1;
    double _appleRate = 1;
};

} // namespace bramble
