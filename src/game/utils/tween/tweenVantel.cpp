/*
 * Starts a tween on the current stage's juggler, moving the properties and options into it;
 * without a stage the request is logged and dropped, not kept for later.
 */
#include "utils/tween/tweenVantel.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/display/Stage.hpp"

#include <utility>

namespace bramble {

void tweenVantel(const std::shared_ptr<platform::display::ITweenTarget>& target, double duration,
                 std::vector<platform::display::TweenProperty> properties,
                 platform::display::TweenOptions options, bool dispose)
{
    if (!target)
        return;
    platform::display::Stage* stage = platform::display::Stage::current();
    if (!stage) {
        Log::w("tweenVantel - no stage, so no frame scheduler to tween on");
        return;
    }
    platform::display::Juggler& juggler = stage->juggler();
    // This has to come before the new tween is added, which would otherwise be removed along with
    // the old ones.
    if (dispose)
        juggler.removeTweens(target.get());
    juggler.tween(target, duration, std::move(properties), std::move(options));
}

} // namespace bramble
