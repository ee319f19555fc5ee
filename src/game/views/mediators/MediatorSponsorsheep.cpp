/*
 * Connects the sponsors screen to the bus in both directions. Signals from the screen come in
 * through onSignal and leave as EventUI requests, while unlock notices, shows and updates from the
 * bus are passed to the screen. The screen leaves in two steps: a show of home calls its hide, and
 * its HIDDEN signal then sends the HIDE request that lets StageMediator remove it.
 */
#include "views/mediators/MediatorSponsorsheep.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderUnlockSponsor.hpp"
#include "controllers/events/EventSponsor.hpp"
#include "controllers/events/EventUI.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "vantel/view/BasicView.hpp"

namespace bramble {

void MediatorSponsorsheep::onRegister()
{
    ViewMediator::onRegister();
    eventMap().mapListener<EventSponsor>(eventDispatcher(), EventSponsor::UNLOCKED, [this](EventSponsor& event) {
        if (auto screen = viewSponsorsheep())
            screen->onSponsorUnlocked(event);
    });
}

void MediatorSponsorsheep::onSignal(const std::string& type, const std::any& data)
{
    ViewMediator::onSignal(type, data);
    if (type == BasicView::HIDDEN) {
        // The SCREEN layer makes StageMediator search its full screens, not its pop-ups.
        EventUI hide(EventUI::HIDE, this, ViewSponsorsheep::viewClass(), nullptr, LayersList::SCREEN);
        dispatch(hide);
        return;
    }
    if (type != ViewSponsorsheep::UNLOCK_SPONSOR)
        return;
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing, so a signal without a sponsor ends here quietly.
    const auto* sponsor = std::any_cast<std::shared_ptr<VOSponsor>>(&data);
    if (!sponsor || !*sponsor)
        return;
    auto record = std::make_shared<DataBuilderUnlockSponsor>();
    record->sponsor = *sponsor;
    TrackerManager::getInstance().trackInsightsEID(InsightEvents::TRY_ACTIVE_SPONSOR + (*sponsor)->trackId());
    EventUI request(EventUI::CMD_BUILD_UNLOCK_SPONSOR, this, ViewClass("ViewUnlockSponsor"), record,
                    LayersList::POPUP, TransitionsList::RIGHT_TO_LEFT);
    dispatch(request);
}

void MediatorSponsorsheep::onViewShow(EventUI& event)
{
    ViewMediator::onViewShow(event);
    if (event.clazz().name() != "ViewHome")
        return;
    if (auto screen = viewSponsorsheep())
        screen->hide();
}

void MediatorSponsorsheep::onViewUpdate(EventUI& event)
{
    ViewMediator::onViewUpdate(event);
    // Updates arrive for whichever screen they name, so those of other classes must be dropped.
    if (event.clazz().name() != ViewSponsorsheep::NAME)
        return;
    if (auto screen = viewSponsorsheep())
        screen->update(event.dataBuilder());
}

} // namespace bramble
