#pragma once

#include "models/vos/VOBase.hpp"

#include <memory>
#include <string>

namespace bramble {

// A slot of an animal's skeleton and the groups it belongs to: which item group it shows,
// which palette colours it and which body part size scales it ("" for none).
class VOSlot : public VOBase {
public:
    platform::Value getObject() const override;
    // Reads the three groups; the id belongs to whoever builds the slot.
    void setObject(const platform::Value& value) override;
    std::shared_ptr<IVOBase> clone() const override { return cloneSlot(); }
    std::shared_ptr<VOSlot> cloneSlot() const { return std::make_shared<VOSlot>(*this); }

    const std::string& id() const { return _id; }
    void setId(std::string id) { _id = std::move(id); }
    const std::string& groupItem() const { return _groupItem; }
    void setGroupItem(std::string group) { _groupItem = std::move(group); }
    const std::string& groupColorization() const { return _groupColorization; }
    void setGroupColorization(std::string group) { _groupColorization = std::move(group); }
    const std::string& groupResizing() const { return _groupResizing; }
    void setGroupResizing(std::string group) { _groupResizing = std::move(group); }

private:
    std::string _id;
    std::string _groupItem;
    std::string _groupColorization;
    std::string _groupResizing;
};

} // namespace bramble
