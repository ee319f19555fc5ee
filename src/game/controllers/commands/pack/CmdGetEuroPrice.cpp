/*
 * Works out what a purchase brought in, in the pack's currency and in euros, and tracks it. The
 * rates are fetched in a chain: the exchange rate unless the pack is priced in euros, then the
 * store rate on iOS, then _track. Both rates start at 1, so a skipped step leaves the amount
 * unchanged. An unusable answer ends the chain without a report.
 */
#include "controllers/commands/pack/CmdGetEuroPrice.hpp"

#include "controllers/events/EventPack.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelCloud.hpp"
#include "tracking/TrackerManager.hpp"

#include <cmath>

namespace bramble {

platform::Value paymentPayload(double amount, double amountEuro, const std::string& currency)
{
    return platform::Value::object({{"amount", amount}, {"amount_euro", amountEuro}, {"currency", currency}});
}

void CmdGetEuroPrice::execute()
{
    CmdVantelBase::execute();
    auto request = event<EventPack>();
    _pack = request ? request->pack() : nullptr;
    if (!_pack) {
        Log::w("Warning : CmdGetEuroPrice :: no pack to report", this);
        return;
    }
    // A euro pack needs no conversion: _exchangeRate stays 1 and both amounts come out equal.
    if (_pack->currency() != "EUR") {
        askExchangeRate();
        return;
    }
    if (SystemProperties::isDeviceIOS())
        askAppleRate();
    else
        _track();
}

void CmdGetEuroPrice::askExchangeRate()
{
    // Hands itself over as the step to repeat, so a failed call is asked again with the same
    // currency.
    askRate(&ModelCloud::getExchangeRate, &CmdGetEuroPrice::onExchangeRate, &CmdGetEuroPrice::askExchangeRate);
}

void CmdGetEuroPrice::askAppleRate()
{
    askRate(&ModelCloud::getAppleRates, &CmdGetEuroPrice::onAppleRate, &CmdGetEuroPrice::askAppleRate);
}

// Takes the cloud call, the answer handler and the retry step as member pointers, so both rates
// share one retry rule. The counter goes up before it is compared: with TRY_MAX at 3, the first
// and second failures ask again and the third gives up, which makes three calls in all.
void CmdGetEuroPrice::askRate(RateCall call, void (CmdGetEuroPrice::*answered)(const platform::Value&),
                              void (CmdGetEuroPrice::*again)())
{
    auto cloud = injector().getInstance<ModelCloud>();
    ((*cloud).*call)(
        _pack->currency(),
        [this, alive = keepAlive(), answered](const platform::Value& result) { (this->*answered)(result); },
        [this, alive = keepAlive(), again] {
            // One counter for both rates: it starts again once the exchange rate came.
            if (++_try < TRY_MAX)
                (this->*again)();
            else
                Log::w("Warning : CmdGetEuroPrice :: a rate could not be had; the payment is not reported", this);
        });
}

void CmdGetEuroPrice::onExchangeRate(const platform::Value& result)
{
    // Gives the store rate its own full set of tries, however many this one used up.
    _try = 0;
    const double rate = result.toNumber();
    if (!std::isfinite(rate) || rate <= 0) {
        // A rate of nothing would report an endless revenue.
        Log::w("Warning : CmdGetEuroPrice :: the exchange rate answer is no rate; the payment is not reported",
               this);
        return;
    }
    _exchangeRate = rate;
    if (SystemProperties::isDeviceIOS())
        askAppleRate();
    else
        _track();
}

void CmdGetEuroPrice::onAppleRate(const platform::Value& result)
{
    if (!result.isObject() || result["apple_rate"].isNullish()) {
        Log::w("Warning : CmdGetEuroPrice :: the store rate answer has no rate; the payment is not reported",
               this);
        return;
    }
    const double rate = result["apple_rate"].toNumber();
    // This rate multiplies the price in _track, where the exchange rate divides it, so the check
    // here is only for a finite number.
    if (!std::isfinite(rate)) {
        Log::w("Warning : CmdGetEuroPrice :: the store rate is no number; the payment is not reported", this);
        return;
    }
    _appleRate = rate;
    _track();
}

void CmdGetEuroPrice::_track()
{
    // The exchange rate counts units of the pack's currency per euro, hence the division. A price
    // of 10 with a store rate of 0.7 and an exchange rate of 1.25 gives an amount of 7 and 5.6
    // euros. A pack whose insight id is 0 sends no event.
    const double amount = _pack->price() * _appleRate;
    const double amountEuro = amount / _exchangeRate;
    // The attribution service's revenue call joins here once the tracking facade offers it.
    if (_pack->insightId() != 0)
        TrackerManager::getInstance().trackInsightsEID(static_cast<int>(_pack->insightId()),
                                                       paymentPayload(amount, amountEuro, _pack->currency()));
}

} // namespace bramble
