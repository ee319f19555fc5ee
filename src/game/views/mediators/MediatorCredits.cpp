/*
 * Dispatches CMD_BUY with the pack that came with the BUY signal.
 */
#include "views/mediators/MediatorCredits.hpp"

#include "controllers/events/EventPack.hpp"

namespace bramble {

void MediatorCredits::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    if (type != ViewCredits::BUY)
        return;
    const auto* pack = std::any_cast<std::shared_ptr<VOPack>>(&data);
    // Data of another type or an empty pack requests nothing.
    if (!pack || !*pack)
        return;
    EventPack buy(EventPack::CMD_BUY, this, *pack);
    dispatch(buy);
}

} // namespace bramble
