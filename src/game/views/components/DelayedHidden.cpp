/*
 * Sends the hidden signal of a screen after a delay, holding at most one pending call.
 */
#include "views/components/DelayedHidden.hpp"

#include "utils/tween/addDelayVantel.hpp"
#include "utils/tween/removeDelayVantel.hpp"
#include "vantel/view/BasicView.hpp"
#include "platform/display/DelayedCall.hpp"

namespace bramble {

void DelayedHidden::start(BasicView& view, double seconds)
{
    // Without this, an earlier call would stay scheduled while its only handle here was
    // overwritten.
    cancel();
    BasicView* screen = &view;
    _call = std::make_shared<platform::display::DelayedCall>(
        [screen] { screen->dispatchSignal(BasicView::HIDDEN); }, seconds, view.lifetime());
    addDelayVantel(_call);
}

void DelayedHidden::cancel()
{
    if (!_call)
        return;
    removeDelayVantel(_call);
    _call.reset();
}

} // namespace bramble
