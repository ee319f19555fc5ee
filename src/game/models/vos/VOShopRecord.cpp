/*
 * Derives the delivery time left from the purchase date and the clock, and carries the purchase
 * state to and from plain values.
 */
#include "models/vos/VOShopRecord.hpp"

#include "utils/getTimeStamp.hpp"

namespace bramble {

double VOShopRecord::getRemainingDeliveryTime() const
{
    if (_purchased)
        return 0;
    const double now = static_cast<double>(getTimeStamp());
    if (_dateOfPurchase > 0 && _dateOfPurchase <= now) {
        // With a delivery time of 60 bought at 1000, 15 is left at 1045 and 0 at 1100.
        const double left = _deliveryTime - (now - _dateOfPurchase);
        return left > 0 ? left : 0;
    }
    // Not purchased, and the date is unset or ahead of the clock.
    return -1;
}

void VOShopRecord::addPurchaseState(platform::Value& plain) const
{
    plain.set("purchased", _purchased);
    plain.set("equipped", _equipped);
    plain.set("dateOfPurchase", timeText(_dateOfPurchase));
}

void VOShopRecord::fillPurchaseState(const platform::Value& plain)
{
    fill(plain, "id", _id);
    fill(plain, "purchased", _purchased);
    fill(plain, "equipped", _equipped);
    fill(plain, "dateOfPurchase", _dateOfPurchase);
}

} // namespace bramble
