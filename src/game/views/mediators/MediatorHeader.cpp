/*
 * Connects the header bar to the event bus in both directions. Notices about the player, the inbox
 * and rewards are passed to the bar, while its click signals leave as commands. Each shown or
 * hidden screen sets the back button, its target and the free-notes button. The back target is one
 * of two classes, ViewHome or the part view, and back() answers just these two, so a new target
 * given to the bar needs a branch there as well.
 */
#include "views/mediators/MediatorHeader.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderCusto.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventReward.hpp"
#include "controllers/events/EventUI.hpp"
#include "controllers/events/EventUser.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "views/components/IViewPart.hpp"

namespace bramble {

// The base registers first, then the listeners are mapped. Each one looks the view up again when
// its event arrives, so a notice that finds no header is dropped.
void MediatorHeader::onRegister()
{
    ViewMediator::onRegister();
    const auto& bus = eventDispatcher();
    eventMap().mapListener<EventUser>(bus, EventUser::UPDATED, [this](EventUser& event) {
        if (auto header = viewHeader())
            header->updateUser(event);
    });
    eventMap().mapListener<EventInbox>(bus, EventInbox::UPDATED, [this](EventInbox& event) {
        if (auto header = viewHeader())
            header->onInboxUpdated(event);
    });
    eventMap().mapListener<EventReward>(bus, EventReward::PUB_NOTES_REWARDED, [this](EventReward& event) {
        if (auto header = viewHeader())
            header->onPubNotesRewarded(event);
    });
}

void MediatorHeader::onSignal(const std::string& type, const std::any& data)
{
    ViewMediator::onSignal(type, data);
    if (type == ViewHeader::CLICK_BACK) {
        back(data);
    } else if (type == ViewHeader::CLICK_TICKETS) {
        TrackerManager::getInstance().trackInsightsEID(InsightEvents::NAVIGATION_TICKETS);
        requestPopup(EventUI::CMD_BUILD_TICKETS, "ViewTickets");
    } else if (type == ViewHeader::CLICK_CREDITS) {
        TrackerManager::getInstance().trackInsightsEID(InsightEvents::NAVIGATION_CREDITS);
        requestPopup(EventUI::CMD_BUILD_CREDITS, "ViewCredits");
    } else if (type == ViewHeader::CLICK_SETTINGS) {
        requestPopup(EventUI::CMD_BUILD_SETTINGS, "ViewSettings");
    } else if (type == ViewHeader::CLICK_INBOX) {
        TrackerManager::getInstance().trackInsightsEID(InsightEvents::NAVIGATION_INBOX);
        EventInbox request(EventInbox::CMD_GET_INBOX, this, std::nullopt, true);
        dispatch(request);
    } else if (type == ViewHeader::CLICK_FREE_NOTES) {
        EventReward request(EventReward::CMD_LOOK_PUB_NOTES, this);
        dispatch(request);
    }
}

// The payload must hold exactly a ViewClass: the pointer form of any_cast gives null for an empty
// any or another type, where the reference form would throw. Null and "none" targets end here
// without a request.
void MediatorHeader::back(const std::any& data)
{
    const auto* target = std::any_cast<ViewClass>(&data);
    if (!target || target->isNone())
        return;
    if (target->name() == "ViewHome") {
        EventUI request(EventUI::CMD_BUILD_HOME, this, ViewClass("ViewHome"), nullptr, LayersList::SCREEN,
                        TransitionsList::LEFT_TO_RIGHT);
        dispatch(request);
    } else if (*target == IViewPart::viewClass()) {
        // Leaving the part view is a hide, not the build of another screen. Once that hide is
        // reported, onViewHide sets the target to ViewHome, so the next press goes home.
        EventUI request(EventUI::HIDE, this, IViewPart::viewClass());
        dispatch(request);
    }
}

// Common path for tickets, credits and settings: a click on credits gives CMD_BUILD_CREDITS for
// "ViewCredits" on the pop-up layer. The command and the class name must be a matching pair, as
// nothing here checks them.
void MediatorHeader::requestPopup(const char* type, const char* className)
{
    EventUI request(type, this, ViewClass(className), nullptr, LayersList::POPUP, TransitionsList::RIGHT_TO_LEFT);
    dispatch(request);
}

void MediatorHeader::checkInbox()
{
    EventInbox request(EventInbox::CMD_CHECK_INBOX, this, std::nullopt, false);
    dispatch(request);
}

// Each branch changes just what it names, and a class outside the chain leaves the bar as it was.
// ViewRaceResult, for example, hides the back button but does not touch its target.
void MediatorHeader::onViewShow(EventUI& event)
{
    auto header = viewHeader();
    if (!header)
        return;
    const std::string& shown = event.clazz().name();
    const ViewClass home("ViewHome");
    if (shown == "ViewHome") {
        header->hideBack();
        header->changeViewBack(home);
        header->showFreeNotes();
        checkInbox();
    } else if (shown == "ViewGarage") {
        header->showBack();
        header->changeViewBack(home);
        header->showFreeNotes();
    } else if (shown == "ViewCusto") {
        // An animal not adopted yet has to be confirmed: no way back.
        auto record = std::dynamic_pointer_cast<DataBuilderCusto>(event.dataBuilder());
        // A builder of another type makes the cast null. A missing record or animal is treated
        // like an animal not adopted, so the button shows just when adoption is certain.
        if (record && record->animal && record->animal->adopted())
            header->showBack();
        else
            header->hideBack();
        header->changeViewBack(home);
        header->hideFreeNotes();
    } else if (shown == "ViewSponsorsheep") {
        header->showBack();
        header->changeViewBack(home);
        header->hideFreeNotes();
    } else if (shown == "ViewMaps") {
        header->showBack();
        header->changeViewBack(home);
        header->hideFreeNotes();
        checkInbox();
    } else if (shown == "ViewRaceResult") {
        header->hideBack();
        header->hideFreeNotes();
        checkInbox();
    } else if (shown == "ViewRace") {
        // The whole bar goes away during a race, and onViewHide shows it again when ViewRace is
        // hidden.
        header->hideBack();
        header->hideFreeNotes();
        header->hide();
    } else if (event.clazz() == IViewPart::viewClass()) {
        header->showBack();
        header->changeViewBack(IViewPart::viewClass());
        header->showFreeNotes();
    }
}

void MediatorHeader::onViewHide(EventUI& event)
{
    auto header = viewHeader();
    if (!header)
        return;
    if (event.clazz() == IViewPart::viewClass()) {
        header->showBack();
        header->changeViewBack(ViewClass("ViewHome"));
    } else if (event.clazz().name() == "ViewRace") {
        header->show();
    }
}

} // namespace bramble
