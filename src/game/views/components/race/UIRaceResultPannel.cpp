/*
 * Shows the outcome of a round on a panel that slides down into place. The constructor centres the
 * panel and hides it with both backgrounds; setResult then picks the background and the text, and
 * show starts the slide. setResult should come before show, since until then neither background is
 * visible. If the layout has no panel, _pannel stays null and the other methods skip their work on
 * it.
 */
#include "views/components/race/UIRaceResultPannel.hpp"

#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

namespace display = platform::display;

UIRaceResultPannel::UIRaceResultPannel(std::shared_ptr<display::DisplayObject> content, std::string layout)
    : BasicUI(std::move(content), layout)
{
    _pannel = std::dynamic_pointer_cast<display::Sprite>(resolveUI("sPannelResult"));
    if (!_pannel) {
        Log::w("Warning : UIRaceResultPannel -> the layout \"" + layout + "\" has no sPannelResult", this);
        setVisible(false);
        return;
    }
    // Centres the panel on this component's own x of 0, so the owner only has to position that
    // point.
    _pannel->setX(-_pannel->width() / 2);
    _pannel->setY(0);
    for (const char* back : {"sPannelResult.qBackWin", "sPannelResult.qBackLoose"})
        if (auto part = resolveUI(back))
            part->setVisible(false);
    setVisible(false);
    _pannel->flatten();
}

void UIRaceResultPannel::setResult(int result)
{
    if (!_pannel)
        return;
    // The background and text changes stay between unflatten and flatten, so that the batch is
    // rebuilt with them.
    _pannel->unflatten();
    auto win = resolveUI("sPannelResult.qBackWin");
    auto loose = resolveUI("sPannelResult.qBackLoose");
    auto text = std::dynamic_pointer_cast<display::TextField>(resolveUI("sPannelResult.txtResult"));
    if (!win || !loose || !text)
        Log::w("Warning : UIRaceResultPannel -> the panel lacks a background or its text", this);
    // A draw counts as a win for the look, with its own words.
    if (win)
        win->setVisible(result >= 0);
    if (loose)
        loose->setVisible(result < 0);
    if (text)
        text->setText(platform::text::Translations::translate(result < 0    ? TextKeys::RACERESULT_DEFEAT
                                                              : result == 0 ? TextKeys::RACERESULT_EQUALITY
                                                                            : TextKeys::RACERESULT_VICTORY));
    _pannel->flatten();
}

void UIRaceResultPannel::show()
{
    setVisible(true);
    if (!_pannel)
        return;
    // A panel 120 high starts at -120 and ends at 0; the easing carries it a little past 0 before
    // it settles.
    _pannel->setY(-_pannel->height());
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    tweenVantel(_pannel, SLIDE_SECONDS, {{"y", 0}}, std::move(options));
}

void UIRaceResultPannel::onPreDestroy()
{
    _pannel.reset();
}

} // namespace bramble
