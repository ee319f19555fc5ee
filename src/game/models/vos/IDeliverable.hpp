#pragma once

namespace bramble {

// What the buy panel and the delivery pop-ups need of something delivered over time.
class IDeliverable {
public:
    virtual ~IDeliverable() = default;

    virtual double dateOfPurchase() const = 0;
    virtual void setDateOfPurchase(double seconds) = 0;
    virtual double deliveryTime() const = 0;
    virtual void setDeliveryTime(double seconds) = 0;
    virtual double deliveryPrice() const = 0;
    // Seconds of delivery left: 0 when owned or ready to be marked delivered, above 0 while a
    // delivery runs, -1 when there is none (never bought, or bought "in the future").
    virtual double getRemainingDeliveryTime() const = 0;
};

} // namespace bramble
