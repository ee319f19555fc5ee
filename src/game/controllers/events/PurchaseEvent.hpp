#pragma once

#include "consts/MoneysList.hpp"
#include "controllers/events/RecordEvent.hpp"

#include <memory>
#include <string>
#include <utility>

namespace bramble {

// What the events about one thing the player can buy share: the thing is the event's record, the
// currency of a purchase travels beside it ("none" unless given).
template <class Derived, class Record> class PurchaseEvent : public RecordEvent<Derived, Record> {
public:
    PurchaseEvent(std::string type, ObjectRef sender, std::shared_ptr<Record> record = nullptr,
                  std::string moneyType = MoneysList::NONE, bool bubbles = false, bool cancelable = false)
        : RecordEvent<Derived, Record>(std::move(type), sender, std::move(record), bubbles, cancelable),
          _moneyType(std::move(moneyType))
    {
    }

    // "none", "soft" or "hard".
    const std::string& moneyType() const { return _moneyType; }
    void setMoneyType(std::string moneyType) { _moneyType = std::move(moneyType); }

private:
    std::string _moneyType;
};

} // namespace bramble
