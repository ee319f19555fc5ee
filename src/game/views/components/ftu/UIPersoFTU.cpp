/*
 * Slides the character along x between its hidden place, its own width left of the edge, and its
 * rest at 0. The tween moves the component's own content, and the component stays visible until
 * the slide out has ended.
 */
#include "views/components/ftu/UIPersoFTU.hpp"

#include "utils/tween/tweenVantel.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "utils/tween/removeTweensVantel.hpp"

#include <utility>

namespace bramble {

UIPersoFTU::UIPersoFTU(std::shared_ptr<platform::display::DisplayObject> content)
    : BasicUI(std::move(content), LAYOUT)
{
    setTouchable(false);
    // A character 300 wide starts at x -300, its width measured from the layout the base class was
    // given.
    setX(hiddenX());
    setY(restY());
    setVisible(false);
}

double UIPersoFTU::restY()
{
    return GetVantelAssets::offsetY();
}

void UIPersoFTU::updateAction(const std::shared_ptr<VOActionFTU>&) {}

void UIPersoFTU::show()
{
    if (destroyed() || _shown)
        return;
    _shown = true;
    setVisible(true);
    platform::display::TweenOptions options;
    options.delay = SHOW_DELAY;
    tweenVantel(content(), SLIDE_SECONDS, {{"x", restX()}}, std::move(options));
}

void UIPersoFTU::hide()
{
    if (destroyed() || !_shown)
        return;
    _shown = false;
    platform::display::TweenOptions options;
    options.onComplete = [this, alive = platform::Lifetime::Ref(lifetime())] {
        // A show during the slide out sets _shown again, which keeps the character visible.
        if (alive.alive() && !destroyed() && !_shown)
            setVisible(false);
    };
    tweenVantel(content(), SLIDE_SECONDS, {{"x", hiddenX()}}, std::move(options));
}

void UIPersoFTU::onPreDestroy()
{
    removeTweensVantel(content().get());
}

} // namespace bramble
