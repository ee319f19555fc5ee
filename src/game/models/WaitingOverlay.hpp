#pragma once

#include "consts/LayersList.hpp"
#include "controllers/events/EventUI.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/mvc/Actor.hpp"

namespace bramble {

// The blocking overlay that the store, cloud and social models put up while they wait.
class WaitingOverlay {
public:
    WaitingOverlay() = delete;

    static ViewClass viewClass() { return ViewClass("ViewWaiting"); }

    static void show(platform::mvc::Actor& sender)
    {
        EventUI request(EventUI::CMD_BUILD_WAITING, &sender, viewClass(), nullptr, LayersList::HIGH);
        sender.dispatch(request);
    }

    static void hide(platform::mvc::Actor& sender)
    {
        EventUI notice(EventUI::HIDE, &sender, viewClass(), nullptr, LayersList::HIGH);
        sender.dispatch(notice);
    }
};

} // namespace bramble
