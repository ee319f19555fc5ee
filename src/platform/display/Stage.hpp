#pragma once

#include "platform/core/Runtime.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <cstdint>
#include <memory>

namespace platform::display {

class Juggler;
class Renderer;
class TouchProcessor;

// The root of the display tree: its size in points, its colour, the default juggler and the
// touch input. Its touchable flag is the global touch lock: while it is false no touch reaches
// anything. Its own position, scale and rotation are not used.
//
// Each frame (advanceTime, which the runtime's frame hook calls once attached): queued
// touches are delivered, "enterFrame" goes to every listening object on the stage, then the
// juggler advances. The first stage made becomes the current one (Stage::current()) until it is
// gone or another is set.
class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height, std::uint32_t color = 0x000000);
    ~Stage() override;

    static std::shared_ptr<Stage> create(double width, double height, std::uint32_t color = 0x000000);

    // Null when there is none.
    static Stage* current();
    // nullptr clears it (tests reset it that way).
    static void setCurrent(Stage* stage);

    double stageWidth() const { return _stageWidth; }
    double stageHeight() const { return _stageHeight; }
    void setStageWidth(double v) { _stageWidth = v; }
    void setStageHeight(double v) { _stageHeight = v; }
    // 0xRRGGBB, the colour behind everything.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { _color = color & 0xFFFFFF; }

    Juggler& juggler() { return *_juggler; }
    const std::shared_ptr<Juggler>& sharedJuggler() const { return _juggler; }
    TouchProcessor& touchProcessor() { return *_touchProcessor; }

    // The runtime's frame rate (30 when there is no runtime); setting it changes the runtime's.
    double frameRate() const;
    void setFrameRate(double fps);

    // Installs the frame hook that calls advanceTime with each frame's elapsed seconds.
    void attachToRuntime(Runtime& runtime);
    void detachFromRuntime();

    void advanceTime(double seconds);
    // Draws the stage: a frame cleared to its colour, then every visible object in order.
    // Answers the number of batches drawn.
    int render(Renderer& renderer) const;
    using DisplayObjectContainer::render;

    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;

protected:
    bool isStage() const override { return true; }

private:
    void broadcastEnterFrame(double seconds);

    double _stageWidth;
    double _stageHeight;
    std::uint32_t _color;
    std::shared_ptr<Juggler> _juggler;
    std::unique_ptr<TouchProcessor> _touchProcessor;
    Runtime* _runtime = nullptr;
    Runtime::HookId _frameHook = 0;
};

} // namespace platform::display
