#pragma once

#include "consts/MoneysList.hpp"
#include "orvix/events/EventBasic.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace bramble {

// What the events about one thing the player can buy share: the thing is the event's data, the
// currency of a purchase travels beside it ("none" unless given). Each stays a class of its own:
// commands are mapped to an event class.
template <class Derived, class Record>
class PurchaseEvent : public EventBasic {
public:
    PurchaseEvent(std::string type, ObjectRef sender, std::shared_ptr<Record> record = nullptr,
                  std::string moneyType = MoneysList::NONE, bool bubbles = false, bool cancelable = false)
        : EventBasic(std::move(type), sender, std::move(record), bubbles, cancelable),
          _moneyType(std::move(moneyType))
    {
    }

    // "none", "soft" or "hard".
    const std::string& moneyType() const { return _moneyType; }
    void setMoneyType(std::string moneyType) { _moneyType = std::move(moneyType); }

    std::shared_ptr<platform::Event> clone() const override
    {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
    std::string_view packageName() const override { return "controllers.events"; }

protected:
    std::shared_ptr<Record> record() const { return dataAs<Record>(); }
    void setRecord(std::shared_ptr<Record> record) { setData(std::move(record)); }

private:
    std::string _moneyType;
};

} // namespace bramble
