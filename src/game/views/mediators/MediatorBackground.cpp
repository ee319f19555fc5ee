/*
 * Looks up each shown view class in a fixed table and has the background draw the matching
 * scenery. The same show and hide events switch a listener for animal names on and off, so that
 * name changes reach the background while the customisation screen is up. _names holds that
 * listener and doubles as the flag that it is mapped.
 */
#include "views/mediators/MediatorBackground.hpp"

#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/vos/VOAnimal.hpp"

namespace bramble {

namespace {

constexpr const char* kCusto = "ViewCusto";

} // namespace

std::optional<MediatorBackground::Scenery> MediatorBackground::sceneryFor(const std::string& viewClass)
{
    struct Row {
        const char* view;
        const char* screen;
        bool passesRecord;
        bool showGround;
    };
    // "ViewCusto", for instance, gives "custoScreen" with the record and the ground; "ViewMaps"
    // gives "mapsScreen" with neither.
    static constexpr Row kRows[] = {
        {"ViewHome", "homeScreen", false, true},
        {"ViewGarage", "garageScreen", false, true},
        {kCusto, "custoScreen", true, true},
        {"ViewSponsorsheep", "sponsorsheepScreen", false, true},
        {"ViewRaceResult", "raceResultScreen", true, true},
        {"ViewMaps", "mapsScreen", false, false},
        {"ViewRace", "raceScreen", false, false},
    };
    for (const Row& row : kRows)
        if (viewClass == row.view)
            return Scenery{row.screen, row.passesRecord, row.showGround};
    // No row matched: onViewShow then leaves the current scenery as it is.
    return std::nullopt;
}

void MediatorBackground::onViewShow(EventUI& event)
{
    ViewMediator::onViewShow(event);
    const auto scenery = sceneryFor(event.clazz().name());
    auto view = viewBackground();
    if (!scenery || !view)
        return;
    // The event's data builder is handed on just for rows with passesRecord; the others draw with
    // null.
    view->drawScreen(scenery->screen, event.transition(), scenery->passesRecord ? event.dataBuilder() : nullptr,
                     scenery->showGround);
    if (!scenery->showGround)
        view->hideGround();
    if (event.clazz().name() == kCusto)
        listenNames();
}

void MediatorBackground::onViewHide(EventUI& event)
{
    ViewMediator::onViewHide(event);
    if (event.clazz().name() == kCusto)
        stopNames();
}

void MediatorBackground::onRemove()
{
    // Covers removal while the customisation screen is still up, when no hide event has stopped
    // the names.
    stopNames();
    ViewMediator::onRemove();
}

void MediatorBackground::listenNames()
{
    // A second show without a hide between them would otherwise map a second listener and lose the
    // handle of the first.
    if (_names)
        return;
    _names = eventMap().mapListener<EventAnimal>(eventDispatcher(), EventAnimal::NAME_ANIMAL_UPDATED,
                                                 [this](EventAnimal& event) {
                                                     auto view = viewBackground();
                                                     if (view && event.animal())
                                                         view->updateAnimalName(event.animal()->name());
                                                 });
}

void MediatorBackground::stopNames()
{
    if (!_names)
        return;
    // Unmapping needs the stored listener, so the reset comes after it; the empty optional then
    // lets listenNames map again.
    eventMap().unmapListener(eventDispatcher(), EventAnimal::NAME_ANIMAL_UPDATED, *_names);
    _names.reset();
}

} // namespace bramble
