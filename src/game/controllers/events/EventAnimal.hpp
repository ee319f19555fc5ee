#pragma once

#include "consts/MoneysList.hpp"
#include "consts/NamedConst.hpp"
#include "models/vos/VOAnimal.hpp"
#include "orvix/events/EventBasic.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

// X(constant, type text)
#define BRAMBLE_EVENT_ANIMAL_TYPES(X)                                                                        \
    X(CMD_BUY, "EventAnimal.CMD_BUY")                                                                        \
    X(CMD_NEXT, "EventAnimal.CMD_NEXT")                                                                      \
    X(CMD_PREV, "EventAnimal.CMD_PREV")                                                                      \
    X(CMD_DELIVERY, "EventAnimal.CMD_DELIVERY")                                                              \
    X(CMD_UPDATE, "EventAnimal.CMD_UPDATE")                                                                  \
    X(CMD_CONFIRM_CUSTO, "EventAnimal.CMD_CONFIRM_CUSTO")                                                    \
    X(CMD_BUY_CUSTO, "EventAnimal.CMD_BUY_CUSTO")                                                            \
    X(UPDATED, "EventAnimal.UPDATED")                                                                        \
    X(SELECTED, "EventAnimal.SWITCHED")                                                                      \
    X(DELIVERED, "EventAnimal.DELIVERED")                                                                    \
    X(ADOPTED, "EventAnimal.ADOPTED")                                                                        \
    X(NAME_ANIMAL_UPDATED, "EventAnimal.NAME_ANIMAL_UPDATED")                                                \
    X(PREVIEW_UPDATED, "EventAnimal.PREVIEW_UPDATED")

namespace bramble {

// Requests and notices about one animal. The animal is the event's data; the currency of a
// purchase travels beside it ("none" unless given).
class EventAnimal : public EventBasic {
public:
    BRAMBLE_EVENT_ANIMAL_TYPES(BRAMBLE_NAMED_CONST)

    EventAnimal(std::string type, ObjectRef sender, std::shared_ptr<VOAnimal> animal = nullptr,
                std::string moneyType = MoneysList::NONE, bool bubbles = false, bool cancelable = false);

    std::shared_ptr<VOAnimal> animal() const { return dataAs<VOAnimal>(); }
    void setAnimal(std::shared_ptr<VOAnimal> animal) { setData(std::move(animal)); }

    // "none", "soft" or "hard".
    const std::string& moneyType() const { return _moneyType; }
    void setMoneyType(std::string moneyType) { _moneyType = std::move(moneyType); }

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_ANIMAL_TYPES(BRAMBLE_NAMED_ROW)});

    std::string _moneyType;
};

} // namespace bramble

#undef BRAMBLE_EVENT_ANIMAL_TYPES
