/*
 * Relays tutorial notices and screen changes to the overlay, and sends the overlay's signals back
 * as tutorial requests. The view is fetched anew for each event and skipped when there is none, so
 * no listener holds on to it.
 */
#include "views/mediators/MediatorFTU.hpp"

#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/vos/ftu/VOFTU.hpp"

#include <array>
#include <utility>

namespace bramble {

void MediatorFTU::onRegister()
{
    ViewMediator::onRegister();
    const auto& bus = eventDispatcher();
    eventMap().mapListener<EventFTU>(bus, EventFTU::UPDATED, [this](EventFTU& event) {
        if (auto screen = viewFTU())
            screen->onFTUUpdated(event);
    });
    eventMap().mapListener<EventFTU>(bus, EventFTU::FOCUSED, [this](EventFTU& event) {
        if (auto screen = viewFTU())
            screen->onFTUFocused(event);
    });
}

void MediatorFTU::onSignal(const std::string& type, const std::any& data)
{
    ViewMediator::onSignal(type, data);
    // Signal on the left, request on the right; a signal not listed here gets the base handling
    // alone.
    static constexpr std::array<std::pair<const char*, const char*>, 4> requests{{
        {ViewFTU::FOCUS, EventFTU::CMD_FOCUS},
        {ViewFTU::FAKE_RACE, EventFTU::CMD_FAKE_RACE},
        {ViewFTU::REDIRECT, EventFTU::CMD_REDIRECT},
        {ViewFTU::SAVE, EventFTU::CMD_SAVE},
    }};
    for (const auto& [signal, request] : requests) {
        if (type != signal)
            continue;
        const auto* chapter = std::any_cast<std::shared_ptr<VOFTU>>(&data);
        // The request goes out even without a chapter: data of another type gives a null one, so
        // receivers have to allow for that.
        EventFTU event(request, this, chapter ? *chapter : nullptr);
        dispatch(event);
        return;
    }
}

void MediatorFTU::onViewShow(EventUI& event)
{
    if (auto screen = viewFTU())
        screen->onViewShow(event);
}

void MediatorFTU::onViewHide(EventUI& event)
{
    if (auto screen = viewFTU())
        screen->onViewHide(event);
}

} // namespace bramble
