/*
 * Turns the two callbacks into a connect record and dispatches it from the calling command as a
 * pop-up request. The answer comes back through the callbacks alone.
 */
#include "controllers/commands/social/askSocialConnect.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "controllers/events/EventUI.hpp"
#include "views/components/ViewPushConnect.hpp"

#include <utility>

namespace bramble {

void askSocialConnect(platform::mvc::Command& from, std::function<void()> onConnect,
                      std::function<void()> onRefuse)
{
    // Both callbacks are moved away here, so nothing below may use them.
    auto record = DataBuilderPushConnect::socialConnect(std::move(onConnect), std::move(onRefuse));
    EventUI ask(EventUI::CMD_BUILD_PUSH_CONNECT, &from, ViewPushConnect::viewClass(), record,
                LayersList::POPUP_HIGH);
    from.dispatch(ask);
}

} // namespace bramble
