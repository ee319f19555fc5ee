/*
 * Shows the score, rounds and rewards of a finished race in one block that slides up from the
 * bottom of the stage. registerView collects the block's parts by name, update stores the record
 * and fill writes it into those parts. show picks the jingle from the stored result, so update
 * should come first; the jingle's callback leads on to the menu music. hide slides the block out
 * and signals HIDDEN after a delay. _leaving and _removed keep late callbacks from starting music
 * on a screen that is going away.
 */
#include "views/components/ViewRaceResult.hpp"

#include "consts/TextKeys.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "controllers/commands/build/datas/DataBuilderRaceResult.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/SplashLayout.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/text/Translations.hpp"

#include <string_view>

namespace bramble {

namespace display = platform::display;

namespace {

constexpr const char* POINTS_MARK = "%points";
// Design units between a round's text and its combo icon.
constexpr double COMBO_GAP = 14;

// Lists the names registerView looks up: fifteen fixed ones and two texts per round. part finds
// nothing that is not listed here, so a new part has to be added to this list too. It is built on
// first use and then reused.
const std::vector<std::string>& partNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all{
            ViewRaceResult::COMBO_PLAYER, ViewRaceResult::COMBO_OPPONENT, ViewRaceResult::GREEN_SURLIGN,
            ViewRaceResult::RED_SURLIGN,  ViewRaceResult::PLAYER_TITLE,   ViewRaceResult::OPPONENT_TITLE,
            ViewRaceResult::SCORE_PLAYER, ViewRaceResult::SCORE_OPPONENT, ViewRaceResult::POINTS_SPONSOR,
            ViewRaceResult::TITLE_SCORE,  ViewRaceResult::TITLE_REWARD,   ViewRaceResult::TXT_REWARD,
            ViewRaceResult::ICON_SOFT,    ViewRaceResult::ICON_HARD,      ViewRaceResult::TXT_XP};
        for (int round = 0; round < static_cast<int>(VORaceResult::ROUNDS_COUNT); ++round)
            for (bool player : {true, false})
                all.push_back(ViewRaceResult::roundTextName(round, player));
        return all;
    }();
    return names;
}

} // namespace

ViewRaceResult::ViewRaceResult() : BasicView(LAYOUT)
{
    setName(NAME);
}

ViewRaceResult::~ViewRaceResult() = default;

// Round 0 gives "pointsRound0Player" and "pointsRound0Opponent"; these have to match the names in
// the layout.
std::string ViewRaceResult::roundTextName(int round, bool player)
{
    return "pointsRound" + std::to_string(round) + (player ? "Player" : "Opponent");
}

std::string ViewRaceResult::pointsText(std::int64_t points)
{
    std::string text = platform::text::Translations::translate(TextKeys::RACERESULT_PTS);
    const std::string number = std::to_string(points);
    const std::string_view mark = POINTS_MARK;
    // Replaces each mark in the text: with 250 points, "%points / %points" becomes "250 / 250".
    // The search goes on after the inserted number, so replaced text is not scanned again.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + number.size()))
        text.replace(at, mark.size(), number);
    return text;
}

void ViewRaceResult::registerView()
{
    BasicView::registerView();
    _bloc = std::dynamic_pointer_cast<display::Sprite>(resolveUI(BLOC));
    // Without the block _parts stays empty, so the setters below do nothing and the screen shows
    // no result instead of failing.
    if (!_bloc) {
        Log::w(std::string("Warning : ViewRaceResult -> the layout has no block \"") + BLOC + "\"", this);
        return;
    }
    // Kept in the composition beside the podium on a stage wider than the design frame.
    _bloc->setX(_bloc->x() + GetVantelAssets::offsetX() / 2);
    for (const std::string& name : partNames()) {
        if (auto found = resolveUI(std::string(BLOC) + "." + name))
            _parts[name] = found;
        else
            Log::w("Warning : ViewRaceResult -> the block has no \"" + name + "\"", this);
    }
    for (const char* name : {COMBO_PLAYER, COMBO_OPPONENT}) {
        if (auto icon = part(name)) {
            icon->setScaleX(COMBO_SCALE);
            icon->setScaleY(COMBO_SCALE);
        }
    }
    // Hidden until fill knows the winner and the combos.
    for (const char* name : {COMBO_PLAYER, COMBO_OPPONENT, GREEN_SURLIGN, RED_SURLIGN})
        setVisible(name, false);
}

std::shared_ptr<display::DisplayObject> ViewRaceResult::part(const std::string& name) const
{
    const auto found = _parts.find(name);
    return found == _parts.end() ? nullptr : found->second;
}

// Null both for a missing part and for one that is not a text field; the setText overloads skip
// either case.
std::shared_ptr<display::TextField> ViewRaceResult::text(const std::string& name) const
{
    return std::dynamic_pointer_cast<display::TextField>(part(name));
}

void ViewRaceResult::setText(const std::string& name, const std::string& value, std::uint32_t color)
{
    if (auto field = text(name)) {
        field->setText(value);
        field->setColor(color);
    }
}

void ViewRaceResult::setText(const std::string& name, const std::string& value)
{
    if (auto field = text(name))
        field->setText(value);
}

void ViewRaceResult::setVisible(const std::string& name, bool visible)
{
    if (auto found = part(name))
        found->setVisible(visible);
}

void ViewRaceResult::update(std::shared_ptr<IDataBuilder> record)
{
    BasicView::update(record);
    if (destroyed())
        return;
    auto data = std::dynamic_pointer_cast<DataBuilderRaceResult>(record);
    // An incomplete record leaves the former race and result in place and skips fill, which
    // dereferences both.
    if (!data || !data->race || !data->raceResult) {
        Log::w("Warning : ViewRaceResult -> no finished race to show", this);
        return;
    }
    _race = data->race;
    _raceResult = data->raceResult;
    _world = data->world;
    _user = data->user;
    fill();
}

void ViewRaceResult::fill()
{
    const VORaceResult& result = *_raceResult;
    const VORace& race = *_race;
    const std::int64_t total1 = result.totalScorePlayer1();
    const std::int64_t total2 = result.totalScorePlayer2();
    // A draw is not a win: at 300 to 300 the red highlight shows and the loser's rewards are used.
    const bool won = total1 > total2;

    setText(PLAYER_TITLE, platform::text::Translations::translate(TextKeys::RACERESULT_YOU));
    setText(OPPONENT_TITLE, platform::text::Translations::translate(TextKeys::RACERESULT_OPPONENT));

    setVisible(GREEN_SURLIGN, won);
    setVisible(RED_SURLIGN, !won);
    const int soft = won ? race.rewardSoftWinner() : race.rewardSoftLoser();
    const int hard = won ? race.rewardHardWinner() : race.rewardHardLoser();
    const int xp = won ? race.rewardXPWinner() : race.rewardXPLoser();
    // One currency is shown, and soft comes first. Soft 50 with hard 2 shows 50 and the soft icon;
    // soft 0 with hard 2 shows 2 and the hard icon.
    setText(TXT_REWARD, std::to_string(soft > 0 ? soft : hard));
    setVisible(ICON_SOFT, soft > 0);
    setVisible(ICON_HARD, soft <= 0);
    setText(TXT_XP, std::to_string(xp) + " xp");

    // A loss makes the opponent's total green, a draw leaves both red.
    const std::uint32_t color1 = won ? COLOR_GREEN : COLOR_RED;
    const std::uint32_t color2 = total1 < total2 ? COLOR_GREEN : COLOR_RED;
    setText(SCORE_PLAYER, pointsText(total1), color1);
    setText(SCORE_OPPONENT, pointsText(total2), color2);

    // fill runs again on each valid update, so icons left visible by an earlier result are hidden
    // first.
    setVisible(COMBO_PLAYER, false);
    setVisible(COMBO_OPPONENT, false);
    for (std::size_t r = 0; r < VORaceResult::ROUNDS_COUNT; ++r) {
        const VORound& round = result.rounds()[r];
        const int n = static_cast<int>(r);
        // A tied round is green on both sides.
        setText(roundTextName(n, true), pointsText(round.scorePlayer1),
                round.scorePlayer1 < round.scorePlayer2 ? COLOR_RED : COLOR_GREEN);
        setText(roundTextName(n, false), pointsText(round.scorePlayer2),
                round.scorePlayer2 < round.scorePlayer1 ? COLOR_RED : COLOR_GREEN);
        // Placed after the round's text is written, because the position is measured from that
        // text. Each side has a single icon, so with combos in rounds 0 and 2 it ends up beside
        // round 2.
        if (round.comboPlayer1)
            placeCombo(COMBO_PLAYER, roundTextName(n, true));
        if (round.comboPlayer2)
            placeCombo(COMBO_OPPONENT, roundTextName(n, false));
    }

    setText(POINTS_SPONSOR, pointsText(result.getAllSponsorsPoints()), COLOR_BLUE);
    setText(TITLE_SCORE, platform::text::Translations::translate(TextKeys::RACERESULT_TOTALPOINTS));
    setText(TITLE_REWARD, platform::text::Translations::translate(TextKeys::RACE_INFOS_REWARD));
}

void ViewRaceResult::placeCombo(const std::string& icon, const std::string& roundText)
{
    auto image = part(icon);
    auto field = text(roundText);
    if (!image || !field)
        return;
    // Where the text's lines lie, not the box: the icon follows the number.
    const display::Rectangle lines = field->textBounds();
    // The text bounds are in the field's own units, so they are scaled before the field's position
    // is added. With x 100, lines starting at 10, 40 wide and scale 1, the right edge is 150, and
    // the gap is added to that.
    const double right = field->x() + (lines.x + lines.width) * field->scaleX();
    const double middle = field->y() + (lines.y + lines.height / 2) * field->scaleY();
    image->setX(right + convertXHD(COMBO_GAP));
    // Centres the icon on the text lines: with a middle of 64 and an icon 30 high, y is 49.
    image->setY(middle - image->height() / 2);
    image->setVisible(true);
}

double ViewRaceResult::restingY() const
{
    // On a stage 1000 high, with a converted margin of 50 and a block 300 high, the block rests at
    // 650.
    return SplashLayout::stageHeight() - convertXHD(BOTTOM_MARGIN) - (_bloc ? _bloc->height() : 0);
}

void ViewRaceResult::show(const std::string& transition)
{
    BasicView::show(transition);
    // Cleared so that a view shown again after hide can start the menu music.
    _leaving = false;
    // The top edge starts at the bottom of the stage, out of sight, ready for the slide up.
    if (_bloc)
        _bloc->setY(SplashLayout::stageHeight());

    // With no result stored, the losing jingle is played.
    const bool won = _raceResult && _raceResult->totalScorePlayer1() > _raceResult->totalScorePlayer2();
    // A weak pointer keeps the jingle's callback from holding the view alive; if the view is gone,
    // the callback does nothing.
    std::weak_ptr<display::DisplayObject> weak = sharedSelf();
    AudioEngine::playSound(won ? SoundsList::JINGLE_WIN : SoundsList::JINGLE_LOSE, false, 1, 0, [weak] {
        if (auto self = std::dynamic_pointer_cast<ViewRaceResult>(weak.lock()))
            self->startMenuMusic();
    });

    if (_bloc) {
        display::TweenOptions options;
        options.delay = SHOW_DELAY;
        options.transition = display::Transitions::EASE_OUT_BACK;
        tweenVantel(_bloc, SLIDE_SECONDS, {{"y", restingY()}}, std::move(options));
    }
}

void ViewRaceResult::startMenuMusic()
{
    // The next screen brings its own music: the menu's must not start over a replayed race.
    if (_leaving || _removed || destroyed())
        return;
    // Music that is already playing is left alone instead of being started a second time.
    if (!AudioEngine::isSoundPlaying(SoundsList::MUSIC_MENU))
        AudioEngine::playSound(SoundsList::MUSIC_MENU, true, MUSIC_VOLUME);
}

void ViewRaceResult::hide(const std::string& transition)
{
    BasicView::hide(transition);
    _leaving = true;
    if (_bloc) {
        // The slide in may still be waiting or running. Left in place, it would drive the same y
        // against the slide out.
        if (display::Stage* stage = _bloc->stage())
            stage->juggler().removeTweens(_bloc.get());
        display::TweenOptions options;
        options.transition = display::Transitions::EASE_OUT_BACK;
        tweenVantel(_bloc, SLIDE_SECONDS, {{"y", SplashLayout::stageHeight()}}, std::move(options));
    }
    display::Stage* stage = this->stage() ? this->stage() : display::Stage::current();
    // Without a stage there is no juggler to delay the signal, so HIDDEN goes out at once and
    // whoever waits for it is not left hanging.
    if (!stage) {
        dispatchSignal(HIDDEN);
        return;
    }
    std::weak_ptr<display::DisplayObject> weak = sharedSelf();
    stage->juggler().delayCall(
        [weak] {
            // The view may be removed during the delay, so it is looked up again and tested before
            // the signal is sent.
            auto self = std::dynamic_pointer_cast<ViewRaceResult>(weak.lock());
            if (self && !self->destroyed())
                self->dispatchSignal(HIDDEN);
        },
        HIDDEN_DELAY, lifetime());
}

void ViewRaceResult::remove()
{
    if (_removed)
        return;
    _removed = true;
    // The parts are looked up by name, so they are destroyed before the map is cleared, and the
    // block that holds them follows.
    for (const char* name : {COMBO_PLAYER, COMBO_OPPONENT, GREEN_SURLIGN, RED_SURLIGN})
        UtilsDisplay::destroy(part(name));
    _parts.clear();
    UtilsDisplay::destroy(_bloc);
    _bloc.reset();
    BasicView::remove();
    // The atlases go last, once the block and the base view that draw from them are gone, in the
    // reverse of their listed order.
    for (auto it = TEXTURES.rbegin(); it != TEXTURES.rend(); ++it)
        GetVantelAssets::removeTextureAtlas(*it);
}

} // namespace bramble
