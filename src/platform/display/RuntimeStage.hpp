#pragma once

#include "platform/core/EventDispatcher.hpp"

namespace platform::display {

// The runtime's own stage, beneath the GPU layer: the size of the application's window, the
// size of the whole screen and the frame rate. The GPU layer covers it and takes its size from
// it when it is given no view port.
class RuntimeStage : public EventDispatcher {
public:
    // The screen of the device facts, with a window as large as the screen.
    RuntimeStage();
    RuntimeStage(double stageWidth, double stageHeight, double fullScreenWidth, double fullScreenHeight);

    double stageWidth() const { return _stageWidth; }
    double stageHeight() const { return _stageHeight; }
    void setStageSize(double width, double height);
    double fullScreenWidth() const { return _fullScreenWidth; }
    double fullScreenHeight() const { return _fullScreenHeight; }
    void setFullScreenSize(double width, double height);

    // The runtime's frame rate (30 when there is no runtime); setting it changes the runtime's.
    double frameRate() const;
    void setFrameRate(double fps);

private:
    double _stageWidth;
    double _stageHeight;
    double _fullScreenWidth;
    double _fullScreenHeight;
};

} // namespace platform::display
