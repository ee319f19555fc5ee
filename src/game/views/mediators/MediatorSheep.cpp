/*
 * Keeps the animal layer in step with the current screen and with the animal notices. A shown
 * screen is looked up in a table of modes, and the layer changes to the mode found. The race is
 * the exception, as it hides the layer. The layer's HIDDEN signal then asks for its removal from
 * the SHEEP layer.
 */
#include "views/mediators/MediatorSheep.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "consts/ViewSheepModesList.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventUI.hpp"
#include "vantel/view/BasicView.hpp"

namespace bramble {

namespace {

constexpr const char* kRace = "ViewRace";

} // namespace

// ViewGarage gives ONE, for example, and ViewRaceResult gives PODIUM. An unknown name, such as a
// pop-up's, gives nullopt, which differs from the mode NONE: nullopt leaves the layer alone, while
// NONE is a mode to change to.
std::optional<std::string> MediatorSheep::modeFor(const std::string& screen)
{
    struct Row {
        const char* screen;
        const char* mode;
    };
    static constexpr Row kModes[] = {
        {"ViewHome", ViewSheepModesList::ALL},  {"ViewGarage", ViewSheepModesList::ONE},
        {"ViewCusto", ViewSheepModesList::ONE}, {"ViewSponsorsheep", ViewSheepModesList::NONE},
        {"ViewMaps", ViewSheepModesList::NONE}, {"ViewRaceResult", ViewSheepModesList::PODIUM},
    };
    for (const Row& row : kModes)
        if (screen == row.screen)
            return std::string(row.mode);
    return std::nullopt;
}

void MediatorSheep::onRegister()
{
    ViewMediator::onRegister();
    const auto& bus = eventDispatcher();
    eventMap().mapListener<EventAnimal>(bus, EventAnimal::SELECTED, [this](EventAnimal& event) {
        if (auto layer = viewSheep())
            layer->onAnimalSelected(event);
    });
    // Previews share the handler of real updates, so onAnimalUpdated is called for both event
    // types.
    for (const char* type : {EventAnimal::UPDATED, EventAnimal::PREVIEW_UPDATED})
        eventMap().mapListener<EventAnimal>(bus, type, [this](EventAnimal& event) {
            if (auto layer = viewSheep())
                layer->onAnimalUpdated(event);
        });
    eventMap().mapListener<EventAnimal>(bus, EventAnimal::DELIVERED, [this](EventAnimal& event) {
        if (auto layer = viewSheep())
            layer->onAnimalDelivered(event);
    });
}

void MediatorSheep::onSignal(const std::string& type, const std::any& data)
{
    ViewMediator::onSignal(type, data);
    if (type != BasicView::HIDDEN)
        return;
    EventUI hide(EventUI::HIDE, this, ViewSheep::viewClass(), nullptr, LayersList::SHEEP);
    dispatch(hide);
}

void MediatorSheep::onViewShow(EventUI& event)
{
    // The start-up's home and the race result come without a transition: the layer's own first
    // mode stands for them.
    if (event.transition() == TransitionsList::NONE)
        return;
    auto layer = viewSheep();
    if (!layer)
        return;
    const std::string& screen = event.clazz().name();
    // ViewRace has no row in the table, so without this test modeFor would give nullopt and the
    // layer would stay during the race.
    if (screen == kRace) {
        layer->hide();
        return;
    }
    if (const auto mode = modeFor(screen))
        layer->changeScreen(*mode);
}

} // namespace bramble
