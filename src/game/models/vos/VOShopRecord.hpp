#pragma once

#include "models/vos/IDeliverable.hpp"
#include "models/vos/IEquipable.hpp"
#include "models/vos/IPurchasable.hpp"
#include "models/vos/VOBase.hpp"

#include <cstdint>

namespace bramble {

// What animals and items share as things sold in the shop: the id, the two prices, the purchase
// with its timed delivery, the flags the buy panel reads and the experience granted on purchase.
class VOShopRecord : public VOBase, public IPurchasable, public IDeliverable, public IEquipable {
public:
    std::int32_t id() const override { return _id; }
    void setId(std::int32_t id) override { _id = id; }

    bool purchased() const override { return _purchased; }
    void setPurchased(bool purchased) override { _purchased = purchased; }
    bool equipped() const override { return _equipped; }
    void setEquipped(bool equipped) override { _equipped = equipped; }
    bool adopted() const override { return _adopted; }
    void setAdopted(bool adopted) override { _adopted = adopted; }

    double priceSoft() const override { return _priceSoft; }
    void setPriceSoft(double price) override { _priceSoft = price; }
    double priceHard() const override { return _priceHard; }
    void setPriceHard(double price) override { _priceHard = price; }
    double dateOfPurchase() const override { return _dateOfPurchase; }
    void setDateOfPurchase(double seconds) override { _dateOfPurchase = seconds; }
    double deliveryTime() const override { return _deliveryTime; }
    void setDeliveryTime(double seconds) override { _deliveryTime = seconds; }
    double deliveryPrice() const override { return _deliveryPrice; }
    void setDeliveryPrice(double price) { _deliveryPrice = price; }
    std::int32_t rewardXP() const { return _rewardXP; }
    void setRewardXP(std::int32_t xp) { _rewardXP = xp; }

    // Against the current Unix second: 0 when owned or ready to be marked delivered, the seconds
    // left while a delivery runs, -1 when there is none (never bought, or bought "in the future"
    // after the clock was set back).
    double getRemainingDeliveryTime() const override;
    // Not owned yet and the delivery has run out: the next check marks it delivered.
    bool isDeliveryDue() const { return !_purchased && getRemainingDeliveryTime() == 0; }
    // Owned, or a delivery started: what a table keeps, so the delivery goes on after a restart.
    bool isWorthStoring() const { return _purchased || getRemainingDeliveryTime() != -1; }

protected:
    explicit VOShopRecord(bool adopted) : _adopted(adopted) {}

    // "purchased", "equipped" and "dateOfPurchase" (decimal text of the seconds), in that order.
    void addPurchaseState(platform::Value& plain) const;
    // Reads "id" and the same three keys.
    void fillPurchaseState(const platform::Value& plain);

private:
    std::int32_t _id = 0;
    bool _purchased = false;
    bool _equipped = false;
    bool _adopted;
    double _priceSoft = 0;
    double _priceHard = 0;
    double _dateOfPurchase = 0;
    double _deliveryTime = 0;
    double _deliveryPrice = 0;
    std::int32_t _rewardXP = 0;
};

} // namespace bramble
