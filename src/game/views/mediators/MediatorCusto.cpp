/*
 * Links the customisation screen to the bus in both directions. Footer clicks open the screen's
 * panels or confirm the preview, and the screen's signals go out as animal events. When home is
 * shown the screen is told to hide, and its later HIDDEN signal is what sends the HIDE event for
 * the screen layer.
 */
#include "views/mediators/MediatorCusto.hpp"

#include "consts/ActionsFooter.hpp"
#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderHome.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventFooter.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/view/BasicView.hpp"

#include <array>

namespace bramble {

void MediatorCusto::onRegister()
{
    ViewMediator::onRegister();
    eventMap().mapListener<EventFooter>(eventDispatcher(), EventFooter::CLICK,
                                        [this](EventFooter& event) { onFooterClick(event); });
}

void MediatorCusto::onSignal(const std::string& type, const std::any& data)
{
    ViewMediator::onSignal(type, data);
    if (type == BasicView::HIDDEN) {
        EventUI hide(EventUI::HIDE, this, ViewCusto::viewClass(), nullptr, LayersList::SCREEN);
        dispatch(hide);
        return;
    }
    // Pairs each signal with the event type it goes out as; the three share one payload, the
    // animal, and so one path below.
    static constexpr std::array<std::pair<const char*, const char*>, 3> notices{{
        {ViewCusto::PREVIEW_ANIMAL, EventAnimal::PREVIEW_UPDATED},
        {ViewCusto::UPDATE_ANIMAL_NAME, EventAnimal::NAME_ANIMAL_UPDATED},
        {ViewCusto::UPDATE_ANIMAL, EventAnimal::CMD_UPDATE},
    }};
    const auto* animal = std::any_cast<std::shared_ptr<VOAnimal>>(&data);
    for (const auto& [signal, notice] : notices) {
        if (type != signal)
            continue;
        // A matched signal without an animal ends here, so the events below carry a non-null one.
        if (!animal || !*animal)
            return;
        EventAnimal event(notice, this, *animal);
        dispatch(event);
        return;
    }
}

void MediatorCusto::onFooterClick(EventFooter& event)
{
    const platform::Value& action = event.dataValue();
    auto screen = viewCusto();
    // asString is reached just for a string value; a click with other data, or without a screen,
    // does nothing.
    if (!action.isString() || !screen)
        return;
    const std::string& id = action.asString();
    if (id == ActionsFooter::PERSO_NAME) {
        screen->showPersoName();
    } else if (id == ActionsFooter::PERSO_COLOR) {
        screen->showColorPannel();
    } else if (id == ActionsFooter::PERSO_SIZE) {
        screen->showSizePannel();
    } else if (id == ActionsFooter::PERSO_VALID) {
        // Called before the preview is read, so that whatever the screen does on validation comes
        // ahead of the confirmation.
        screen->onValid();
        if (!screen->previewAnimal()) {
            Log::w("Warning : MediatorCusto -> no preview to confirm", this);
            return;
        }
        EventAnimal confirm(EventAnimal::CMD_CONFIRM_CUSTO, this, screen->previewAnimal());
        dispatch(confirm);
    }
}

void MediatorCusto::onViewShow(EventUI& event)
{
    if (event.clazz().name() != "ViewHome")
        return;
    auto screen = viewCusto();
    if (!screen)
        return;
    screen->hide();
    // The home record holds the stored animal, whatever was confirmed since the screen opened.
    auto home = std::dynamic_pointer_cast<DataBuilderHome>(event.dataBuilder());
    // The cast gives null for an absent builder or one of another type. In that case, or when the
    // record has no animal, the screen's own animal is used; with neither, no preview goes out.
    std::shared_ptr<VOAnimal> stored = home && home->animal ? home->animal : screen->animal();
    if (!stored)
        return;
    EventAnimal preview(EventAnimal::PREVIEW_UPDATED, this, stored);
    dispatch(preview);
}

} // namespace bramble
