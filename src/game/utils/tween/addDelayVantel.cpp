/*
 * Re-queues an animatable on the current stage's juggler and returns the same pointer on each
 * path, even when it is null or there is no stage.
 */
#include "utils/tween/addDelayVantel.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"

namespace bramble {

std::shared_ptr<platform::display::IAnimatable>
addDelayVantel(const std::shared_ptr<platform::display::IAnimatable>& animatable)
{
    if (!animatable)
        return animatable;
    platform::display::Stage* stage = platform::display::Stage::current();
    if (!stage) {
        Log::w("addDelayVantel - no stage, so no frame scheduler to add to");
        return animatable;
    }
    platform::display::Juggler& juggler = stage->juggler();
    // Taken off first, so that the add below does not leave it on the juggler twice.
    if (juggler.contains(animatable.get()))
        juggler.remove(animatable.get());
    juggler.add(animatable);
    return animatable;
}

} // namespace bramble
