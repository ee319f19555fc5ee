#pragma once

#include "fw/tools/log/IPackaged.hpp"
#include "fw/tools/log/ObjectRef.hpp"
#include "platform/core/Event.hpp"

#include <any>
#include <memory>
#include <string>
#include <string_view>

namespace bramble::vantel {

// The event a widget raises on its own dispatcher (a click, a choice). The dispatcher is the
// event's target, so `realTarget` names the widget that spoke. Not the bus's event of the
// same name.
class EventBasic : public platform::Event, public IPackaged {
public:
    EventBasic(std::string type, ObjectRef realTarget, std::any data = {}, bool bubbles = false);

    const ObjectRef& realTarget() const { return _realTarget; }
    void setRealTarget(ObjectRef realTarget) { _realTarget = realTarget; }
    const std::any& data() const { return _data; }
    void setData(std::any data) { _data = std::move(data); }

    // The data object is shared, not copied.
    std::shared_ptr<platform::Event> clone() const override;
    std::string toString() const;

    std::string_view packageName() const override { return "vantel.events"; }

private:
    ObjectRef _realTarget;
    std::any _data;
};

} // namespace bramble::vantel
