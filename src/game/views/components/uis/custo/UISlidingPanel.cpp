/*
 * Slides a panel between x = 0 and one panel width to the left by tweening its content. Showing
 * and hiding both cancel the running tween first, so the last call wins.
 */
#include "views/components/uis/custo/UISlidingPanel.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

namespace display = platform::display;

UISlidingPanel::UISlidingPanel(std::shared_ptr<display::DisplayObject> container,
                               const std::string& layoutName)
    : BasicUI(std::move(container), layoutName)
{
    // Measured once, here, and reused by hide: a panel 300 wide waits at x = -300 even if its
    // width changes later.
    _panelWidth = width();
    setX(-_panelWidth);
}

std::shared_ptr<display::TextField> UISlidingPanel::field(const std::string& path)
{
    auto found = std::dynamic_pointer_cast<display::TextField>(resolveUI(path));
    if (!found)
        Log::w("Warning : " + std::string(packageName()) + " -> the layout has no text " + path, this);
    return found;
}

void UISlidingPanel::caption(const std::string& path, const char* key)
{
    if (auto text = field(path))
        text->setText(platform::text::Translations::translate(key));
}

void UISlidingPanel::stopTweens()
{
    if (auto* stage = display::Stage::current(); stage && content())
        stage->juggler().removeTweens(content().get());
}

void UISlidingPanel::show()
{
    if (destroyed())
        return;
    BasicUI::show();
    setTouchable(true);
    // A hide still under way would keep pulling the panel left and make it invisible at its end.
    stopTweens();
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    tweenVantel(content(), SHOW_SECONDS, {{"x", 0}}, std::move(options));
}

void UISlidingPanel::hide()
{
    if (destroyed())
        return;
    stopTweens();
    // Without a stage there is no juggler to advance a tween, so the end state is set at once.
    if (!display::Stage::current()) {
        setX(-_panelWidth);
        setVisible(false);
        return;
    }
    display::TweenOptions options;
    // A weak pointer keeps the callback from prolonging the panel's life; if the panel is gone,
    // nothing happens.
    std::weak_ptr<display::DisplayObject> panel = content();
    options.onComplete = [panel] {
        if (auto shown = panel.lock())
            shown->setVisible(false);
    };
    tweenVantel(content(), HIDE_SECONDS, {{"x", -_panelWidth}}, std::move(options));
}

} // namespace bramble
