/*
 * Connects the footer to the bus: button clicks go out as events, while animal and screen changes
 * come in. Each screen shown may update _lastScreen, which later decides where the race button
 * leads. That record is kept here and does not depend on the footer view being present.
 */
#include "views/mediators/MediatorFooter.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventFooter.hpp"
#include "controllers/events/EventUI.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"

#include <array>

namespace bramble {

void MediatorFooter::onRegister()
{
    ViewMediator::onRegister();
    const auto& bus = eventDispatcher();
    eventMap().mapListener<EventAnimal>(bus, EventAnimal::SELECTED, [this](EventAnimal& event) {
        if (auto footer = viewFooter())
            footer->onAnimalSelected(event);
    });
    eventMap().mapListener<EventAnimal>(bus, EventAnimal::UPDATED, [this](EventAnimal& event) {
        if (auto footer = viewFooter())
            footer->onAnimalUpdated(event);
    });
}

void MediatorFooter::onSignal(const std::string& type, const std::any& data)
{
    ViewMediator::onSignal(type, data);
    if (type == ViewFooter::CLICK_BTN) {
        const auto* action = std::any_cast<std::string>(&data);
        // A click whose data is not a std::string is dropped.
        if (!action)
            return;
        EventFooter click(EventFooter::CLICK, this, platform::Value(*action));
        dispatch(click);
        return;
    }
    if (type != ViewFooter::CLICK_RACE)
        return;
    // With "ViewRaceResult" as the last main screen the button requests home; with "ViewGarage",
    // or before any main screen, it tracks the navigation and requests the map.
    if (_lastScreen == "ViewRaceResult") {
        requestScreen(EventUI::CMD_BUILD_HOME, "ViewHome");
        return;
    }
    TrackerManager::getInstance().trackInsightsEID(InsightEvents::NAVIGATION_RACES);
    requestScreen(EventUI::CMD_BUILD_MAPS, "ViewMaps");
}

void MediatorFooter::requestScreen(const char* type, const char* className)
{
    EventUI request(type, this, ViewClass(className), nullptr, LayersList::SCREEN, TransitionsList::RIGHT_TO_LEFT);
    dispatch(request);
}

void MediatorFooter::onViewShow(EventUI& event)
{
    // Classes outside this list leave _lastScreen alone: after "ViewGarage" and then "ViewMaps" it
    // still reads "ViewGarage".
    static constexpr std::array<const char*, 5> mainScreens{"ViewHome", "ViewGarage", "ViewCusto",
                                                            "ViewSponsorsheep", "ViewRaceResult"};
    const std::string& shown = event.clazz().name();
    for (const char* name : mainScreens)
        if (shown == name)
            _lastScreen = shown;
    if (auto footer = viewFooter())
        footer->onViewShow(event);
    // Sent after the footer has handled the new screen, so answers to it find the footer already
    // switched. It goes out for every class shown, main screen or not.
    EventFooter update(EventFooter::ASK_FOR_UPDATE, this);
    dispatch(update);
}

void MediatorFooter::onViewHide(EventUI& event)
{
    if (auto footer = viewFooter())
        footer->onViewHide(event);
}

} // namespace bramble
