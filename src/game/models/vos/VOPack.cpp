/*
 * Fills a pack from either of two server entry layouts, which share some keys but not their
 * meaning. A key that is missing leaves its field as it was, so filling a used pack again mixes
 * old and new values.
 */
#include "models/vos/VOPack.hpp"

namespace bramble {

void VOPack::setObject(const platform::Value& value)
{
    fill(value, "id", _id);
    fill(value, "name", _name);
    fill(value, "skin_id", _skinId);
    fill(value, "product_id", _productId);
    fill(value, "soft", _soft);
    fill(value, "hard", _hard);
    fill(value, "order", _order);
    fill(value, "top", _top);
    fill(value, "save", _save);
    fill(value, "active", _active);
    fill(value, "consumable", _consumable);
    fill(value, "ab", _ab);
    fill(value, "insights_id", _insightId);
    fill(value, "adjustIO_token", _adjustIOToken);
}

void VOPack::setObjectFB(const platform::Value& value)
{
    fill(value, "skin_id", _skinId);
    // In this layout "id" is the product id; the pack's own id is not touched.
    fill(value, "id", _productId);
    fill(value, "mobile_id", _mobileId);
    // Only the numbers 1 and 2 say where the credits go.
    const platform::Value& type = value.get("type");
    // A text such as "1" is not a number and sets neither amount. With type 2 and credits 500,
    // hard becomes 500 and soft keeps its value.
    if (type.isNumber()) {
        if (type.asDouble() == 1)
            fill(value, "credits", _soft);
        else if (type.asDouble() == 2)
            fill(value, "credits", _hard);
    }
    fill(value, "order", _order);
    fill(value, "top", _top);
    fill(value, "save", _save);
    fill(value, "active", _active);
    fill(value, "consumable", _consumable);
    fill(value, "ab", _ab);
    fill(value, "insights_id", _insightId);
    fill(value, "price", _price);
    fill(value, "currency", _currency);
    fill(value, "euro", _priceEur);
    fill(value, "mobile_price", _mobilePrice);
    fill(value, "euro_mobile", _mobilePriceEur);
    // Must come after price and currency are filled, since it joins the two fields. It replaces an
    // earlier price text even when the entry has neither key.
    _priceString = platform::numberToText(_price) + " " + _currency;
}

} // namespace bramble
