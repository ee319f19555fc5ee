/*
 * Sends the race chosen on the map to be launched, and takes the map off the screen layer in two
 * steps: a hide call, then a HIDE event on the HIDDEN signal.
 */
#include "views/mediators/MediatorMaps.hpp"

#include "consts/LayersList.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "vantel/view/BasicView.hpp"

namespace bramble {

void MediatorMaps::onSignal(const std::string& type, const std::any& data)
{
    ViewMediator::onSignal(type, data);
    if (type == BasicView::HIDDEN) {
        EventUI hide(EventUI::HIDE, this, ViewMaps::viewClass(), nullptr, LayersList::SCREEN);
        dispatch(hide);
        return;
    }
    if (type != ViewMaps::LAUNCH_RACE)
        return;
    // A payload of another type and a null race both end here, so CMD_LAUNCH carries a race.
    const auto* race = std::any_cast<std::shared_ptr<VORace>>(&data);
    if (!race || !*race)
        return;
    EventRace request(EventRace::CMD_LAUNCH, this, *race);
    dispatch(request);
}

void MediatorMaps::onViewShow(EventUI& event)
{
    const std::string& shown = event.clazz().name();
    if (shown != "ViewHome" && shown != "ViewRace")
        return;
    if (auto screen = viewMaps())
        screen->hide();
}

} // namespace bramble
