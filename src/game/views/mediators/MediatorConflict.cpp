#include "views/mediators/MediatorConflict.hpp"

#include "controllers/events/EventCloudSave.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "platform/display/DelayedCall.hpp"

namespace bramble {

void MediatorConflict::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    const char* request = nullptr;
    if (type == ViewConflict::LOCAL)
        request = EventCloudSave::CMD_RESOLVE_CONFLICT_LOCAL;
    else if (type == ViewConflict::REMOTE)
        request = EventCloudSave::CMD_RESOLVE_CONFLICT_REMOTE;
    if (!request)
        return;
    // The pop-up and this mediator are gone by then: the call holds only the bus, and names no
    // sender that could have been freed.
    std::weak_ptr<platform::EventDispatcher> bus = eventDispatcher();
    addDelayVantel(std::make_shared<platform::display::DelayedCall>(
        [bus, request] {
            if (auto live = bus.lock()) {
                EventCloudSave resolve(request, nullptr);
                live->dispatchEvent(resolve);
            }
        },
        REQUEST_DELAY));
}

} // namespace bramble
