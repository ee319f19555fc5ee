#pragma once

#include "models/vos/VOBase.hpp"

#include <memory>
#include <string>

namespace bramble {

// One store product's price details, as the store answered them. Never stored.
class VOProductInfo : public VOBase {
public:
    // Reads a store product entry: "productId", "price_amount_micros", "price",
    // "price_currency_code", "title", "description"; an absent or null key leaves its field.
    void setObject(const platform::Value& value) override;
    std::shared_ptr<IVOBase> clone() const override { return std::make_shared<VOProductInfo>(*this); }

    const std::string& productId() const { return _productId; }
    void setProductId(std::string id) { _productId = std::move(id); }
    double priceMicros() const { return _priceMicros; }
    void setPriceMicros(double micros) { _priceMicros = micros; }
    const std::string& priceString() const { return _priceString; }
    void setPriceString(std::string text) { _priceString = std::move(text); }
    const std::string& currency() const { return _currency; }
    void setCurrency(std::string currency) { _currency = std::move(currency); }
    const std::string& title() const { return _title; }
    const std::string& description() const { return _description; }

private:
    std::string _productId;
    double _priceMicros = 0;
    std::string _priceString;
    std::string _currency;
    std::string _title;
    std::string _description;
};

} // namespace bramble
