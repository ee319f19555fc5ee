/*
 * Derives the delivery time left from the purchase date and the current clock.
 */
#include "models/vos/IDeliverable.hpp"

#include "utils/getTimeStamp.hpp"

namespace bramble {

double IDeliverable::remainingDeliveryTime(bool purchased, double dateOfPurchase, double deliveryTime)
{
    if (purchased)
        return 0;
    const double now = static_cast<double>(getTimeStamp());
    if (dateOfPurchase > 0 && dateOfPurchase <= now) {
        // Bought at 1000 with 60 to wait, 1045 leaves 15.
        double left = deliveryTime - (now - dateOfPurchase);
        return left > 0 ? left : 0;
    }
    return -1;
}

} // namespace bramble
