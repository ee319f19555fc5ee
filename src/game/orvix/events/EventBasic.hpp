#pragma once

#include "fw/tools/log/IPackaged.hpp"
#include "fw/tools/log/ObjectRef.hpp"
#include "platform/core/Event.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Base of every event on the game's bus: a type text, the sender and one payload.
// The sender replaces the runtime's target, so a hearer sees who sent the event rather than
// the bus that delivered it. The payload is shared by a clone, never copied: records and data
// builders travel as shared pointers inside it.
class EventBasic : public platform::Event, public IPackaged {
public:
    EventBasic(std::string type, ObjectRef sender, std::any data = {}, bool bubbles = false,
               bool cancelable = false);

    virtual const std::string& type() const { return platform::Event::type(); }
    void setType(std::string type) { platform::Event::setType(std::move(type)); }

    virtual const ObjectRef& target() const { return _sender; }
    void setTarget(ObjectRef sender) { _sender = sender; }

    std::shared_ptr<platform::Event> clone() const override;
    virtual std::string toString() const;

    const std::any& data() const { return _data; }
    void setData(std::any data) { _data = std::move(data); }

    // The payload as a shared pointer of the type it was stored with; null for another type.
    template <class T> std::shared_ptr<T> dataAs() const
    {
        if (auto* p = std::any_cast<std::shared_ptr<T>>(&_data))
            return *p;
        return nullptr;
    }

    std::string_view packageName() const override { return "orvix.events"; }

private:
    ObjectRef _sender;
    std::any _data;
};

} // namespace bramble
