/*
 * Defines the event for requests and notices about an animal, with its type texts kept in one
 * macro list. That list is expanded twice, once into the class constants and once into the table
 * behind types(), so the two cannot drift apart. The animal goes through the record kept by the
 * base class, and the macro is undefined at the end so that it does not leak into including files.
 */
#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/PurchaseEvent.hpp"
#include "models/vos/VOAnimal.hpp"

#include <array>
#include <memory>
#include <span>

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
class EventAnimal : public PurchaseEvent<EventAnimal, VOAnimal> {
public:
    // A constant's name and its text may differ: SELECTED holds "EventAnimal.SWITCHED". Compare
    // against the constant, not against a text built from its name.
    BRAMBLE_EVENT_ANIMAL_TYPES(BRAMBLE_NAMED_CONST)

    using PurchaseEvent::PurchaseEvent;

    // Shares ownership of the record, so changes made through the pointer are seen by other
    // holders of the same animal.
    std::shared_ptr<VOAnimal> animal() const { return record(); }
    void setAnimal(std::shared_ptr<VOAnimal> animal) { setRecord(std::move(animal)); }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    // to_array takes its length from the list, so a new X row needs no count changed. The table is
    // static, which keeps the span from types() valid for the whole run.
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_ANIMAL_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_ANIMAL_TYPES
