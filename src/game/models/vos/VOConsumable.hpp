#pragma once

#include "models/vos/VOBase.hpp"

#include <memory>
#include <string>

namespace bramble {

// Something an animal can use up. No data file produces any yet.
class VOConsumable : public VOBase {
public:
    platform::Value getObject() const override;
    void setObject(const platform::Value& value) override;
    std::shared_ptr<IVOBase> clone() const override { return std::make_shared<VOConsumable>(*this); }
    // Keeps the class of a derived consumable.
    std::shared_ptr<VOConsumable> cloneConsumable() const
    {
        return std::static_pointer_cast<VOConsumable>(clone());
    }

    const std::string& id() const { return _id; }
    void setId(std::string id) { _id = std::move(id); }
    const std::string& type() const { return _type; }
    void setType(std::string type) { _type = std::move(type); }

private:
    std::string _id;
    std::string _type;
};

} // namespace bramble
