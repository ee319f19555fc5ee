#pragma once

#include "models/vos/VORace.hpp"
#include "models/vos/VORaceResult.hpp"
#include "models/vos/VOWorld.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Event;
}

namespace platform::display {
class Quad;
class Sprite;
} // namespace platform::display

namespace bramble {

class UICountRace;
class UIRaceLayer;
class UIRaceRoundPannel;
class UISheepsRace;
class UISponsor;

// The replay of a race decided before it began: the sky, six parallax layers, the two runners,
// the round panel and the sponsor billboards. Its steps are counted in frames of the 30 frames
// per second stage, so a device that drops frames replays the same steps, only slower; the
// countdown, slides and moves are tweens in seconds.
class UIRace : public BasicUI {
public:
    static constexpr const char* START = "UIRace.START";
    static constexpr const char* FINISH = "UIRace.FINISH";

    // Frames.
    static constexpr int FRAMES_ATTACK = 36;
    static constexpr int FRAMES_DEFENSE = 36;
    static constexpr int FRAMES_AGILITY = 84;
    static constexpr int FRAMES_SPEED = 135;
    static constexpr int FRAMES_AFTER_ROUND = 30;
    static constexpr int FRAMES_COMBO = 30;
    static constexpr int FRAMES_BETWEEN = 12;
    static constexpr int FRAMES_SPONSOR = 45;
    // A move's tween lasts 22.5 frames; the countdown keeps the whole frames.
    static constexpr double FRAMES_MOVE = 22.5;
    static constexpr double MOVE_SECONDS = 0.75;
    static constexpr double STAGE_FPS = 30;
    // The frame rate is measured over windows longer than this.
    static constexpr double MEASURE_SECONDS = 0.5;
    // Design units.
    static constexpr double SKY_HEIGHT = 600;
    static constexpr double SPEED = 17;
    static constexpr double SPONSOR_GAP = 30;
    static constexpr double MUSIC_VOLUME = 0.6;
    static constexpr const char* ROUND_START_SOUND = "sndRoundStart";

    UIRace(std::shared_ptr<platform::display::DisplayObject> content, std::shared_ptr<VOWorld> world,
           std::shared_ptr<VORace> race, std::shared_ptr<VORaceResult> raceResult);
    ~UIRace() override;

    // The countdown 12 frames later.
    void start();
    // Ends the replay at once, without FINISH; tweens and delayed calls under way go on.
    void skip();

    bool isStarted() const { return _isStarted; }
    bool isFinished() const { return _isFinished; }
    bool isResult() const { return _isResult; }
    int currentRound() const { return _currentRound; }
    // Frames before the pending step; -1 when none is pending.
    int callbackTime() const { return _callbackTime; }
    const std::string& stepName() const { return _callbackName; }
    double speed() const { return _speed; }
    std::int64_t maxPoints() const { return _maxPoints; }
    double measuredRate() const { return _rate; }
    // The race track the replay started; "" before the race start.
    const std::string& musicTrack() const { return _musicTrack; }

    UISheepsRace* sheeps() const { return _sheeps.get(); }
    UIRaceRoundPannel* roundPannel() const { return _roundPannel.get(); }
    UICountRace* countRace() const { return _countRace.get(); }
    // From the sky to the foreground.
    const std::vector<std::unique_ptr<UIRaceLayer>>& layers() const { return _layers; }
    const std::vector<std::unique_ptr<UISponsor>>& sponsors() const { return _sponsors; }
    const std::shared_ptr<platform::display::Quad>& sky() const { return _sky; }
    const std::shared_ptr<platform::display::Quad>& lowerSky() const { return _lowerSky; }

    std::string_view packageName() const override { return "views.components.race"; }

protected:
    void onPreDestroy() override;

private:
    using Step = void (UIRace::*)();

    void buildSky();
    void buildLayers();
    void onFrame(platform::Event& event);
    void measureClock(double seconds);
    void setStep(Step step, const char* name, int frames);
    void scroll();

    const VORound& round() const;
    double share(std::int64_t points) const;
    // Null when the scene has no layer to put it by.
    UISponsor* addSponsor(const std::shared_ptr<VOSponsor>& sponsor, double offset);
    void stopListening();

    void startCount();
    void startRace();
    void startRoundBase();
    void startCombo();
    void startAnimAfterCombo();
    void replaceSheeps();
    void startRoundSponsor();
    void replaceSponsor();
    void stopRoundSponsor();
    void onSheepsFinish();
    void onSheepsResult();

    std::shared_ptr<VOWorld> _world;
    std::shared_ptr<VORace> _race;
    std::shared_ptr<VORaceResult> _raceResult;

    std::shared_ptr<platform::display::Quad> _sky;
    std::shared_ptr<platform::display::Quad> _lowerSky;
    std::vector<std::unique_ptr<UIRaceLayer>> _layers;
    UIRaceLayer* _bushLayer = nullptr;
    UIRaceLayer* _groundLayer = nullptr;
    std::unique_ptr<UISheepsRace> _sheeps;
    std::unique_ptr<UIRaceRoundPannel> _roundPannel;
    std::unique_ptr<UICountRace> _countRace;
    std::vector<std::unique_ptr<UISponsor>> _sponsors;

    bool _isStarted = false;
    bool _isFinished = false;
    bool _isResult = false;
    Step _callback = nullptr;
    std::string _callbackName;
    int _callbackTime = -1;
    double _speed = 0;
    std::int64_t _maxPoints = 0;
    int _currentRound = 0;
    int _frames = 0;
    double _seconds = 0;
    double _rate = 0;
    std::string _musicTrack;

    platform::ListenerHandle _frameListening;
    platform::ListenerHandle _sheepsFinish;
    platform::ListenerHandle _sheepsResult;
    platform::ListenerHandle _countFinish;
};

} // namespace bramble
