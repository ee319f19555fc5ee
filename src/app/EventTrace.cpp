/*
 * Collects the type texts of the game's events into one list and hooks a single listener to a bus
 * for each of them. The list is built on the first call and shared by later ones. traceBus walks
 * that list, so an event whose type is in none of the tables goes by untraced.
 */
#include "EventTrace.hpp"

#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventFooter.hpp"
#include "controllers/events/EventFriend.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventPack.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventReward.hpp"
#include "controllers/events/EventSettings.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventSponsor.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventUI.hpp"
#include "controllers/events/EventUser.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/mvc/Context.hpp"

#include <limits>
#include <set>
#include <span>

namespace app {

const std::vector<std::string>& busEventTypes()
{
    // Built once, even when threads race for the first call; the reference handed out stays valid
    // until the program ends.
    static const std::vector<std::string> types = [] {
        using bramble::NamedConst;
        const std::span<const NamedConst> tables[] = {
            bramble::EventAnimal::types(),      bramble::EventAnimalItem::types(),
            bramble::EventApplication::types(), bramble::EventCloudSave::types(),
            bramble::EventFTU::types(),         bramble::EventFooter::types(),
            bramble::EventFriend::types(),      bramble::EventInbox::types(),
            bramble::EventPack::types(),        bramble::EventRace::types(),
            bramble::EventReward::types(),      bramble::EventSettings::types(),
            bramble::EventSocial::types(),      bramble::EventSponsor::types(),
            bramble::EventStartUp::types(),     bramble::EventTicket::types(),
            bramble::EventUI::types(),          bramble::EventUser::types(),
        };
        std::set<std::string> seen;
        std::vector<std::string> list;
        auto add = [&](std::string_view type) {
            // The set only decides whether a text is new; the vector keeps the order of first
            // appearance. A text used by two event classes is listed once, under the first.
            if (seen.emplace(type).second)
                list.emplace_back(type);
        };
        for (const auto& table : tables)
            for (const NamedConst& entry : table)
                add(entry.value);
        add(platform::mvc::Context::STARTUP_COMPLETE);
        return list;
    }();
    return types;
}

void traceBus(platform::EventDispatcher& bus, std::function<void(std::string_view type)> print)
{
    // The listener owns the callback from here on, so whatever the callback refers to must live as
    // long as the bus can still call it.
    platform::EventListener listener(
        [print = std::move(print)](platform::Event& event) { print(event.type()); });
    // The greatest int is the priority that puts the trace ahead of other listeners; no other
    // priority can outrank it.
    for (const std::string& type : busEventTypes())
        bus.addEventListener(type, listener, false, std::numeric_limits<int>::max());
}

} // namespace app
