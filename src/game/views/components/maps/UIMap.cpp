/*
 * Wires a map's race buttons in the constructor: finds each holder in the layout, wraps it in a
 * button, hands the ranked ones the world's races and turns a click into a CLICKED event. BUTTONS,
 * DATA, kFocus, _buttons and _clicked share one index, so a new entry must go in at the same place
 * in all of them. A holder the layout lacks leaves its slot null, which the later code tests for.
 */
#include "views/components/maps/UIMap.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/RacesDifficultiesType.hpp"
#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOWorld.hpp"
#include "vantel/events/EventBasic.hpp"
#include "views/components/maps/UIButtonRace.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

namespace display = platform::display;

namespace {

constexpr std::array<const char*, 4> kFocus{FocusButtonList::RACE_BRONZE, FocusButtonList::RACE_SILVER,
                                            FocusButtonList::RACE_GOLD, FocusButtonList::RACE_FREE};

} // namespace

// The base is built before _world takes the pointer, so the id is read while the argument still
// holds it. A null world asks for the layout "map0".
UIMap::UIMap(std::shared_ptr<display::DisplayObject> content, std::shared_ptr<VOWorld> world)
    : BasicUI(std::move(content), LAYOUT_PREFIX + std::to_string(world ? world->id() : 0)),
      _world(std::move(world))
{
    if (_world)
        _nextRankedRace = _world->getNextRankedRace();
    if (auto label = std::dynamic_pointer_cast<display::TextField>(resolveUI(FREE_TEXT)))
        label->setText(platform::text::Translations::translate(TextKeys::MAPS_FREE_RACES));

    for (std::size_t i = 0; i < BUTTONS.size(); ++i) {
        auto holder = resolveUI(BUTTONS[i]);
        if (!holder) {
            Log::w(std::string("Warning : UIMap -> the map has no \"") + BUTTONS[i] + "\"", this);
            continue;
        }
        auto button = std::make_shared<UIButtonRace>(holder, "", std::string(DATA[i]));
        // Index 3 is the free races, which belong to no tier and so get no ranked races.
        if (_world && i < 3)
            button->setRaces(*_world, DATA[i]);
        _clicked[i] = button->listen(UIButton::CLICKED, [this, i](platform::Event&) {
            vantel::EventBasic event(CLICKED, this, std::string(DATA[i]));
            dispatch(event);
        });
        _buttons[i] = std::move(button);
    }

    // A locked tier is grey but still answers: the ranked panel then tells that it is locked.
    if (_nextRankedRace) {
        const std::string& next = _nextRankedRace->difficultyType();
        if (_buttons[1])
            _buttons[1]->setGrey(next != RacesDifficultiesType::BRONZE);
        if (_buttons[2])
            _buttons[2]->setGrey(next != RacesDifficultiesType::BRONZE &&
                                 next != RacesDifficultiesType::SILVER);
    }
}

// Null means either an id outside kFocus or a button the layout lacks.
std::shared_ptr<IFocusButton> UIMap::getFocusButton(const std::string& buttonId) const
{
    for (std::size_t i = 0; i < kFocus.size(); ++i)
        if (buttonId == kFocus[i])
            return _buttons[i];
    return nullptr;
}

void UIMap::onPreDestroy()
{
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        // The click handle goes first, as its listener captures this map.
        _clicked[i].reset();
        if (_buttons[i]) {
            _buttons[i]->destroy();
            _buttons[i].reset();
        }
    }
}

} // namespace bramble
