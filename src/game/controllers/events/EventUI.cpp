/*
 * Builds a screen event by giving the data builder to EventBasic as the data and keeping the
 * class, layer and transition in members, and copies it whole.
 */
#include "controllers/events/EventUI.hpp"

namespace bramble {

EventUI::EventUI(std::string type, ObjectRef sender, ViewClass clazz,
                 std::shared_ptr<IDataBuilder> dataBuilder, std::string layer, std::string transition,
                 bool bubbles, bool cancelable)
    : EventBasic(std::move(type), sender, std::move(dataBuilder), bubbles, cancelable),
      _clazz(std::move(clazz)), _layer(std::move(layer)), _transition(std::move(transition))
{
}

std::shared_ptr<platform::Event> EventUI::clone() const
{
    // The copy has its own layer and transition strings but shares the data builder object with
    // the source.
    return std::make_shared<EventUI>(*this);
}

} // namespace bramble
