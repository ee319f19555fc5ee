/*
 * Replays a finished race result as a chain of timed steps over a scrolling scene. The constructor
 * builds the scene and listens to each frame; onFrame() scrolls, adjusts the figures' clock and
 * counts down to the one pending step, which queues its successor through setStep(). After the
 * countdown, each round goes through action, optional combo, result, move, sponsors and a second
 * move, then the next round begins. After the last round no step is queued: the runners' own
 * FINISH and RESULT events end the replay. _currentRound selects the data that the steps read, so
 * it changes only between rounds.
 */
#include "views/components/race/UIRace.hpp"

#include "consts/sounds/SoundsList.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOSponsor.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/race/UICountRace.hpp"
#include "views/components/race/UIRaceLayers.hpp"
#include "views/components/race/UIRaceRoundPannel.hpp"
#include "views/components/race/UISheepsRace.hpp"
#include "views/components/race/UISponsor.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/skeleton/WorldClock.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bramble {

namespace display = platform::display;

namespace {

// Which round action waits how long, by the round's skill.
int actionFrames(const std::string& skill)
{
    // An unknown skill gets the defense wait. At 30 frames per second, speed holds the round for
    // 4.5 s and agility for 2.8 s.
    if (skill == "agility")
        return UIRace::FRAMES_AGILITY;
    if (skill == "speed")
        return UIRace::FRAMES_SPEED;
    if (skill == "attack")
        return UIRace::FRAMES_ATTACK;
    return UIRace::FRAMES_DEFENSE;
}

// The cast cuts 22.5 to 22 frames, about 0.73 s at full rate, so the next step comes just before
// the 0.75 s move ends.
constexpr int kMoveFrames = static_cast<int>(UIRace::FRAMES_MOVE);

} // namespace

UIRace::UIRace(std::shared_ptr<display::DisplayObject> content, std::shared_ptr<VOWorld> world,
               std::shared_ptr<VORace> race, std::shared_ptr<VORaceResult> raceResult)
    : BasicUI(std::move(content)), _world(std::move(world)), _race(std::move(race)),
      _raceResult(std::move(raceResult))
{
    setTouchable(false);
    _speed = 2 * convertXHD(SPEED);
    // The better final total is the full scale for share(), so both runners are placed by the same
    // measure.
    if (_raceResult)
        _maxPoints = std::max(_raceResult->totalScorePlayer1(), _raceResult->totalScorePlayer2());
    // Without a container there is no frame listener either, so a step queued by start() is never
    // counted down.
    if (!contentAsContainer()) {
        Log::w("Warning : UIRace -> the replay needs a container", this);
        return;
    }
    // Children are drawn in the order they are added: sky, layers and runners, then the round
    // panel over them.
    buildSky();
    buildLayers();

    auto pannelSprite = std::make_shared<display::Sprite>();
    addChild(pannelSprite);
    _roundPannel = std::make_unique<UIRaceRoundPannel>(pannelSprite);
    _roundPannel->setX(SplashLayout::stageWidth() / 2);
    _roundPannel->setY(0);
    _roundPannel->setVisible(false);

    _frameListening =
        this->content()->listen(platform::Event::ENTER_FRAME, [this](platform::Event& event) { onFrame(event); });
}

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
UIRace::~UIRace() = default;

void UIRace::buildSky()
{
    const double width = SplashLayout::stageWidth();
    const double height = SplashLayout::stageHeight();
    const double skyHeight = convertXHD(SKY_HEIGHT);
    // Without a world or a race the sky stays black.
    VOWorld::Gradient gradient{0x000000, 0x000000};
    if (_world && _race)
        gradient = _world->getGradientByRace(*_race);

    // Measured from the stage's top edge, not shifted by the extra height.
    _sky = std::make_shared<display::Quad>(width, skyHeight);
    // Corners 0 and 1 are the top edge, 2 and 3 the bottom one, so the colour runs downwards. The
    // lower quad goes on in the bottom colour, and has height 0 when the stage is shorter than the
    // sky.
    _sky->setVertexColor(0, gradient[0]);
    _sky->setVertexColor(1, gradient[0]);
    _sky->setVertexColor(2, gradient[1]);
    _sky->setVertexColor(3, gradient[1]);
    addChild(_sky);
    _lowerSky = std::make_shared<display::Quad>(width, std::max(0.0, height - skyHeight), gradient[1]);
    _lowerSky->setY(skyHeight);
    addChild(_lowerSky);
}

// Each placed() call adds a sprite on top of the earlier ones, so the order of these statements is
// the depth order. The runners come between ground and foreground, which therefore passes in front
// of them.
void UIRace::buildLayers()
{
    const double offsetY = GetVantelAssets::offsetY();
    // With no world or race the layers are still created, just without elements, so the code that
    // uses them needs no special case.
    auto elements = [this](const char* layer) {
        return _world && _race ? _world->getClonedRaceElementsByLayer(layer, *_race) : UIRaceLayer::Records{};
    };
    auto placed = [this, offsetY] {
        auto sprite = std::make_shared<display::Sprite>();
        sprite->setY(offsetY);
        addChild(sprite);
        return sprite;
    };

    _layers.push_back(std::make_unique<UISkyLayer>(placed(), 5, UISkyLayer::FACTOR, elements("sky")));
    _layers.push_back(
        std::make_unique<UIBackgroundLayer>(placed(), 4, UIBackgroundLayer::FACTOR, elements("background")));
    _layers.push_back(std::make_unique<UIDecorLayer>(placed(), 3, UIDecorLayer::FACTOR, elements("decor")));
    _layers.push_back(std::make_unique<UIBushLayer>(placed(), 2, UIBushLayer::FACTOR, elements("bush")));
    // A plain pointer that _layers owns. It stays valid when the vector grows, because only the
    // unique_ptr moves, not the layer.
    _bushLayer = _layers.back().get();
    _layers.push_back(std::make_unique<UIGroundLayer>(placed(), 1, UIGroundLayer::FACTOR, elements("ground")));
    _groundLayer = _layers.back().get();

    _sheeps = std::make_unique<UISheepsRace>(placed(), _raceResult, UIGroundLayer::FACTOR);
    _sheepsFinish = _sheeps->listen(UISheepsRace::FINISH, [this](platform::Event&) { onSheepsFinish(); });
    _sheepsResult = _sheeps->listen(UISheepsRace::RESULT, [this](platform::Event&) { onSheepsResult(); });

    _layers.push_back(
        std::make_unique<UIForegroundLayer>(placed(), 0, UIForegroundLayer::FACTOR, elements("foreground")));
}

void UIRace::start()
{
    if (destroyed() || _isResult)
        return;
    setStep(&UIRace::startCount, "startCount", FRAMES_BETWEEN);
}

// Drops the pending step and the frame listener, then marks the result as reached, which also
// makes a later start() do nothing.
void UIRace::skip()
{
    if (destroyed())
        return;
    stopListening();
    _callback = nullptr;
    _callbackName.clear();
    _callbackTime = -1;
    _isStarted = false;
    _isResult = true;
    if (_sheeps)
        _sheeps->stopRace();
}

void UIRace::stopListening()
{
    _frameListening.reset();
}

// There is a single slot: a new step replaces the one that was waiting. The frame count must be
// above 0, or onFrame() never runs the step.
void UIRace::setStep(Step step, const char* name, int frames)
{
    _callback = step;
    _callbackName = name;
    _callbackTime = frames;
}

void UIRace::onFrame(platform::Event& event)
{
    if (_isResult)
        return;
    // Once the runners have arrived the scenery stands still and no step is counted, but the
    // runners still need their frames to get to RESULT.
    if (_isFinished) {
        if (_sheeps)
            _sheeps->translate(_speed);
        return;
    }
    // A runner's event raised during scroll() can reach a listener that destroys this screen, so
    // its life is checked before any member is used again.
    const platform::Lifetime::Ref alive = lifetime();
    if (_isStarted)
        scroll();
    if (!alive.alive() || destroyed())
        return;

    const auto* frame = dynamic_cast<const display::EnterFrameEvent*>(&event);
    measureClock(frame ? frame->passedTime() : 0);

    // A wait of 12 runs the step on the twelfth frame counted. The slot is emptied before the call
    // because the step usually fills it again; clearing it afterwards would lose the next step.
    // The name is left as it was.
    if (_callback && _callbackTime > 0 && --_callbackTime == 0) {
        _callbackTime = -1;
        const Step step = _callback;
        _callback = nullptr;
        (this->*step)();
    }
}

void UIRace::scroll()
{
    // From the foreground to the sky, then the runners and the billboards.
    for (auto it = _layers.rbegin(); it != _layers.rend(); ++it)
        (*it)->translate(_speed);
    // The runners' frame can raise the arrival, which stops the scene from the next frame.
    const platform::Lifetime::Ref alive = lifetime();
    if (_sheeps)
        _sheeps->translate(_speed);
    if (!alive.alive() || destroyed())
        return;
    for (auto it = _sponsors.begin(); it != _sponsors.end();) {
        (*it)->translate(_speed);
        // A billboard is dropped once its right edge has passed the left side of the stage.
        // erase() gives the next iterator, so only the other branch advances.
        if ((*it)->x() < -(*it)->width()) {
            (*it)->destroy();
            it = _sponsors.erase(it);
        } else {
            ++it;
        }
    }
}

// Slows the figures in proportion to the frame rate, to keep them in time with steps counted in
// frames. At 15 frames per second, the window closes after 8 frames, at 0.533 s; the rate is 15
// and the time scale 15 / 30 = 0.5, while each step also takes twice as long.
void UIRace::measureClock(double seconds)
{
    _seconds += seconds;
    ++_frames;
    if (_seconds > MEASURE_SECONDS) {
        _rate = _frames / _seconds;
        _frames = 0;
        _seconds = 0;
    }
    // Every figure of the game shares this clock; the screen sets it back when it goes.
    platform::skeleton::WorldClock::clock().setTimeScale(_rate / STAGE_FPS);
}

// Needs a race result. The clamp keeps the index in 0 to 3 even after stopRoundSponsor() has
// counted past the last round.
const VORound& UIRace::round() const
{
    const std::size_t index = static_cast<std::size_t>(std::clamp(_currentRound, 0, 3));
    return _raceResult->rounds()[index];
}

// Turns points into a fraction of the better final total: with a maximum of 400, 100 points give
// 0.25.
double UIRace::share(std::int64_t points) const
{
    // The speed round gives 100 points to a side, so the larger total is never 0 in a real race.
    if (_maxPoints <= 0)
        return 0;
    return static_cast<double>(points) / static_cast<double>(_maxPoints);
}

void UIRace::startCount()
{
    auto sprite = std::make_shared<display::Sprite>();
    sprite->setX(SplashLayout::stageWidth() / 2);
    sprite->setY(SplashLayout::stageHeight() / 2);
    addChild(sprite);
    _countRace = std::make_unique<UICountRace>(sprite);
    // The countdown is removed before the race starts, so onPreDestroy() finds _countRace null
    // from then on.
    _countFinish = _countRace->listen(UICountRace::FINISH, [this](platform::Event&) {
        _countFinish.reset();
        _countRace->destroy();
        _countRace.reset();
        startRace();
    });
    _countRace->start();
}

void UIRace::startRace()
{
    // Without a result the replay ends here: no START is raised and no step is queued.
    if (!_raceResult)
        return;
    // Only world 0 has race music; every race plays one of its two tracks.
    const int index = static_cast<int>(std::floor(platform::random().next() * 2));
    _musicTrack = std::string(index == 0 ? SoundsList::MUSIC_RACE_WORLD0_0 : SoundsList::MUSIC_RACE_WORLD0_1);
    AudioEngine::playSound(_musicTrack, false, MUSIC_VOLUME);

    _sheeps->startRace();
    // Set before round() is read for the panel.
    _currentRound = 0;
    _roundPannel->setRound(_currentRound, round());
    _roundPannel->show();
    _isStarted = true;
    setStep(&UIRace::startRoundBase, "startRoundBase", FRAMES_BETWEEN);
    // Raised after the first step is queued, so a listener that calls skip() clears that step too.
    vantel::EventBasic started(START, this);
    dispatch(started);
}

void UIRace::startRoundBase()
{
    AudioEngine::playSound(ROUND_START_SOUND);
    _sheeps->startRound(round());
    setStep(&UIRace::startCombo, "startCombo", actionFrames(round().skill));
}

void UIRace::startCombo()
{
    const VORound& current = round();
    // A round without a combo shows its result in this same frame and saves the 30 frames of the
    // combo wait.
    if (!current.comboPlayer1 && !current.comboPlayer2) {
        startAnimAfterCombo();
        return;
    }
    _sheeps->startCombo(current);
    setStep(&UIRace::startAnimAfterCombo, "startAnimAfterCombo", FRAMES_COMBO);
}

void UIRace::startAnimAfterCombo()
{
    _roundPannel->showResult();
    _sheeps->launchAnimsAfterRound(round());
    setStep(&UIRace::replaceSheeps, "replaceSheeps", FRAMES_AFTER_ROUND);
}

// Moves both runners to their scores for this round. Sponsor points are left out here;
// replaceSponsor() adds them in a second move.
void UIRace::replaceSheeps()
{
    _sheeps->movePlayer(1, share(_raceResult->getPlayerScoreAtRound(1, _currentRound)), MOVE_SECONDS);
    _sheeps->movePlayer(2, share(_raceResult->getPlayerScoreAtRound(2, _currentRound)), MOVE_SECONDS);
    setStep(&UIRace::startRoundSponsor, "startRoundSponsor", kMoveFrames);
}

void UIRace::startRoundSponsor()
{
    _roundPannel->hide();
    const auto& slots = _raceResult->sponsors();
    // Each round owns two neighbouring slots: round 0 has 0 and 1, round 2 has 4 and 5. Either may
    // be empty.
    const std::size_t first = static_cast<std::size_t>(2 * _currentRound);
    bool entered = false;
    double offset = 0;
    if (slots[first]) {
        if (const UISponsor* billboard = addSponsor(slots[first], offset)) {
            // The second billboard starts after the first plus a gap: a width of 200 at scale
            // factor 1 gives an offset of 230. If the first is absent, the offset stays 0 and the
            // second takes its place.
            offset = std::trunc(offset + billboard->width() + SPONSOR_GAP * GetVantelAssets::scaleFactor());
            entered = true;
        }
    }
    if (slots[first + 1] && addSponsor(slots[first + 1], offset))
        entered = true;
    // One reaction for the round, even when two billboards come in.
    if (entered)
        _sheeps->playDelayedSponsor();
    setStep(&UIRace::replaceSponsor, "replaceSponsor", FRAMES_SPONSOR);
}

// Puts a billboard just outside the right edge, directly above the ground layer or, for any other
// layer name, the bush layer; both lie behind the runners. _sponsors owns the result, so the
// returned pointer is good only until scroll() drops the billboard.
UISponsor* UIRace::addSponsor(const std::shared_ptr<VOSponsor>& sponsor, double offset)
{
    auto container = contentAsContainer();
    UIRaceLayer* below = sponsor->layer() == "ground" ? _groundLayer : _bushLayer;
    if (!container || !below)
        return nullptr;
    auto sprite = std::make_shared<display::Sprite>();
    sprite->setX(SplashLayout::stageWidth() + offset);
    sprite->setY(GetVantelAssets::offsetY());
    const int index = container->getChildIndex(below->content().get());
    addChildAt(sprite, index + 1);
    // The ground's factor is used even for a billboard by the bushes.
    auto billboard = std::make_unique<UISponsor>(sprite, sponsor, UIGroundLayer::FACTOR);
    const auto& player = _raceResult->player1();
    if (player && player->animal())
        billboard->setSheepName(player->animal()->name());
    _sponsors.push_back(std::move(billboard));
    return _sponsors.back().get();
}

void UIRace::replaceSponsor()
{
    // Only player 1 moves here, as the sponsor points are added to that side alone.
    const std::int64_t points = _raceResult->getPlayerScoreAtRound(1, _currentRound) +
                                _raceResult->getSponsorsPointsByRound(_currentRound);
    _sheeps->movePlayer(1, share(points), MOVE_SECONDS);
    setStep(&UIRace::stopRoundSponsor, "stopRoundSponsor", kMoveFrames);
}

void UIRace::stopRoundSponsor()
{
    // Counted up first, so the panel and the next step read the new round. After the last one, the
    // runners take over through finishRace().
    ++_currentRound;
    if (_currentRound < static_cast<int>(VORaceResult::ROUNDS_COUNT)) {
        _roundPannel->setRound(_currentRound, round());
        _roundPannel->show();
        setStep(&UIRace::startRoundBase, "startRoundBase", FRAMES_BETWEEN);
        return;
    }
    _sheeps->finishRace();
}

void UIRace::onSheepsFinish()
{
    _isFinished = true;
}

void UIRace::onSheepsResult()
{
    // The state is settled before FINISH goes out, so a listener sees isResult() true and may
    // destroy this screen.
    stopListening();
    _isStarted = false;
    _isResult = true;
    vantel::EventBasic finished(FINISH, this);
    dispatch(finished);
}

void UIRace::onPreDestroy()
{
    // The pending step and the listeners go before the children, so nothing can call back into a
    // half-destroyed scene. The countdown exists only if the screen closes while it runs.
    _callback = nullptr;
    _callbackTime = -1;
    stopListening();
    _sheepsFinish.reset();
    _sheepsResult.reset();
    _countFinish.reset();
    if (_countRace)
        _countRace->destroy();
    if (_roundPannel)
        _roundPannel->destroy();
    for (auto& billboard : _sponsors)
        billboard->destroy();
    _sponsors.clear();
    if (_sheeps)
        _sheeps->destroy();
    for (auto& layer : _layers)
        layer->destroy();
    for (auto* quad : {&_sky, &_lowerSky}) {
        if (*quad) {
            (*quad)->removeFromParent(true);
            quad->reset();
        }
    }
    // The clock is every figure's: left slowed or stopped, it would hold them after the race.
    platform::skeleton::WorldClock::clock().setTimeScale(1);
}

} // namespace bramble
