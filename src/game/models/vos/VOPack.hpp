#pragma once

#include "models/vos/VOBase.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace bramble {

// A currency pack on offer, filled from the server configuration: an "iaps" entry on mobile, an
// "FBCredits" entry on the web and desktop builds. Store prices are copied in later. It has no
// plain form of its own: packs are never stored.
class VOPack : public VOBase {
public:
    // Fills from an "iaps" entry: each key present and not null sets its field.
    void setObject(const platform::Value& value) override;
    // Fills from an "FBCredits" entry: "credits" goes to soft for "type" 1 and to hard for "type"
    // 2, and the price text is made from the price and the currency.
    void setObjectFB(const platform::Value& value);
    std::shared_ptr<IVOBase> clone() const override { return clonePack(); }
    std::shared_ptr<VOPack> clonePack() const { return std::make_shared<VOPack>(*this); }

    const std::string& id() const { return _id; }
    void setId(std::string id) { _id = std::move(id); }
    const std::string& skinId() const { return _skinId; }
    void setSkinId(std::string id) { _skinId = std::move(id); }
    const std::string& productId() const { return _productId; }
    void setProductId(std::string id) { _productId = std::move(id); }
    double soft() const { return _soft; }
    void setSoft(double amount) { _soft = amount; }
    double hard() const { return _hard; }
    void setHard(double amount) { _hard = amount; }
    std::int32_t order() const { return _order; }
    void setOrder(std::int32_t order) { _order = order; }
    bool top() const { return _top; }
    void setTop(bool top) { _top = top; }
    double save() const { return _save; }
    void setSave(double save) { _save = save; }
    bool active() const { return _active; }
    void setActive(bool active) { _active = active; }
    double insightId() const { return _insightId; }
    void setInsightId(double id) { _insightId = id; }
    const std::string& adjustIOToken() const { return _adjustIOToken; }
    void setAdjustIOToken(std::string token) { _adjustIOToken = std::move(token); }
    double price() const { return _price; }
    void setPrice(double price) { _price = price; }
    double priceMicros() const { return _priceMicros; }
    void setPriceMicros(double micros) { _priceMicros = micros; }
    const std::string& priceString() const { return _priceString; }
    void setPriceString(std::string text) { _priceString = std::move(text); }
    const std::string& currency() const { return _currency; }
    void setCurrency(std::string currency) { _currency = std::move(currency); }

    // Carried, read nowhere else.
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    bool consumable() const { return _consumable; }
    void setConsumable(bool consumable) { _consumable = consumable; }
    const std::string& ab() const { return _ab; }
    void setAb(std::string ab) { _ab = std::move(ab); }
    const std::string& title() const { return _title; }
    void setTitle(std::string title) { _title = std::move(title); }
    const std::string& description() const { return _description; }
    void setDescription(std::string description) { _description = std::move(description); }
    const std::string& mobileId() const { return _mobileId; }
    void setMobileId(std::string id) { _mobileId = std::move(id); }
    double priceEur() const { return _priceEur; }
    void setPriceEur(double price) { _priceEur = price; }
    double mobilePrice() const { return _mobilePrice; }
    void setMobilePrice(double price) { _mobilePrice = price; }
    double mobilePriceEur() const { return _mobilePriceEur; }
    void setMobilePriceEur(double price) { _mobilePriceEur = price; }

private:
    std::string _id;
    std::string _skinId;
    std::string _productId;
    double _soft = 0;
    double _hard = 0;
    std::int32_t _order = 0;
    bool _top = false;
    double _save = 0;
    bool _active = false;
    double _insightId = 0;
    std::string _adjustIOToken;
    double _price = 0;
    double _priceMicros = 0;
    std::string _priceString;
    std::string _currency;
    std::string _name;
    bool _consumable = false;
    std::string _ab;
    std::string _title;
    std::string _description;
    std::string _mobileId;
    double _priceEur = 0;
    double _mobilePrice = 0;
    double _mobilePriceEur = 0;
};

} // namespace bramble
