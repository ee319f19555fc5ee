/*
 * Sends a finished race to be settled and gives way to the result screen. Showing ViewRaceResult
 * hides the race view, and its HIDDEN signal becomes the HIDE event.
 */
#include "views/mediators/MediatorRace.hpp"

#include "consts/LayersList.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventUI.hpp"
#include "vantel/view/BasicView.hpp"

namespace bramble {

void MediatorRace::onSignal(const std::string& type, const std::any& data)
{
    ViewMediator::onSignal(type, data);
    if (type == BasicView::HIDDEN) {
        EventUI hide(EventUI::HIDE, this, ViewRace::viewClass(), nullptr, LayersList::SCREEN);
        dispatch(hide);
        return;
    }
    if (type != ViewRace::FINISH)
        return;
    // The race and its result travel together in one Finished value, and without that type of
    // payload no CMD_FINISH is sent.
    const auto* finished = std::any_cast<ViewRace::Finished>(&data);
    if (!finished)
        return;
    EventRace request(EventRace::CMD_FINISH, this, finished->race, finished->raceResult);
    dispatch(request);
}

void MediatorRace::onViewShow(EventUI& event)
{
    if (event.clazz().name() != "ViewRaceResult")
        return;
    if (auto screen = viewRace())
        screen->hide();
}

} // namespace bramble
