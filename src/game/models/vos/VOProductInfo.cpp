/*
 * Fills the price details key by key from a store entry, so a later, sparser entry updates only
 * what it carries.
 */
#include "models/vos/VOProductInfo.hpp"

namespace bramble {

void VOProductInfo::setObject(const platform::Value& value)
{
    fill(value, "productId", _productId);
    fill(value, "price_amount_micros", _priceMicros);
    fill(value, "price", _priceString);
    fill(value, "price_currency_code", _currency);
    fill(value, "title", _title);
    fill(value, "description", _description);
}

} // namespace bramble
