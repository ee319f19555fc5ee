/*
 * Fills three fixed rows, easy, medium and hard, with one free race each, and dispatches
 * LAUNCH_RACE with a row's race when its button is clicked. The constructor wires the buttons
 * once; update then chooses the races and shows or hides the rows. One row index ties together the
 * race, the button, the listener, the label and the layout names, so every table here must keep
 * the order of DIFFICULTIES. The sliding in and out comes from the base class.
 */
#include "views/components/maps/UIInfosFreeRacePanel.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VOWorld.hpp"
#include "vantel/events/EventBasic.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

namespace display = platform::display;

namespace {

constexpr const char* ROOT = "sInfosFreeRace.sInfos.";
constexpr std::array<const char*, 3> kLabels{TextKeys::MAPS_DIFFICULTY_EASY, TextKeys::MAPS_DIFFICULTY_MEDIUM,
                                             TextKeys::MAPS_DIFFICULTY_HARD};
// The focus ids follow the row order too, as getFocusButton returns the button at the index of the
// matching id.
constexpr std::array<const char*, 3> kFocus{
    FocusButtonList::RACE_FREE_EASY, FocusButtonList::RACE_FREE_MEDIUM, FocusButtonList::RACE_FREE_HARD};
// What each row shows besides its button.
constexpr std::array<const char*, 5> kRowParts{"txtTicket", "iTicket", "txtReward", "iPotato", "iBills"};

std::string translate(const char* key)
{
    return platform::text::Translations::translate(key);
}

} // namespace

UIInfosFreeRacePanel::UIInfosFreeRacePanel(std::shared_ptr<display::DisplayObject> content,
                                           std::string layoutName)
    : UIInfosRacePanel(std::move(content), layoutName)
{
    if (auto title = std::dynamic_pointer_cast<display::TextField>(part("txtTitle")))
        title->setText(translate(TextKeys::MAPS_FREE_RACES));
    else
        Log::w("Warning : UIInfosFreeRacePanel -> the layout \"" + layoutName + "\" has no title", this);

    for (int i = 0; i < 3; ++i) {
        // The fields take the width of their text, because fillRow places the icons by that width.
        for (const char* name : {"txtTicket", "txtReward"})
            if (auto f = field(name, i))
                f->setAutoSize(display::TextFieldAutoSize::Horizontal);
        auto holder = part("sBtnGreen", i);
        if (!holder) {
            Log::w("Warning : UIInfosFreeRacePanel -> the layout has no button for row " + std::to_string(i),
                   this);
            // The row's button stays null, which showRow and onPreDestroy test for; the other rows
            // are still built.
            continue;
        }
        if (auto label = std::dynamic_pointer_cast<display::TextField>(
                resolveUI(ROOT + std::string("sBtnGreen") + std::to_string(i) + ".text")))
            label->setText(translate(kLabels[i]));
        auto button = std::make_shared<UIButton>(holder);
        button->flatAndCenter();
        // The row is captured by value and its race is read at the click, so the handler follows
        // later updates without being wired again.
        _clicked[i] = button->listen(UIButton::CLICKED, [this, i](platform::Event&) {
            // A row without a race is hidden and off; this guards it all the same.
            if (!_races[i])
                return;
            vantel::EventBasic event(LAUNCH_RACE, this, _races[i]);
            dispatch(event);
        });
        _buttons[i] = std::move(button);
    }

    placeOutOfSight();
    setVisible(false);
}

std::shared_ptr<display::DisplayObject> UIInfosFreeRacePanel::part(const std::string& path) const
{
    return resolveUI(ROOT + path);
}

// The row number is appended to the name: "txtTicket" and 2 give
// "sInfosFreeRace.sInfos.txtTicket2".
std::shared_ptr<display::DisplayObject> UIInfosFreeRacePanel::part(const std::string& name, int row) const
{
    return part(name + std::to_string(row));
}

std::shared_ptr<display::TextField> UIInfosFreeRacePanel::field(const std::string& name, int row) const
{
    return std::dynamic_pointer_cast<display::TextField>(part(name, row));
}

void UIInfosFreeRacePanel::update(const VOWorld& world)
{
    for (int i = 0; i < 3; ++i) {
        // The race is kept, so the figures in the row and the launch event come from the same one.
        _races[i] = world.getAleaFreeRaceByDifficulty(DIFFICULTIES[i]);
        if (!_races[i]) {
            Log::w(std::string("Warning : UIInfosFreeRacePanel -> the world has no free race \"") +
                       DIFFICULTIES[i] + "\"; its row is left out",
                   this);
            showRow(i, false);
            continue;
        }
        // This order matters: showRow makes both reward icons visible, and fillRow then hides the
        // one that does not apply.
        showRow(i, true);
        fillRow(i, *_races[i]);
    }
}

void UIInfosFreeRacePanel::fillRow(int row, const VORace& race)
{
    // The soft reward is shown when it is above zero, else the hard one: soft 0 and hard 5 give
    // the figure 5 with iBills, and soft 50 with hard 0 gives 50 with iPotato.
    const int soft = race.rewardSoftWinner();
    const int hard = race.rewardHardWinner();
    auto ticket = field("txtTicket", row);
    auto reward = field("txtReward", row);
    if (ticket)
        ticket->setText(translate(TextKeys::RACE_INFOS_NEED) + " " + std::to_string(race.ticketCost()));
    if (reward)
        reward->setText(translate(TextKeys::RACE_INFOS_REWARD) + " " +
                        std::to_string(soft > 0 ? soft : hard));
    // Placed after the text is set, since the width depends on it: a field at x 40 and 90 wide
    // puts the icon at 130.
    if (auto icon = part("iTicket", row); icon && ticket)
        icon->setX(ticket->x() + ticket->width());
    for (const char* name : {"iPotato", "iBills"})
        if (auto icon = part(name, row); icon && reward)
            icon->setX(reward->x() + reward->width());
    if (auto icon = part("iPotato", row))
        icon->setVisible(soft > 0);
    if (auto icon = part("iBills", row))
        icon->setVisible(hard > 0);
}

void UIInfosFreeRacePanel::showRow(int row, bool shown)
{
    // The button is switched off as well as hidden, and back on when a later update finds a race.
    if (const auto& button = _buttons[row]) {
        button->setVisible(shown);
        if (shown)
            button->enable();
        else
            button->disable();
    }
    for (const char* name : kRowParts)
        if (auto p = part(name, row))
            p->setVisible(shown);
}

std::shared_ptr<IFocusButton> UIInfosFreeRacePanel::getFocusButton(const std::string& buttonId) const
{
    // A row without a race answers null, so the focus is not sent to a hidden button. An unknown
    // id gives null as well.
    for (int i = 0; i < 3; ++i)
        if (buttonId == kFocus[i])
            return _races[i] ? _buttons[i] : nullptr;
    return nullptr;
}

void UIInfosFreeRacePanel::onPreDestroy()
{
    // The base class drops a show that is still waiting before the rows are taken apart. Each
    // click handle is then released ahead of its button.
    UIInfosRacePanel::onPreDestroy();
    for (int i = 0; i < 3; ++i) {
        _clicked[i].reset();
        if (_buttons[i]) {
            _buttons[i]->destroy();
            _buttons[i].reset();
        }
    }
}

} // namespace bramble
