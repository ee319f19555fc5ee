/*
 * Builds an event whose data is one pack record.
 */
#include "controllers/events/EventPack.hpp"

namespace bramble {

EventPack::EventPack(std::string type, ObjectRef sender, std::shared_ptr<VOPack> pack, bool bubbles,
                     bool cancelable)
    : EventBasic(std::move(type), sender, std::move(pack), bubbles, cancelable)
{
}

std::shared_ptr<platform::Event> EventPack::clone() const
{
    // The clone is a separate event over the same VOPack, so edits to the pack show in both.
    return std::make_shared<EventPack>(*this);
}

} // namespace bramble
