/*
 * Joins the home screen to the event bus: animal notices go in, and the screen's signals and the
 * footer's clicks come out as requests. Signals with a path of their own are handled first in
 * onSignal, and the rest go through a choice of animal commands. The adoption signal and the
 * footer's table both end in requestScreen. Leaving takes two steps: onViewShow tells the screen
 * to hide, and the HIDDEN signal is what sends the HIDE event.
 */
#include "views/mediators/MediatorHome.hpp"

#include "consts/ActionsFooter.hpp"
#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventFooter.hpp"
#include "controllers/events/EventUI.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "vantel/view/BasicView.hpp"

#include <array>

namespace bramble {

void MediatorHome::onRegister()
{
    ViewMediator::onRegister();
    const auto& bus = eventDispatcher();
    eventMap().mapListener<EventAnimal>(bus, EventAnimal::SELECTED, [this](EventAnimal& event) {
        if (auto screen = viewHome())
            screen->onAnimalSelected(event);
    });
    eventMap().mapListener<EventAnimal>(bus, EventAnimal::UPDATED, [this](EventAnimal& event) {
        if (auto screen = viewHome())
            screen->onAnimalUpdated(event);
    });
    eventMap().mapListener<EventAnimal>(bus, EventAnimal::DELIVERED, [this](EventAnimal& event) {
        if (auto screen = viewHome())
            screen->onAnimalDelivered(event);
    });
    eventMap().mapListener<EventFooter>(bus, EventFooter::CLICK,
                                        [this](EventFooter& event) { onFooterClick(event); });
}

void MediatorHome::onSignal(const std::string& type, const std::any& data)
{
    ViewMediator::onSignal(type, data);
    if (type == BasicView::HIDDEN) {
        EventUI hide(EventUI::HIDE, this, ViewHome::viewClass(), nullptr, LayersList::SCREEN);
        dispatch(hide);
        return;
    }
    if (type == ViewHome::BUY_ANIMAL) {
        // Both the cast and the shared pointer inside the payload can be null, and either one
        // drops the purchase. The signal's own event is not sent on: a new CMD_BUY takes its
        // animal and money type.
        if (const auto* buy = std::any_cast<std::shared_ptr<EventAnimal>>(&data); buy && *buy) {
            EventAnimal request(EventAnimal::CMD_BUY, this, (*buy)->animal(), (*buy)->moneyType());
            dispatch(request);
        }
        return;
    }
    if (type == ViewHome::ADOPT_ANIMAL) {
        requestScreen(EventUI::CMD_BUILD_CUSTO, "ViewCusto");
        return;
    }
    // The three commands below do not insist on an animal: with no payload, or one of another
    // type, record stays null and the request still goes out.
    const auto* animal = std::any_cast<std::shared_ptr<VOAnimal>>(&data);
    const std::shared_ptr<VOAnimal> record = animal ? *animal : nullptr;
    // PREV_ANIMAL gives CMD_PREV, for instance. A signal not named here gives null and sends
    // nothing.
    const char* request = type == ViewHome::NEXT_ANIMAL       ? EventAnimal::CMD_NEXT
                          : type == ViewHome::PREV_ANIMAL     ? EventAnimal::CMD_PREV
                          : type == ViewHome::DELIVERY_ANIMAL ? EventAnimal::CMD_DELIVERY
                                                              : nullptr;
    if (!request)
        return;
    EventAnimal event(request, this, record);
    dispatch(event);
}

// The action is the event's text value, and a value of another kind is ignored. An action outside
// the table does nothing here, such as the replay that MediatorRaceResult picks from the same
// CLICK event.
void MediatorHome::onFooterClick(EventFooter& event)
{
    const platform::Value& action = event.dataValue();
    if (!action.isString())
        return;
    struct Row {
        const char* action;
        int insight;
        const char* request;
        const char* className;
    };
    // One row ties an action to its tracking id, build command and view class. A new destination
    // needs a row, a larger array size and, if home must give way to it, its name in onViewShow.
    static constexpr std::array<Row, 3> rows{{
        {ActionsFooter::GARAGE, InsightEvents::NAVIGATION_GARAGE, EventUI::CMD_BUILD_GARAGE, "ViewGarage"},
        {ActionsFooter::SPONSORS, InsightEvents::NAVIGATION_SPONSORS, EventUI::CMD_BUILD_SPONSORSHEEP,
         "ViewSponsorsheep"},
        {ActionsFooter::PERSO, InsightEvents::NAVIGATION_PERSO, EventUI::CMD_BUILD_CUSTO, "ViewCusto"},
    }};
    for (const Row& row : rows) {
        if (action.asString() != row.action)
            continue;
        TrackerManager::getInstance().trackInsightsEID(row.insight);
        requestScreen(row.request, row.className);
        return;
    }
}

void MediatorHome::requestScreen(const std::string& type, const std::string& className)
{
    EventUI request(type, this, ViewClass(className), nullptr, LayersList::SCREEN,
                    TransitionsList::RIGHT_TO_LEFT);
    dispatch(request);
}

// Home hides for the listed classes alone. A pop-up such as ViewSettings, or ViewRaceResult,
// matches no name and leaves it as it is.
void MediatorHome::onViewShow(EventUI& event)
{
    static constexpr std::array<const char*, 5> leaving{"ViewGarage", "ViewCusto", "ViewSponsorsheep",
                                                        "ViewMaps", "ViewRace"};
    for (const char* name : leaving) {
        if (event.clazz().name() != name)
            continue;
        if (auto screen = viewHome())
            screen->hide();
        return;
    }
}

} // namespace bramble
