#pragma once

#include "models/vos/VORaceResult.hpp"
#include "vantel/ui/BasicUI.hpp"

#include <memory>
#include <string_view>

namespace platform::display {
class DelayedCall;
}

namespace bramble {

class UIAnimal;
class UIBlockAgility;
class UIBlockSpeed;
class UIEndPoint;
class UIStartPoint;
class VORound;

// The track of the race replay: the player's animal in front of the opponent's, the start post
// they leave, the agility and speed blocks and the arrival post, all scrolling with the ground.
// The replay drives it step by step and calls translate() once a frame; it plays each round's
// animations and moves the animals along their course, then runs them off the right edge.
//
// A side whose racer or animal is missing is left out with a warning: the race plays on with
// the other figure alone.
class UISheepsRace : public BasicUI {
public:
    // The arrival post has stopped.
    static constexpr const char* FINISH = "UISheepsRace.FINISH";
    // Both animals have left the screen.
    static constexpr const char* RESULT = "UISheepsRace.RESULT";

    // Design units.
    static constexpr double PLAYER1_Y = 1150;
    static constexpr double PLAYER2_Y = 900;
    static constexpr double MIN_POS = 350;
    static constexpr double AGILITY_REACH = 70;
    static constexpr double SPEED_REACH = 150;
    static constexpr double SPEED_GAP = 175;
    // Times the global scale factor.
    static constexpr double START_POINT_X = -20;
    // Both figures are drawn smaller than on the home screen.
    static constexpr double FIGURE_SCALE = 0.65;
    // Share of the stage width where an animal's course ends.
    static constexpr double MAX_POS_SHARE = 0.8;
    static constexpr double SPONSOR_DELAY = 0.5;

    UISheepsRace(std::shared_ptr<platform::display::DisplayObject> content,
                 std::shared_ptr<VORaceResult> raceResult, double factor);
    ~UISheepsRace() override;

    void startRace();
    void stopRace();
    // Player 1, or 2 for any other number, to the share 0 to 1 of its course, linearly.
    void movePlayer(int player, double share, double seconds);
    // One frame of movement at the base speed, in stage pixels.
    void translate(double speed);
    void startRound(const VORound& round);
    void startCombo(const VORound& round);
    void launchAnimsAfterRound(const VORound& round);
    void playDelayedSponsor();
    void playSponsor();
    // The arrival post enters on the right.
    void finishRace();

    // Null when that side was left out.
    UIAnimal* player1() const { return _player1.get(); }
    UIAnimal* player2() const { return _player2.get(); }
    // Null while not on the track.
    UIStartPoint* startPoint() const { return _startPoint.get(); }
    UIEndPoint* endPoint() const { return _endPoint.get(); }
    UIBlockAgility* blockAgility() const { return _blockAgility.get(); }
    UIBlockSpeed* blockSpeedPlayer1() const { return _blockSpeedPlayer1.get(); }
    UIBlockSpeed* blockSpeedPlayer2() const { return _blockSpeedPlayer2.get(); }

    const std::shared_ptr<VORaceResult>& raceResult() const { return _raceResult; }
    double factor() const { return _factor; }
    // Stage pixels: the two ends of an animal's course.
    int minPos() const { return _minPos; }
    int maxPos() const { return _maxPos; }
    bool isEnd() const { return _isEnd; }

    std::string_view packageName() const override { return "views.components.race"; }

protected:
    // Cancels the pending sponsor animation and tears down the figures and the pieces.
    void onPreDestroy() override;

private:
    std::unique_ptr<UIAnimal> makeFigure(int player, double y);
    void setSpeedRound(int winner);
    // A new sprite beneath every other child of the track.
    std::shared_ptr<platform::display::Sprite> bottomSprite();
    void runOut(double step);
    void moveAgilityBlock(double step);
    void moveSpeedBlock(std::unique_ptr<UIBlockSpeed>& block, UIAnimal* figure, double step);
    void hitAgility(UIAnimal& figure, int result);
    void cancelSponsor();
    void dispatchEvent(const char* type);

    std::shared_ptr<VORaceResult> _raceResult;
    double _factor;
    double _stageWidth;
    int _minPos;
    int _maxPos;
    bool _isEnd = false;
    // RESULT is raised once, even if frames keep coming.
    bool _isOut = false;
    std::unique_ptr<UIAnimal> _player1;
    std::unique_ptr<UIAnimal> _player2;
    std::unique_ptr<UIStartPoint> _startPoint;
    std::unique_ptr<UIEndPoint> _endPoint;
    std::unique_ptr<UIBlockAgility> _blockAgility;
    std::unique_ptr<UIBlockSpeed> _blockSpeedPlayer1;
    std::unique_ptr<UIBlockSpeed> _blockSpeedPlayer2;
    std::shared_ptr<platform::display::DelayedCall> _sponsorCall;
};

} // namespace bramble
