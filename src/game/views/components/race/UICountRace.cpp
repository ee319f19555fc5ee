/*
 * Plays a countdown by laying out its whole timeline in start(): one delayed sound, and for each
 * picture a growing tween followed by a fading one. Each fade reports to faded(), which counts
 * them and raises FINISH on the last. Nothing is driven frame by frame here; the stage's juggler
 * and the tweens carry the time.
 */
#include "views/components/race/UICountRace.hpp"

#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"

namespace bramble {

namespace display = platform::display;

UICountRace::UICountRace(std::shared_ptr<display::DisplayObject> content) : BasicUI(std::move(content))
{
    if (!contentAsContainer())
        Log::w("Warning : UICountRace -> the countdown needs a container", this);
}

void UICountRace::start()
{
    // Returning here means that FINISH is not raised, so an owner waiting for it stays where it
    // is.
    display::Stage* stage = display::Stage::current();
    if (destroyed() || !contentAsContainer() || !stage) {
        Log::w("Warning : UICountRace -> no stage or no container: the countdown cannot run", this);
        return;
    }
    _sound = stage->juggler().delayCall([] { AudioEngine::playSound(SOUND); }, SOUND_DELAY, lifetime());

    // Added from the last to the first, so that "count3" lies on top.
    _images.assign(TEXTURES.size(), nullptr);
    // The index is signed so that the loop can end below 0.
    for (int i = static_cast<int>(TEXTURES.size()) - 1; i >= 0; --i) {
        auto texture = GetVantelAssets::getTexture(TEXTURES[static_cast<std::size_t>(i)]);
        if (!texture)
            Log::w("Warning : UICountRace -> no picture \"" + std::string(TEXTURES[static_cast<std::size_t>(i)]) +
                       "\"",
                   this);
        auto image = std::make_shared<display::Image>(texture);
        // The pivot in the middle makes the picture swell around the widget's origin, not from its
        // corner.
        image->setPivotX(image->width() / 2);
        image->setPivotY(image->height() / 2);
        // Scale 0 keeps a picture unseen until its own delay has passed.
        image->setScaleX(0);
        image->setScaleY(0);
        addChild(image);
        _images[static_cast<std::size_t>(i)] = image;

        // Both tweens are set now, each on the start's timeline: chained from a completion, every
        // hand-over would lose the rest of a frame and the countdown would last longer.
        display::TweenOptions grow;
        // For "count1", index 2, growth runs from 1.1 s to 1.3 s and the fade from there to 1.6 s,
        // just before "countGo" starts at 1.65 s.
        grow.delay = STEP * i;
        tweenVantel(image, GROW, {{"scaleX", 1}, {"scaleY", 1}}, std::move(grow));
        display::TweenOptions fade;
        fade.delay = STEP * i + GROW;
        fade.onComplete = [this, alive = platform::Lifetime::Ref(lifetime())] {
            if (alive.alive())
                faded();
        };
        tweenVantel(image, FADE, {{"scaleX", 2}, {"scaleY", 2}, {"alpha", 0}}, std::move(fade), false);
    }
}

void UICountRace::faded()
{
    if (++_faded != static_cast<int>(TEXTURES.size()))
        return;
    // Keep the dispatch last: UIRace's listener destroys and frees this widget during it.
    vantel::EventBasic event(FINISH, this);
    dispatch(event);
}

void UICountRace::onPreDestroy()
{
    // On whichever juggler holds it.
    lifetime().dropDeferred();
    _sound.reset();
    _images.clear();
}

} // namespace bramble
