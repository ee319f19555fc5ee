/*
 * Feeds user, animal and item notices to the garage screen and turns the screen's signals into
 * item requests. Footer clicks pick the group of items to show, with the part view shown
 * alongside; hiding that view closes the boxes. Leaving takes two steps: showing one of the listed
 * screens calls hide(), and the HIDDEN signal then sends the HIDE event.
 */
#include "views/mediators/MediatorGarage.hpp"

#include "consts/ActionsFooter.hpp"
#include "consts/LayersList.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventFooter.hpp"
#include "controllers/events/EventUI.hpp"
#include "controllers/events/EventUser.hpp"
#include "vantel/view/BasicView.hpp"
#include "views/components/IViewPart.hpp"

#include <array>

namespace bramble {

void MediatorGarage::onRegister()
{
    ViewMediator::onRegister();
    const auto& bus = eventDispatcher();
    eventMap().mapListener<EventUser>(bus, EventUser::UPDATED, [this](EventUser& event) {
        if (auto screen = viewGarage())
            screen->onUserUpdated(event);
    });
    eventMap().mapListener<EventAnimal>(bus, EventAnimal::UPDATED, [this](EventAnimal& event) {
        if (auto screen = viewGarage())
            screen->onAnimalUpdated(event);
    });
    using Notice = void (ViewGarage::*)(EventAnimalItem&);
    // Member pointers let one loop map the four item notices, which differ just in event type and
    // in the method called.
    const std::array<std::pair<const char*, Notice>, 4> notices{{
        {EventAnimalItem::EQUIPPED, &ViewGarage::onAnimalItemEquipped},
        {EventAnimalItem::UNEQUIPPED, &ViewGarage::onAnimalItemUnequipped},
        {EventAnimalItem::UPDATED, &ViewGarage::onAnimalItemUpdated},
        {EventAnimalItem::DELIVERED, &ViewGarage::onAnimalItemDelivered},
    }};
    for (const auto& row : notices) {
        // Copied out and captured by value, because the table is local to onRegister and gone when
        // a notice arrives.
        const Notice notice = row.second;
        eventMap().mapListener<EventAnimalItem>(bus, row.first, [this, notice](EventAnimalItem& event) {
            if (auto screen = viewGarage())
                ((*screen).*notice)(event);
        });
    }
    eventMap().mapListener<EventFooter>(bus, EventFooter::CLICK,
                                        [this](EventFooter& event) { onFooterClick(event); });
}

void MediatorGarage::onSignal(const std::string& type, const std::any& data)
{
    ViewMediator::onSignal(type, data);
    if (type == BasicView::HIDDEN) {
        EventUI hide(EventUI::HIDE, this, ViewGarage::viewClass(), nullptr, LayersList::SCREEN);
        dispatch(hide);
        return;
    }
    if (type == ViewGarage::BUY_ITEM) {
        // Purchases carry a whole event rather than a bare item, since the money type is needed
        // too. A new event is built from its item and money type, with this mediator as the
        // sender.
        if (const auto* buy = std::any_cast<std::shared_ptr<EventAnimalItem>>(&data); buy && *buy) {
            EventAnimalItem request(EventAnimalItem::CMD_BUY, this, (*buy)->animalItem(), (*buy)->moneyType());
            dispatch(request);
        }
        // Returns even when the data was unusable, so a purchase never reaches the item requests
        // below.
        return;
    }
    // Null marks a signal that is no item request; EQUIP_ITEM, for instance, becomes CMD_EQUIP.
    const char* request = type == ViewGarage::DELIVERY_ITEM  ? EventAnimalItem::CMD_DELIVERY
                          : type == ViewGarage::EQUIP_ITEM   ? EventAnimalItem::CMD_EQUIP
                          : type == ViewGarage::UNEQUIP_ITEM ? EventAnimalItem::CMD_UNEQUIP
                                                             : nullptr;
    const auto* item = std::any_cast<std::shared_ptr<VOAnimalItem>>(&data);
    // Nothing is sent unless the signal is known and its data holds a non-null item.
    if (!request || !item || !*item)
        return;
    EventAnimalItem event(request, this, *item);
    dispatch(event);
}

void MediatorGarage::onFooterClick(EventFooter& event)
{
    const platform::Value& action = event.dataValue();
    if (!action.isString())
        return;
    // Maps each footer action to the group name the screen expects; GARAGE_HEAD, for example,
    // shows "head". Other actions fall through the loop without effect.
    static constexpr std::array<std::pair<const char*, const char*>, 4> groups{{
        {ActionsFooter::GARAGE_HEAD, "head"},
        {ActionsFooter::GARAGE_FOOT, "foot"},
        {ActionsFooter::GARAGE_BODY, "body"},
        {ActionsFooter::GARAGE_BACK, "back"},
    }};
    for (const auto& [footer, group] : groups) {
        if (action.asString() != footer)
            continue;
        // The part view is announced before the group is shown. Its class is not in onViewShow's
        // leaving list, so this event does not make the garage hide itself.
        EventUI show(EventUI::SHOW, this, IViewPart::viewClass());
        dispatch(show);
        if (auto screen = viewGarage())
            screen->showGroupItem(group);
        return;
    }
}

void MediatorGarage::onViewShow(EventUI& event)
{
    // Showing any other class, the part view included, leaves the garage in place.
    static constexpr std::array<const char*, 3> leaving{"ViewHome", "ViewCusto", "ViewMaps"};
    for (const char* name : leaving) {
        if (event.clazz().name() != name)
            continue;
        if (auto screen = viewGarage())
            screen->hide();
        return;
    }
}

void MediatorGarage::onViewHide(EventUI& event)
{
    ViewMediator::onViewHide(event);
    // Reacts to the part view alone; the hiding of other views gets just the base handling.
    if (event.clazz().name() != IViewPart::viewClass().name())
        return;
    if (auto screen = viewGarage())
        screen->hideBoxes();
}

} // namespace bramble
