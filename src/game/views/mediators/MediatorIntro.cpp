/*
 * Starts the main views when the intro signals PLAY.
 */
#include "views/mediators/MediatorIntro.hpp"

#include "controllers/events/EventApplication.hpp"
#include "platform/core/Value.hpp"

namespace bramble {

void MediatorIntro::onSignal(const std::string& type, const std::any& data)
{
    ViewMediator::onSignal(type, data);
    if (type != ViewIntro::PLAY)
        return;
    // With no payload, or a value that is not a boolean, connect is false and the views start all
    // the same.
    const auto* value = std::any_cast<platform::Value>(&data);
    const bool connect = value && value->isBool() && value->asBool();
    EventApplication request(EventApplication::CMD_START_VIEWS, this, connect);
    dispatch(request);
}

} // namespace bramble
