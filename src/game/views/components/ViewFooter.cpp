/*
 * Runs the bottom bar: a race button in two looks, and a row of buttons that changes with the
 * screen. onViewShow() picks the row and the race mode for each screen it knows, and buildRow()
 * replaces the old row and lays out the new one in the room left. The current animal, set by
 * update() and the animal events, decides through applyGreyedOut() which race button shows and
 * whether the garage and customising buttons are active. Presses leave as signals.
 */
#include "views/components/ViewFooter.hpp"

#include "consts/ActionsFooter.hpp"
#include "consts/RacesType.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderFooter.hpp"
#include "controllers/commands/build/datas/DataBuilderRaceResult.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/IViewPart.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace bramble {

namespace display = platform::display;

namespace {

// Focus ids that name a row button by its action in lower case.
constexpr const char* kRowFocusIds[] = {"garage",      "garage_head", "garage_body", "garage_foot", "garage_back",
                                        "boosters",    "sponsors",    "race_replay", "race_share",  "perso",
                                        "perso_name",  "perso_size",  "perso_color", "perso_valid"};

} // namespace

ViewFooter::ViewFooter() : BasicView(LAYOUT)
{
    setName(NAME);
}

ViewFooter::~ViewFooter() = default;

// Shares the room left by the buttons among count + 1 spaces. If a button takes 200, four in 1000
// leave 200, so 40 each; six leave -200, giving -28, and the buttons overlap. The upper cap
// applies to wide spaces only, and an empty row returns 0.
int ViewFooter::gap(int available, int count)
{
    if (count <= 0)
        return 0;
    const double room = available - count * convertXHD(BUTTON_WIDTH);
    const int spread = static_cast<int>(std::trunc(room / (count + 1)));
    return std::min(spread, static_cast<int>(std::trunc(convertXHD(MAX_GAP))));
}

void ViewFooter::registerView()
{
    BasicView::registerView();
    if (destroyed())
        return;
    _strip = resolveUI(STRIP);
    if (_strip) {
        _strip->setWidth(_strip->width() + GetVantelAssets::offsetX());
        _strip->setY(_strip->y() + GetVantelAssets::offsetY());
        // Touches on the strip reach what lies beneath.
        _strip->setTouchable(false);
    } else {
        Log::w(std::string("Warning : ViewFooter -> the layout \"") + LAYOUT + "\" has no \"" + STRIP + "\"", this);
    }

    _holder = std::make_shared<display::Sprite>();
    // The holder's origin lies on the bottom edge of the stage, so row buttons take negative y
    // values.
    _holder->setY(SplashLayout::stageHeight());
    addChild(_holder);

    _btnRace = makeRaceButton(BTN_RACE);
    if (_btnRace) {
        _raceClicked = _btnRace->listen(UIButton::CLICKED, [this](platform::Event&) { dispatchSignal(CLICK_RACE); });
        _btnRace->show();
    }
    _btnRaceGrey = makeRaceButton(BTN_RACE_GREY);
    if (_btnRaceGrey) {
        // A tap plays the press sound and does nothing else.
        _btnRaceGrey->setScaleRatioOnPress(1);
        _btnRaceGrey->hide();
    }
}

// Returns null when the layout lacks the part, so users of both race buttons test them first. The
// label ignores touches, leaving them to the button around it.
std::shared_ptr<UIButton> ViewFooter::makeRaceButton(const char* part)
{
    auto content = resolveUI(part);
    if (!content) {
        Log::w(std::string("Warning : ViewFooter -> the layout \"") + LAYOUT + "\" has no \"" + part + "\"", this);
        return nullptr;
    }
    auto button = std::make_shared<UIButton>(content);
    button->move(button->x() + GetVantelAssets::offsetX(), button->y() + GetVantelAssets::offsetY());
    if (auto label = button->resolveUI(RACE_TEXT))
        label->setTouchable(false);
    return button;
}

void ViewFooter::update(std::shared_ptr<IDataBuilder> record)
{
    BasicView::update(record);
    if (destroyed())
        return;
    auto data = std::dynamic_pointer_cast<DataBuilderFooter>(record);
    if (!data)
        Log::w("Warning : ViewFooter -> no footer record; the footer holds no animal", this);
    // Without a record the animal is null, which applyGreyedOut() treats as not adopted.
    _animal = data ? data->animal : nullptr;
    applyGreyedOut();
}

// Does nothing more when the footer is already visible, so moving between two screens that both
// use it does not restart the fade.
void ViewFooter::show(const std::string& transition)
{
    BasicView::show(transition);
    if (destroyed() || visible())
        return;
    setVisible(true);
    setAlpha(0);
    tweenVantel(shared_from_this(), SHOW_SECONDS, {{"alpha", 1}});
}

// Hiding also destroys the row, and show() does not bring it back: whoever shows the footer again
// has to call buildRow(). The tweens are removed so that a fade still running does not go on
// behind the hidden view.
void ViewFooter::hide(const std::string& transition)
{
    BasicView::hide(transition);
    if (destroyed() || !visible())
        return;
    destroyRow();
    setVisible(false);
    if (display::Stage* stage = display::Stage::current())
        stage->juggler().removeTweens(this);
}

// setRaceMode() runs before buildRow(), which looks at the race buttons' visibility to decide how
// much width the row may use. Screens not named here leave the footer unchanged.
void ViewFooter::onViewShow(EventUI& event)
{
    if (destroyed())
        return;
    const std::string& shown = event.clazz().name();
    if (shown == "ViewHome" || shown == "ViewGarage") {
        show();
        setRaceMode(true, TextKeys::FOOTER_RACE);
        buildRow(shown == "ViewHome" ? FooterButtonsList::HOME_SCREEN : FooterButtonsList::GARAGE_SCREEN);
    } else if (shown == "ViewCusto") {
        show();
        setRaceMode(false);
        buildRow(FooterButtonsList::CUSTO_SCREEN);
    } else if (shown == "ViewRaceResult") {
        show();
        setRaceMode(true, TextKeys::FOOTER_RACE_CONTINUE);
        buildRow(FooterButtonsList::RACE_RESULT_SCREEN);
        auto data = std::dynamic_pointer_cast<DataBuilderRaceResult>(event.dataBuilder());
        const bool won = data && data->raceResult && data->raceResult->win();
        const bool ranked = data && data->race && data->race->type() == RacesType::RANKED;
        // A ranked win turns replay off, anything but a win turns share off, and an unranked win
        // leaves both on. Missing result data counts as no win. The row must already be built,
        // since the buttons are looked up in it.
        if (won && ranked) {
            if (auto replay = rowButton(ActionsFooter::RACE_REPLAY))
                replay->setActive(false);
        } else if (!won) {
            if (auto share = rowButton(ActionsFooter::RACE_SHARE))
                share->setActive(false);
        }
    } else if (shown == IViewPart::viewClass().name() || shown == "ViewSponsorsheep") {
        // The race mode is kept here, so the race button returns in the same state when the footer
        // is shown again.
        hide();
    } else if (shown == "ViewMaps" || shown == "ViewRace") {
        hide();
        setRaceMode(false);
    }
}

// Closing the part view brings back the garage row, which hide() had destroyed when that view
// opened.
void ViewFooter::onViewHide(EventUI& event)
{
    if (destroyed() || event.clazz().name() != IViewPart::viewClass().name())
        return;
    buildRow(FooterButtonsList::GARAGE_SCREEN);
    show();
}

void ViewFooter::onAnimalSelected(EventAnimal& event)
{
    _animal = event.animal();
    applyGreyedOut();
}

void ViewFooter::onAnimalUpdated(EventAnimal& event)
{
    auto animal = event.animal();
    // An update for another animal must not replace the current one, so the ids are compared
    // first.
    if (animal && _animal && animal->id() == _animal->id())
        _animal = animal;
    applyGreyedOut();
}

// Both looks get the same label, so swapping them later does not change the wording. The coloured
// one shows at first; applyGreyedOut() then picks the look that suits the animal.
void ViewFooter::setRaceMode(bool on, const std::string& labelKey)
{
    _raceMode = on;
    if (!on) {
        if (_btnRace)
            _btnRace->hide();
        if (_btnRaceGrey)
            _btnRaceGrey->hide();
        return;
    }
    const std::string label = platform::text::Translations::translate(labelKey);
    setRaceLabel(_btnRace.get(), label);
    setRaceLabel(_btnRaceGrey.get(), label);
    if (_btnRaceGrey)
        _btnRaceGrey->hide();
    if (_btnRace)
        _btnRace->show();
}

void ViewFooter::setRaceLabel(UIButton* button, const std::string& label)
{
    if (!button)
        return;
    if (auto field = std::dynamic_pointer_cast<display::TextField>(button->resolveUI(RACE_TEXT)))
        field->setText(label);
}

void ViewFooter::buildRow(FooterButtonsList::List list)
{
    std::vector<std::shared_ptr<UIBigButton>> made;
    // Ids that yield no button are left out before the count is taken, so they leave no hole in
    // the row.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto button = FooterButtonsList::getButtonById(list, i))
            made.push_back(std::move(button));
    destroyRow();
    if (!_holder)
        return;

    // The race button's corner counts as taken while either of its looks shows.
    const bool raceShown = (_btnRace && _btnRace->visible()) || (_btnRaceGrey && _btnRaceGrey->visible());
    double stageWidth = SplashLayout::stageWidth();
    if (raceShown)
        stageWidth -= convertXHD(RACE_ROOM);
    const int available = static_cast<int>(std::trunc(stageWidth));
    const int n = static_cast<int>(made.size());
    const int spacing = gap(available, n);

    double c = 0;
    for (const auto& button : made) {
        _holder->addChild(button->content());
        // c is the left edge of a slot and the buttons are placed by their middle. With slots of
        // 200 and a spacing of 40 the edges are 0, 240 and 480, so buttons 200 wide land at 100,
        // 340 and 580.
        button->setX(c + button->width() / 2);
        button->setY(-button->height() / 2 - BUTTON_LIFT * GetVantelAssets::scaleFactor());
        c += convertXHD(BUTTON_WIDTH) + spacing;
        // The action is copied into the callback, which therefore does not depend on the button's
        // own data.
        _rowClicks.push_back(button->listen(UIButton::CLICKED, [this, action = button->data()](platform::Event&) {
            dispatchSignal(CLICK_BTN, action);
        }));
    }
    _row = std::move(made);
    // Centred in the available width, not the whole stage: a row 600 wide in 1000 starts at 200.
    // It is measured once the buttons are in and before their show animations start.
    _holder->setX(available / 2.0 - _holder->width() / 2);
    for (const auto& button : _row)
        button->showWithAnim();
    applyGreyedOut();
}

void ViewFooter::destroyRow()
{
    // The click handles go first, while the buttons they listen to still exist.
    _rowClicks.clear();
    for (const auto& button : _row)
        button->destroy();
    _row.clear();
}

// No animal counts as not adopted. Outside race mode both race buttons stay as setRaceMode(false)
// left them, hidden; in race mode one look replaces the other.
void ViewFooter::applyGreyedOut()
{
    const bool adopted = _animal && _animal->adopted();
    for (const char* action : {ActionsFooter::GARAGE, ActionsFooter::PERSO})
        if (auto button = rowButton(action))
            button->setActive(adopted);
    if (!_raceMode)
        return;
    if (_btnRace)
        adopted ? _btnRace->show() : _btnRace->hide();
    if (_btnRaceGrey)
        adopted ? _btnRaceGrey->hide() : _btnRaceGrey->show();
}

std::shared_ptr<UIBigButton> ViewFooter::rowButton(const std::string& action) const
{
    for (const auto& button : _row) {
        // The pointer form of any_cast gives null for data that is not a string, where the
        // reference form would throw.
        const auto* data = std::any_cast<std::string>(&button->data());
        if (data && *data == action)
            return button;
    }
    return nullptr;
}

// The result is null for an unknown id and for a button that is not in the current row, so the
// answer depends on the screen shown.
std::shared_ptr<IFocusButton> ViewFooter::getFocusButton(const std::string& buttonId)
{
    if (buttonId == "race" || buttonId == "race_continue")
        return _btnRace;
    for (const char* id : kRowFocusIds) {
        if (buttonId != id)
            continue;
        std::string action = buttonId;
        // "garage_head" becomes "GARAGE_HEAD", the form looked up in the row. The unsigned char
        // matters because toupper() is undefined for negative values.
        std::transform(action.begin(), action.end(), action.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        return rowButton(action);
    }
    return nullptr;
}

// Called from both onPreDestroy() and remove(); each pointer is reset after use, so a second run
// finds nothing left to destroy.
void ViewFooter::destroyWidgets()
{
    destroyRow();
    _raceClicked.reset();
    if (_strip) {
        UtilsDisplay::destroy(_strip);
        _strip.reset();
    }
    if (_holder) {
        UtilsDisplay::destroy(_holder);
        _holder.reset();
    }
    if (_btnRace) {
        _btnRace->destroy();
        _btnRace.reset();
    }
    if (_btnRaceGrey) {
        _btnRaceGrey->destroy();
        _btnRaceGrey.reset();
    }
}

void ViewFooter::onPreDestroy()
{
    destroyWidgets();
}

void ViewFooter::remove()
{
    if (_removed)
        return;
    // Set before the teardown, so a repeated call cannot remove the texture atlases twice. They go
    // last, after the widgets that draw from them.
    _removed = true;
    destroyWidgets();
    BasicView::remove();
    for (auto it = TEXTURES.rbegin(); it != TEXTURES.rend(); ++it)
        GetVantelAssets::removeTextureAtlas(*it);
}

} // namespace bramble
