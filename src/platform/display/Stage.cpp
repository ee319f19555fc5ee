/*
 * Steps the display tree once per frame and draws it. Attaching to a runtime registers a hook that
 * calls advanceTime(); drawing is a separate call, which opens and closes the renderer's frame
 * itself. The current stage is a plain pointer shared by the whole process: it owns nothing, and
 * the destructor clears it if it still points at the dying stage.
 */
#include "platform/display/Stage.hpp"

#include "platform/display/EnterFrameEvent.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/TouchProcessor.hpp"

namespace platform::display {

namespace {

Stage* gCurrent = nullptr;

// Collects depth first, a parent before its children. The shared pointers keep each listener alive
// while earlier ones change the tree; an object whose sharedSelf() is null is left out.
void gatherListeners(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out)
{
    if (object.hasEventListener(Event::ENTER_FRAME))
        if (auto self = object.sharedSelf())
            out.push_back(std::move(self));
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            gatherListeners(*child, out);
}

} // namespace

Stage::Stage(double width, double height, std::uint32_t color)
    : _stageWidth(width), _stageHeight(height), _color(color & 0xFFFFFF),
      _juggler(std::make_shared<Juggler>()), _touchProcessor(std::make_unique<TouchProcessor>(*this))
{
    // Only an empty slot is taken. When the current stage dies, a second one that already exists
    // does not move up; it has to be set.
    if (!gCurrent)
        gCurrent = this;
}

Stage::~Stage()
{
    detachFromRuntime();
    if (gCurrent == this)
        gCurrent = nullptr;
}

std::shared_ptr<Stage> Stage::create(double width, double height, std::uint32_t color)
{
    return std::make_shared<Stage>(width, height, color);
}

Stage* Stage::current()
{
    return gCurrent;
}

void Stage::setCurrent(Stage* stage)
{
    gCurrent = stage;
}

double Stage::frameRate() const
{
    // The attached runtime wins over the current one.
    if (Runtime* runtime = _runtime ? _runtime : Runtime::current())
        return runtime->frameRate();
    return 30;
}

void Stage::setFrameRate(double fps)
{
    if (Runtime* runtime = _runtime ? _runtime : Runtime::current())
        runtime->setFrameRate(fps);
}

void Stage::attachToRuntime(Runtime& runtime)
{
    // Detaching first keeps a single hook when this is called twice. The hook captures a bare
    // this, so it must be removed before the stage dies, which the destructor sees to.
    detachFromRuntime();
    _runtime = &runtime;
    _frameHook = runtime.addFrameHook([this](double seconds) { advanceTime(seconds); });
}

void Stage::detachFromRuntime()
{
    // The runtime may be gone before the stage: only a live one is told.
    if (_runtime && Runtime::current() == _runtime)
        _runtime->removeFrameHook(_frameHook);
    _runtime = nullptr;
    _frameHook = 0;
}

void Stage::advanceTime(double seconds)
{
    // A listener of this frame may let go of the stage's last owner.
    const std::shared_ptr<DisplayObject> keep = sharedSelf();
    _touchProcessor->advanceTime(seconds);
    broadcastEnterFrame(seconds);
    _juggler->advanceTime(seconds);
}

void Stage::broadcastEnterFrame(double seconds)
{
    // The list is complete before the first event goes out, so an object added by a listener waits
    // for the next frame. The stage is not in the list; it gets its own event ahead of the others.
    std::vector<std::shared_ptr<DisplayObject>> listeners;
    for (const auto& child : children())
        gatherListeners(*child, listeners);
    if (hasEventListener(Event::ENTER_FRAME)) {
        EnterFrameEvent event(seconds);
        dispatchEvent(event);
    }
    for (const auto& object : listeners) {
        // Taken off the stage by an earlier listener of this frame.
        if (object->stage() != this)
            continue;
        EnterFrameEvent event(seconds);
        object->dispatchEvent(event);
    }
}

int Stage::render(Renderer& renderer) const
{
    renderer.beginFrame(_stageWidth, _stageHeight, _color);
    int drawn = 0;
    {
        RenderSupport support(renderer);
        DisplayObjectContainer::render(support, 1.0f);
        // The count is read after finish(), and the support is gone before endFrame() closes the
        // frame.
        support.finish();
        drawn = support.drawCount();
    }
    renderer.endFrame();
    return drawn;
}

DisplayObject* Stage::hitTest(const Point& localPoint, bool forTouch)
{
    // Only touches are locked out here; a plain hit test still searches a hidden or untouchable
    // stage.
    if (forTouch && (!visible() || !touchable()))
        return nullptr;
    if (!Rectangle{0, 0, _stageWidth, _stageHeight}.containsPoint(localPoint))
        return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(localPoint, forTouch))
        return hit;
    // A point on the stage that no child claims belongs to the stage itself.
    return this;
}

} // namespace platform::display
