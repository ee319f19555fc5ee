/*
 * Moves a store purchase between its fields and its plain form, copies it without its pack, and
 * compares two purchases by their store data. Reading accepts one key more than writing produces,
 * so a new record filled from getObject() has no transaction id.
 */
#include "models/vos/VOTransaction.hpp"

namespace bramble {

platform::Value VOTransaction::getObject() const
{
    return platform::Value::object({{"id", _id},
                                    {"productId", _productId},
                                    {"purchaseToken", _purchaseToken},
                                    {"receipt", _receipt},
                                    {"signature", _signature},
                                    {"verified", _verified}});
}

void VOTransaction::setObject(const platform::Value& value)
{
    fill(value, "id", _id);
    fill(value, "productId", _productId);
    fill(value, "purchaseToken", _purchaseToken);
    fill(value, "receipt", _receipt);
    fill(value, "signature", _signature);
    fill(value, "transactionId", _transactionId);
    // An integer value of 1 sets the flag and 2 clears it; without the key the current state
    // stays.
    if (value.has("verified"))
        _verified = value.get("verified").toInt() == 1;
}

std::shared_ptr<VOTransaction> VOTransaction::cloneTransaction() const
{
    auto copy = std::make_shared<VOTransaction>(*this);
    // The copy constructor has shared the pack pointer; clearing it here leaves the source's pack
    // in place.
    copy->_pack = nullptr;
    return copy;
}

bool VOTransaction::equals(const VOTransaction& other) const
{
    // The id and the verified flag are left out, so a purchase still matches itself after either
    // has changed.
    return _productId == other._productId && _purchaseToken == other._purchaseToken &&
           _receipt == other._receipt && _signature == other._signature &&
           _transactionId == other._transactionId;
}

} // namespace bramble
