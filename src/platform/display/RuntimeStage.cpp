/*
 * Stores the window and screen sizes as plain numbers, while the frame rate is not stored here but
 * passed through to the current runtime, so the two cannot disagree. The size setters just store
 * their values and send no event.
 */
#include "platform/display/RuntimeStage.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/device/Device.hpp"

namespace platform::display {

RuntimeStage::RuntimeStage()
    : RuntimeStage(device::Device::facts().screenResolutionX, device::Device::facts().screenResolutionY,
                   device::Device::facts().screenResolutionX, device::Device::facts().screenResolutionY)
{
}

RuntimeStage::RuntimeStage(double stageWidth, double stageHeight, double fullScreenWidth,
                           double fullScreenHeight)
    : _stageWidth(stageWidth), _stageHeight(stageHeight), _fullScreenWidth(fullScreenWidth),
      _fullScreenHeight(fullScreenHeight)
{
}

void RuntimeStage::setStageSize(double width, double height)
{
    _stageWidth = width;
    _stageHeight = height;
}

void RuntimeStage::setFullScreenSize(double width, double height)
{
    _fullScreenWidth = width;
    _fullScreenHeight = height;
}

double RuntimeStage::frameRate() const
{
    if (Runtime* runtime = Runtime::current())
        return runtime->frameRate();
    return 30;
}

void RuntimeStage::setFrameRate(double fps)
{
    // Without a runtime the value is dropped, and frameRate goes on answering 30.
    if (Runtime* runtime = Runtime::current())
        runtime->setFrameRate(fps);
}

} // namespace platform::display
