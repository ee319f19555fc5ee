/*
 * Runs the track of one race. The figures and the start post are built at once, while the blocks
 * and the arrival post are created when startRound() and finishRace() ask for them. translate() is
 * the frame step: it shifts the pieces left, while the figures advance only through movePlayer()'s
 * tweens. When the arrival post reaches its stop, FINISH is raised and the following frames push
 * the figures right until both are past the edge, which raises RESULT. Neither event comes unless
 * finishRace() has been called. Figures and pieces can be null, so the steps test them before use.
 */
#include "views/components/race/UISheepsRace.hpp"

#include "consts/SkillsList.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VORound.hpp"
#include "utils/tween/removeDelayVantel.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/race/UIRaceLayer.hpp"
#include "views/components/race/UITrackPieces.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <cmath>
#include <string>
#include <utility>

namespace bramble {

namespace display = platform::display;

namespace {

// destroy() comes before the release, while the object is still whole. The pointer ends up null,
// which the frame code reads as not on the track; an empty one is accepted, so a slot can be
// cleared before refilling without a test.
template <class T> void drop(std::unique_ptr<T>& piece)
{
    if (piece) {
        piece->destroy();
        piece.reset();
    }
}

} // namespace

// _maxPos is computed from _stageWidth, so _stageWidth must stay declared before it in the class.
// Both ends of the course are cut to whole pixels: a stage 1001 wide gives 800.8, kept as 800. The
// width is read once, so a later change of stage size does not move the course.
UISheepsRace::UISheepsRace(std::shared_ptr<display::DisplayObject> content,
                           std::shared_ptr<VORaceResult> raceResult, double factor)
    : BasicUI(std::move(content)), _raceResult(std::move(raceResult)), _factor(factor),
      _stageWidth(SplashLayout::stageWidth()), _minPos(static_cast<int>(convertXHD(MIN_POS))),
      _maxPos(static_cast<int>(MAX_POS_SHARE * _stageWidth))
{
    if (!_raceResult)
        Log::w("Warning : UISheepsRace -> no race result: the track has no animals", this);

    // Added before the figures, so the post lies beneath them.
    auto start = std::make_shared<display::Sprite>();
    addChild(start);
    _startPoint = std::make_unique<UIStartPoint>(start);
    _startPoint->setX(START_POINT_X * GetVantelAssets::scaleFactor());

    // Player 1 is drawn in front.
    _player2 = makeFigure(2, PLAYER2_Y);
    _player1 = makeFigure(1, PLAYER1_Y);
}

UISheepsRace::~UISheepsRace() = default;

// Gives null when the result, the racer or its animal is missing; callers must accept an empty
// side.
std::unique_ptr<UIAnimal> UISheepsRace::makeFigure(int player, double y)
{
    std::shared_ptr<VOAnimal> animal;
    if (_raceResult) {
        const std::shared_ptr<VOPlayer>& racer =
            player == 1 ? _raceResult->player1() : _raceResult->player2();
        if (racer)
            animal = racer->animal();
    }
    if (!animal) {
        // The constructor has already warned about a missing result, so only a missing racer or
        // animal is reported here.
        if (_raceResult)
            Log::w("Warning : UISheepsRace -> player " + std::to_string(player) +
                       " has no animal: that side of the track stays empty",
                   this);
        return nullptr;
    }
    auto sprite = std::make_shared<display::Sprite>();
    addChild(sprite);
    auto figure = std::make_unique<UIAnimal>(sprite, *animal);
    figure->setScale(FIGURE_SCALE);
    figure->setY(convertXHD(y));
    // The same place as share 0 in movePlayer().
    figure->setX(_minPos);
    // On the shared clock, standing.
    figure->play();
    figure->wait();
    return figure;
}

void UISheepsRace::startRace()
{
    for (UIAnimal* figure : {_player1.get(), _player2.get()})
        if (figure)
            figure->run();
}

void UISheepsRace::stopRace()
{
    for (UIAnimal* figure : {_player1.get(), _player2.get()})
        if (figure)
            figure->wait();
}

void UISheepsRace::movePlayer(int player, double share, double seconds)
{
    UIAnimal* figure = player == 1 ? _player1.get() : _player2.get();
    if (!figure)
        return;
    // With a course from 350 to 1550, a share of 0.25 gives 1200 * 0.25 + 350 = 650. The share is
    // not clamped: above 1 the figure goes beyond _maxPos.
    const auto x = static_cast<int>((_maxPos - _minPos) * share + _minPos);
    tweenVantel(figure->content(), seconds, {{"x", static_cast<double>(x)}});
}

void UISheepsRace::translate(double speed)
{
    if (_isOut)
        return;
    // One step is computed per frame and shared by the pieces, so the gaps between them do not
    // drift.
    const double step = UIRaceLayer::wholeStep(speed * _factor);
    if (_isEnd) {
        runOut(step);
        return;
    }
    if (_startPoint) {
        _startPoint->setX(_startPoint->x() - step);
        // The post's x is its left edge, so it is wholly out of sight below minus its width: 120
        // wide, it stays at -120 and is dropped at -121.
        if (_startPoint->x() < -_startPoint->width())
            drop(_startPoint);
    }
    if (_endPoint) {
        _endPoint->setX(_endPoint->x() - step);
        // The post stops with a third of its width before the end of the course: for _maxPos 1550
        // and a width of 300, at 1450. Setting x to the stop takes back any overshoot of the last
        // step.
        const double stop = _maxPos - _endPoint->width() / 3;
        if (_endPoint->x() <= stop) {
            _endPoint->setX(stop);
            // Set before the event, so a listener that asks isEnd() already gets true. Nothing
            // clears it again: a track runs one race.
            _isEnd = true;
            // The blocks wait for the next frame, which runs the animals out instead.
            dispatchEvent(FINISH);
            return;
        }
    }
    moveAgilityBlock(step);
    moveSpeedBlock(_blockSpeedPlayer1, _player1.get(), step);
    moveSpeedBlock(_blockSpeedPlayer2, _player2.get(), step);
}

void UISheepsRace::runOut(double step)
{
    // A missing figure counts as out, so a lone animal can end the race, and with neither present
    // RESULT comes on the first call. On a stage of 1920, a figure 200 wide is out once its x
    // exceeds 2120.
    bool out = true;
    for (UIAnimal* figure : {_player1.get(), _player2.get()}) {
        if (!figure)
            continue;
        figure->setX(figure->x() + step);
        if (!(figure->x() > _stageWidth + figure->width()))
            out = false;
    }
    if (!out)
        return;
    // Set before the event, so a translate() called from a listener returns at once.
    _isOut = true;
    stopRace();
    dispatchEvent(RESULT);
}

void UISheepsRace::moveAgilityBlock(double step)
{
    if (!_blockAgility)
        return;
    UIBlockAgility& block = *_blockAgility;
    block.setX(block.x() - step);
    // Without a result or an agility round the outcome falls back to 0, which hitAgility() plays
    // as a win.
    const VORound* round = _raceResult ? _raceResult->getRoundBySkill(SkillsList::AGILITY) : nullptr;
    // One hit a frame at most: a block that passes both animals at once reaches player 2 next.
    if (block.x() < -block.width()) {
        drop(_blockAgility);
    } else if (_player1 && !block.hitPlayer1 && block.x() < _player1->x() + convertXHD(AGILITY_REACH)) {
        block.hitPlayer1 = true;
        hitAgility(*_player1, round ? round->resultPlayer1 : 0);
    } else if (_player2 && !block.hitPlayer2 && block.x() < _player2->x() + convertXHD(AGILITY_REACH)) {
        block.hitPlayer2 = true;
        hitAgility(*_player2, round ? round->resultPlayer2 : 0);
    }
}

void UISheepsRace::hitAgility(UIAnimal& figure, int result)
{
    // A draw clears the block as a win does.
    if (result > -1)
        figure.winAgility();
    else
        figure.loseAgility();
}

// The owning pointer comes by reference, so that a block past the left edge empties the member
// itself. With no figure the block just passes by.
void UISheepsRace::moveSpeedBlock(std::unique_ptr<UIBlockSpeed>& block, UIAnimal* figure, double step)
{
    if (!block)
        return;
    block->setX(block->x() - step);
    if (block->x() < -block->width()) {
        drop(block);
    } else if (figure && !block->hitPlayer && block->x() < figure->x() + convertXHD(SPEED_REACH)) {
        block->hitPlayer = true;
        figure->playSpeed();
    }
}

std::shared_ptr<display::Sprite> UISheepsRace::bottomSprite()
{
    auto sprite = std::make_shared<display::Sprite>();
    // Index 0 pushes the other children up, so a new piece passes behind the figures and the
    // pieces already there.
    addChildAt(sprite, 0);
    return sprite;
}

void UISheepsRace::startRound(const VORound& round)
{
    if (round.skill == SkillsList::AGILITY) {
        // A block still on the track is replaced; the new one starts with both hit flags clear.
        drop(_blockAgility);
        _blockAgility = std::make_unique<UIBlockAgility>(bottomSprite());
        _blockAgility->setX(_stageWidth);
    } else if (round.skill == SkillsList::SPEED) {
        setSpeedRound(round.resultPlayer1 == 1 ? 1 : 2);
    } else if (round.skill == SkillsList::ATTACK) {
        // The skill is seen from player 1: it attacks in an attack round and defends in a defense
        // round, with player 2 in the opposite role.
        if (_player1)
            _player1->playAttack();
        if (_player2)
            _player2->playDefense();
    } else if (round.skill == SkillsList::DEFENSE) {
        if (_player2)
            _player2->playAttack();
        if (_player1)
            _player1->playDefense();
    } else {
        Log::w("Warning : UISheepsRace -> no round of the skill \"" + round.skill + "\": nothing is played",
               this);
    }
}

void UISheepsRace::setSpeedRound(int winner)
{
    drop(_blockSpeedPlayer1);
    drop(_blockSpeedPlayer2);
    // Each new sprite goes to the bottom, so making player 1's block first keeps it above player
    // 2's.
    _blockSpeedPlayer1 = std::make_unique<UIBlockSpeed>(bottomSprite());
    _blockSpeedPlayer2 = std::make_unique<UIBlockSpeed>(bottomSprite());
    _blockSpeedPlayer2->placeForPlayer2();
    _blockSpeedPlayer1->setX(_stageWidth);
    _blockSpeedPlayer2->setX(_stageWidth);
    // The winner meets its block first; on a draw that is player 2.
    UIBlockSpeed& later = winner == 1 ? *_blockSpeedPlayer2 : *_blockSpeedPlayer1;
    // If the gap converts to 175 pixels, on a stage of 1920 the blocks start at 1920 and 2095.
    later.setX(later.x() + convertXHD(SPEED_GAP));
}

void UISheepsRace::startCombo(const VORound& round)
{
    const auto combo = [](UIAnimal* figure, bool super, bool plain) {
        if (!figure)
            return;
        // The super combo is tested first: a side with both flags set plays that one alone.
        if (super)
            figure->playSuperCombo();
        else if (plain)
            figure->playCombo();
    };
    combo(_player1.get(), round.superComboPlayer1, round.comboPlayer1);
    combo(_player2.get(), round.superComboPlayer2, round.comboPlayer2);
}

// A result of 0 matches no branch, so a draw leaves that side as it is. The sounds follow player
// 1's result even when its figure is missing.
void UISheepsRace::launchAnimsAfterRound(const VORound& round)
{
    // Only the player's side is heard.
    if (round.resultPlayer1 == 1) {
        if (_player1)
            _player1->jumpWin();
        AudioEngine::playSound(SoundsList::ROUND_VICTORY);
    } else if (round.resultPlayer1 == -1) {
        AudioEngine::playSound(SoundsList::ROUND_DEFEAT);
        if (_player1)
            _player1->playLoose();
    }
    if (_player2) {
        if (round.resultPlayer2 == 1)
            _player2->jumpWin();
        else if (round.resultPlayer2 == -1)
            _player2->playLoose();
    }
}

void UISheepsRace::playDelayedSponsor()
{
    // A second request restarts the wait instead of adding another animation.
    cancelSponsor();
    display::Stage* stage = display::Stage::current();
    if (!stage) {
        Log::w("Warning : UISheepsRace -> no stage to wait on: the sponsor animation is not played", this);
        return;
    }
    // Owned by the track: it never runs once the track has gone.
    _sponsorCall = stage->juggler().delayCall([this] { playSponsor(); }, SPONSOR_DELAY, lifetime());
}

void UISheepsRace::playSponsor()
{
    // A direct call takes the place of one still waiting, so the animation does not play twice.
    cancelSponsor();
    if (_player1)
        _player1->playSponsor();
    AudioEngine::playSound(SoundsList::SPONSOR);
}

void UISheepsRace::cancelSponsor()
{
    if (_sponsorCall) {
        removeDelayVantel(_sponsorCall);
        _sponsorCall.reset();
    }
}

void UISheepsRace::finishRace()
{
    // Calling again before the post has stopped sends a new one in from the right edge.
    drop(_endPoint);
    _endPoint = std::make_unique<UIEndPoint>(bottomSprite());
    _endPoint->setX(_stageWidth);
}

void UISheepsRace::dispatchEvent(const char* type)
{
    // The event lives on the stack and lasts only for the dispatch.
    vantel::EventBasic event(type, this);
    dispatch(event);
}

void UISheepsRace::onPreDestroy()
{
    // The waiting call goes first, before the figure it would animate.
    cancelSponsor();
    drop(_player1);
    drop(_player2);
    drop(_startPoint);
    drop(_endPoint);
    drop(_blockAgility);
    drop(_blockSpeedPlayer1);
    drop(_blockSpeedPlayer2);
}

} // namespace bramble
