/*
 * Presents the next ranked race of one tier: the opponent's name and skill gauges, warnings
 * against the player's animal, the ticket cost, the reward and a launch button. Each update picks
 * one of three states. Active shows the race through showActive, while Locked and Done replace the
 * details with a notice through showNotice. _race is set only in the Active state, and a click
 * launches nothing without it. The details block is unflattened at the start of update and
 * flattened again once showActive has filled it.
 */
#include "views/components/maps/UIInfosRankRacePanel.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/RacesDifficultiesType.hpp"
#include "consts/RacesType.hpp"
#include "consts/SkillsList.hpp"
#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VOWorld.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "views/components/maps/MapsTexts.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <algorithm>
#include <array>

namespace bramble {

namespace display = platform::display;

namespace {

constexpr const char* ROOT = "sInfosRankRace.";
constexpr const char* INFOS = "sInfosRankRace.sInfos";
constexpr const char* JAUGES = "sInfosRankRace.sJauges";
constexpr const char* NOTICE = "txtLock";

// Gauges, marks and captions share one index per skill.
constexpr std::array<const char*, 4> kSkills{SkillsList::ATTACK, SkillsList::DEFENSE, SkillsList::SPEED,
                                             SkillsList::AGILITY};
constexpr std::array<const char*, 4> kCaptions{TextKeys::SKILL_ATTACK, TextKeys::SKILL_DEFENSE,
                                               TextKeys::SKILL_SPEED, TextKeys::SKILL_AGILITY};
// The skill of the player's animal that each of the opponent's meets in the rounds.
constexpr std::array<const char*, 4> kFacing{SkillsList::DEFENSE, SkillsList::ATTACK, SkillsList::SPEED,
                                             SkillsList::AGILITY};

// Gives the tiers an order for update to compare. A name other than the three ranks 3, after gold.
int tierRank(const std::string& tier)
{
    if (tier == RacesDifficultiesType::BRONZE)
        return 0;
    if (tier == RacesDifficultiesType::SILVER)
        return 1;
    if (tier == RacesDifficultiesType::GOLD)
        return 2;
    return 3;
}

std::string translate(const char* key)
{
    return platform::text::Translations::translate(key);
}

} // namespace

UIInfosRankRacePanel::UIInfosRankRacePanel(std::shared_ptr<display::DisplayObject> content,
                                           std::string layoutName)
    : UIInfosRacePanel(std::move(content), layoutName)
{
    if (!canResolveUI("sInfosRankRace"))
        Log::w("Warning : UIInfosRankRacePanel -> the layout \"" + layoutName + "\" has no sInfosRankRace",
               this);
    // Null if the part is missing or is no sprite, so each later use tests it.
    _infos = std::dynamic_pointer_cast<display::Sprite>(resolveUI(INFOS));

    for (std::size_t i = 0; i < kCaptions.size(); ++i)
        setText("sInfos.txtCarac" + std::to_string(i), translate(kCaptions[i]));
    setText("sInfos.txtTitleNote", translate(TextKeys::RACE_INFOS_OPPONENT));
    if (auto ticket = field("sInfos.txtTicket"))
        ticket->setAutoSize(platform::display::TextFieldAutoSize::Horizontal);

    // The first gauge's full size is taken before any clipping and serves all four, so the gauges
    // are expected to be equally large. showActive works out its clip widths from it.
    if (auto first = gauge(0)) {
        _gaugeWidth = first->width();
        _gaugeHeight = first->height();
    }
    for (int i = 0; i < 4; ++i)
        if (auto g = gauge(i))
            g->setClipRect(display::Rectangle{0, 0, _gaugeWidth, _gaugeHeight});

    // Measured before the button joins it.
    const double panelWidth = width();
    const double panelHeight = height();
    _launch =
        std::make_shared<UIBigButton>(UIBigButton::BTN_GREEN, translate(TextKeys::RACE_INFOS_LAUNCH_RACE));
    addChild(_launch->content());
    // The button's picture is centred on its origin.
    _launch->setX(panelWidth / 2);
    // Places the button's centre: with a panel 600 high, a converted margin of 20 and a button 80
    // high it lies at 540, which puts the lower edge at 580.
    _launch->setY(panelHeight - convertXHD(BUTTON_BOTTOM) - _launch->height() / 2);
    _launchClicked = _launch->listen(UIButton::CLICKED, [this](platform::Event&) {
        // Locked and Done leave _race null, so the event always carries a race.
        if (_state != State::Active || !_race)
            return;
        vantel::EventBasic event(LAUNCH_RACE, this, _race);
        dispatch(event);
    });
    if (auto notice = field(NOTICE))
        notice->setVisible(false);

    placeOutOfSight();
    setVisible(false);
}

std::shared_ptr<display::Sprite> UIInfosRankRacePanel::gauge(int index) const
{
    return std::dynamic_pointer_cast<display::Sprite>(
        resolveUI(std::string(JAUGES) + ".sJauge" + std::to_string(index)));
}

std::shared_ptr<display::DisplayObject> UIInfosRankRacePanel::warning(int index) const
{
    return part("sInfos.iWarning" + std::to_string(index));
}

std::shared_ptr<display::DisplayObject> UIInfosRankRacePanel::part(const std::string& path) const
{
    return resolveUI(ROOT + path);
}

// Null both for a missing part and for one that is no text field.
std::shared_ptr<display::TextField> UIInfosRankRacePanel::field(const std::string& path) const
{
    return std::dynamic_pointer_cast<display::TextField>(part(path));
}

void UIInfosRankRacePanel::setText(const std::string& path, const std::string& text) const
{
    // A missing field costs one warning and the rest of the panel is still filled.
    if (auto f = field(path))
        f->setText(text);
    else
        Log::w("Warning : UIInfosRankRacePanel -> the layout has no text field \"" + path + "\"", this);
}

void UIInfosRankRacePanel::update(const std::string& difficultyType, const VOWorld& world,
                                  const VOAnimal* animal)
{
    // The last showActive left the block flattened; it is opened before its texts, icons and marks
    // change.
    if (_infos)
        _infos->unflatten();
    // The title counts from one: with 3 races won it ends in 4. The Done branches below replace it
    // with the plural title without a number, while Locked keeps it.
    const auto won = world.getFinishRacesByTypeAndDifficulty(RacesType::RANKED, difficultyType).size();
    setText("txtTitle", mapsText(difficultyType, "_RACE") + " " + std::to_string(won + 1));

    // Cleared before the early returns, so a race from an earlier update cannot be launched from a
    // locked or finished tier.
    _race = nullptr;
    auto race = world.getNextRaceByTypeAndDifficulty(RacesType::RANKED, difficultyType);
    // With no race left in this tier it is done, whatever the other tiers hold.
    if (!race) {
        setText("txtTitle", mapsText(difficultyType, "_RACES"));
        showNotice(mapsKey(difficultyType, "_DONE"));
        _state = State::Done;
        return;
    }
    auto next = world.getNextRankedRace();
    // The next ranked race over all tiers decides. If it is bronze, the silver panel is locked, as
    // 0 is below 1; if it is silver, the bronze panel counts as done. Without such a race, or with
    // one of this same tier, the panel becomes active.
    if (next && next->difficultyType() != difficultyType) {
        if (tierRank(next->difficultyType()) < tierRank(difficultyType)) {
            showNotice(mapsKey(difficultyType, "_LOCK"));
            _state = State::Locked;
        } else {
            setText("txtTitle", mapsText(difficultyType, "_RACES"));
            showNotice(mapsKey(difficultyType, "_DONE"));
            _state = State::Done;
        }
        return;
    }
    _race = race;
    _state = State::Active;
    showActive(*race, animal);
}

void UIInfosRankRacePanel::showActive(const VORace& race, const VOAnimal* animal)
{
    // Undoes all that showNotice changes, since the same panel may have shown a locked or finished
    // tier before.
    if (auto jauges = part("sJauges"))
        jauges->setVisible(true);
    if (_infos)
        _infos->setVisible(true);
    if (_launch)
        _launch->setActive(true);
    if (auto notice = field(NOTICE))
        notice->setVisible(false);

    const auto& opponent = race.opponent();
    if (!opponent)
        Log::w("Warning : UIInfosRankRacePanel -> the race " + std::to_string(race.id()) +
                   " has no opponent; its skills show empty",
               this);
    // Without an opponent the name is blank, and the loop below gives empty gauges and takes the
    // opponent's skills as 0.
    setText("sInfos.txtName", opponent ? opponent->animalName() : "");

    setText("sInfos.txtTicket",
            translate(TextKeys::RACE_INFOS_NEED) + " " + std::to_string(race.ticketCost()));
    // Follows the new text, whose length changes the field's width.
    if (auto ticket = field("sInfos.txtTicket"))
        if (auto icon = part("sInfos.iTicket"))
            icon->setX(ticket->x() + ticket->width());

    // Here the hard reward comes first, unlike in the free panel: hard 5 and soft 100 show 5 with
    // iBills. Exactly one of the two icons is visible.
    const bool hard = race.rewardHardWinner() != 0;
    if (auto icon = part("sInfos.iBills"))
        icon->setVisible(hard);
    if (auto icon = part("sInfos.iPotato"))
        icon->setVisible(!hard);
    setText("sInfos.txtReward", translate(TextKeys::RACE_INFOS_REWARD) + " " +
                                    std::to_string(hard ? race.rewardHardWinner() : race.rewardSoftWinner()));

    for (int i = 0; i < 4; ++i) {
        // The clip keeps the left share of the gauge: 0.6 of a width of 200 leaves 120. The clamp
        // holds a share of 1.3 to the full width and a negative one to nothing.
        const double share = opponent ? std::clamp(opponent->getSkillPercent(kSkills[i]), 0.0, 1.0) : 0.0;
        if (auto g = gauge(i))
            g->setClipRect(display::Rectangle{0, 0, _gaugeWidth * share, _gaugeHeight});
        const int theirs = opponent ? opponent->getSkillValue(kSkills[i]) : 0;
        // The opponent's attack is set against the player's defence and the other way round, while
        // speed and agility meet their own kind. Attack 12 against defence 10 shows the mark, and
        // equal values do not. A null animal counts as 0, so any skill above 0 is marked.
        const int ours = animal ? animal->getSkillValue(kFacing[i]) : 0;
        if (auto mark = warning(i))
            mark->setVisible(theirs > ours);
    }
    // Comes last, after every change inside the block.
    if (_infos)
        _infos->flatten();
}

// Takes a full translation key, as composed by mapsKey, and not the text itself. The title stays
// outside the hidden parts, so update sets it separately.
void UIInfosRankRacePanel::showNotice(const std::string& key)
{
    if (auto jauges = part("sJauges"))
        jauges->setVisible(false);
    if (_infos)
        _infos->setVisible(false);
    if (_launch)
        _launch->setActive(false);
    if (auto notice = field(NOTICE)) {
        notice->setVisible(true);
        notice->setText(platform::text::Translations::translate(key));
    }
}

std::shared_ptr<IFocusButton> UIInfosRankRacePanel::getFocusButton(const std::string& buttonId) const
{
    // The button is returned in every state, Locked and Done included, and is null once the panel
    // is destroyed.
    if (buttonId == FocusButtonList::RACE_RANKED_RUN)
        return _launch;
    return nullptr;
}

void UIInfosRankRacePanel::onPreDestroy()
{
    // The base class cancels a waiting show first; the click handle is then released before its
    // button is destroyed.
    UIInfosRacePanel::onPreDestroy();
    _launchClicked.reset();
    if (_launch) {
        _launch->destroy();
        _launch.reset();
    }
    _infos.reset();
}

} // namespace bramble
