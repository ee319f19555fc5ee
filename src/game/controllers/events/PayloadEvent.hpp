#pragma once

#include "controllers/events/eventValue.hpp"
#include "orvix/events/EventBasic.hpp"
#include "platform/core/Value.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace bramble {

// What the game's events whose payload is a plain value share. Each stays a class of its own:
// commands are mapped to an event class.
template <class Derived>
class PayloadEvent : public EventBasic {
public:
    PayloadEvent(std::string type, ObjectRef sender, platform::Value data = nullptr, bool bubbles = false,
                 bool cancelable = false)
        : EventBasic(std::move(type), sender, std::move(data), bubbles, cancelable)
    {
    }

    // The payload; null when there is none.
    const platform::Value& dataValue() const { return eventValue(data()); }
    void setDataValue(platform::Value data) { setData(std::move(data)); }

    std::shared_ptr<platform::Event> clone() const override
    {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
    std::string_view packageName() const override { return "controllers.events"; }
};

} // namespace bramble
