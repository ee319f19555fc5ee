/*
 * Links the tickets pop-up to the bus: user updates go into the view, and its three signals go out
 * as requests. Buying and asking are dispatched at once, while closing schedules a later request
 * that must outlive this object.
 */
#include "views/mediators/MediatorTickets.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventUI.hpp"
#include "controllers/events/EventUser.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "platform/display/DelayedCall.hpp"

namespace bramble {

void MediatorTickets::onRegister()
{
    PopupMediator::onRegister();
    // The listener sits in the event map that ViewMediator::onRemove clears, so the captured this
    // is not called after removal.
    eventMap().mapListener<EventUser>(eventDispatcher(), EventUser::UPDATED, [this](EventUser& event) {
        if (auto popup = viewTickets())
            popup->updateUser(event);
    });
}

void MediatorTickets::onSignal(const std::string& type, const std::any& data)
{
    // The base goes first, so the removal of the closed pop-up is requested before the next pop-up
    // is scheduled.
    PopupMediator::onSignal(type, data);
    if (type == ViewTickets::BUY_TICKETS) {
        EventTicket buy(EventTicket::CMD_BUY, this);
        dispatch(buy);
    } else if (type == ViewTickets::ASK_TICKETS) {
        EventUI ask(EventUI::CMD_BUILD_ASK_TICKETS, this, ViewClass("ViewAskTickets"), nullptr, LayersList::POPUP,
                    TransitionsList::RIGHT_TO_LEFT);
        dispatch(ask);
    } else if (type == ViewTickets::CLICK_CLOSE) {
        // The call belongs to the scheduler: the pop-up and this mediator are gone when it fires,
        // so it holds only the bus and names no sender.
        std::weak_ptr<platform::EventDispatcher> bus = eventDispatcher();
        addDelayVantel(std::make_shared<platform::display::DelayedCall>(
            [bus] {
                // If the bus has gone before the delay of 0.32 ends, the lock fails and no pop-up
                // is requested.
                if (auto live = bus.lock()) {
                    EventUI pub(EventUI::CMD_BUILD_TICKETS_PUB, nullptr, ViewClass("ViewTicketsPub"), nullptr,
                                LayersList::POPUP, TransitionsList::RIGHT_TO_LEFT);
                    live->dispatchEvent(pub);
                }
            },
            PUB_DELAY));
    }
}

} // namespace bramble
