/*
 * Runs the panel that announces a round and carries the result panel with it. setRound fills in
 * the number, skill and result and hides the result panel; show slides the panel in, showResult
 * drops the result from beneath it, and hide slides both out. The result panel's holder is a child
 * of this panel, so one tween moves the two together. Without a panel in the layout, _pannel and
 * _result stay null and the methods check for that.
 */
#include "views/components/race/UIRaceRoundPannel.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VORound.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/text/Translations.hpp"

#include <algorithm>
#include <cctype>

namespace bramble {

namespace display = platform::display;

namespace {

constexpr const char* kNumbers[] = {"sPannelRound.i1", "sPannelRound.i2", "sPannelRound.i3", "sPannelRound.i4"};

} // namespace

UIRaceRoundPannel::UIRaceRoundPannel(std::shared_ptr<display::DisplayObject> content, std::string layout)
    : BasicUI(std::move(content), layout)
{
    _pannel = std::dynamic_pointer_cast<display::Sprite>(resolveUI("sPannelRound"));
    if (!_pannel) {
        Log::w("Warning : UIRaceRoundPannel -> the layout \"" + layout + "\" has no sPannelRound", this);
        return;
    }
    // Measured before the result panel joins it, which would widen it.
    const double width = _pannel->width();
    _pannelHeight = _pannel->height();
    _pannel->setX(-width / 2);
    _pannel->setY(0);
    // No picture has index -1, so this hides all four numbers until setRound is called.
    showNumber(-1);

    // Behind the panel's own parts, so it slides with the panel and shows from under it.
    auto holder = std::make_shared<display::Sprite>();
    _pannel->addChildAt(holder, 0);
    _result = std::make_unique<UIRaceResultPannel>(holder);
    // The result panel centres itself on its own origin, so half the width lines up the two
    // centres.
    holder->setX(width / 2);
    holder->setY(_pannelHeight - convertXHD(OVERLAP));
}

void UIRaceRoundPannel::setRound(int index, const VORound& round)
{
    if (index < 0 || index >= 4)
        Log::w("Warning : UIRaceRoundPannel -> no round " + std::to_string(index), this);
    // An index outside 0 to 3 hides every number, but the skill and result are still filled in.
    showNumber(index);
    std::string key = "SKILL_" + round.skill;
    // A skill of "run" gives the key "SKILL_RUN". The parameter is unsigned char because toupper
    // is undefined for negative values.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (auto text = std::dynamic_pointer_cast<display::TextField>(resolveUI("sPannelRound.txtSkill")))
        text->setText(platform::text::Translations::translate(key));
    if (_result) {
        _result->setResult(round.resultPlayer1);
        // Hides a result left showing from the round before; showResult makes it visible again.
        _result->setVisible(false);
    }
}

void UIRaceRoundPannel::showNumber(int index)
{
    for (int i = 0; i < 4; ++i)
        if (auto image = resolveUI(kNumbers[i]))
            image->setVisible(i == index);
}

void UIRaceRoundPannel::show()
{
    setVisible(true);
    if (!_pannel)
        return;
    // With a height of 200 and a converted overlap of 20, the panel slides from -180 to -20.
    _pannel->setY(-_pannelHeight + convertXHD(OVERLAP));
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    tweenVantel(_pannel, SHOW_SECONDS, {{"y", -convertXHD(OVERLAP)}}, std::move(options));
}

void UIRaceRoundPannel::hide()
{
    if (!_pannel) {
        setVisible(false);
        return;
    }
    // The result hangs below the panel, so its height lengthens the way out. With a height of 200,
    // an overlap of 20 and a result 120 high, the panel ends at -300 and the result's lower edge
    // at exactly 0.
    const double resultHeight = _result && _result->pannel() ? _result->pannel()->height() : 0;
    display::TweenOptions options;
    options.onComplete = [this, alive = platform::Lifetime::Ref(lifetime())] {
        // The tween may finish after this object is gone, so the lifetime is tested first and
        // destroyed() is called only on a live object.
        if (alive.alive() && !destroyed())
            setVisible(false);
    };
    tweenVantel(_pannel, HIDE_SECONDS, {{"y", -(_pannelHeight + resultHeight) + convertXHD(OVERLAP)}},
                std::move(options));
}

void UIRaceRoundPannel::showResult()
{
    if (_result)
        _result->show();
}

void UIRaceRoundPannel::onPreDestroy()
{
    // This class owns the result panel, so it destroys it here before letting go of the panel that
    // holds it.
    if (_result) {
        _result->destroy();
        _result.reset();
    }
    _pannel.reset();
}

} // namespace bramble
