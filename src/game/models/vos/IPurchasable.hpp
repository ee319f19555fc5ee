#pragma once

#include <cstdint>

namespace bramble {

// What the buy panel needs of anything sold in the shop, animals and items alike.
class IPurchasable {
public:
    virtual ~IPurchasable() = default;

    virtual std::int32_t id() const = 0;
    virtual void setId(std::int32_t id) = 0;
    virtual bool purchased() const = 0;
    virtual void setPurchased(bool purchased) = 0;
    virtual bool equipped() const = 0;
    virtual void setEquipped(bool equipped) = 0;
    virtual double priceSoft() const = 0;
    virtual void setPriceSoft(double price) = 0;
    virtual double priceHard() const = 0;
    virtual void setPriceHard(double price) = 0;
};

} // namespace bramble
