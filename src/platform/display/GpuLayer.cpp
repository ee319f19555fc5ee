/*
 * Sets up a layer in two steps: createInstance builds the stage and makes it current at once, then
 * a deferred call to contextCreated makes the root object. start() hooks the stage and renderFrame
 * into the runtime, and stop() undoes both. The file-level flags are copied into a layer as it is
 * created, so changing them later affects only layers made afterwards.
 */
#include "platform/display/GpuLayer.hpp"

#include "platform/core/Logger.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/RuntimeStage.hpp"
#include "platform/display/Stage.hpp"

#include <stdexcept>

namespace platform::display {

namespace {

bool gMultitouchEnabled = false;
bool gHandleLostContext = false;
GpuLayer* gCurrent = nullptr;

} // namespace

bool GpuLayer::multitouchEnabled()
{
    return gMultitouchEnabled;
}

void GpuLayer::setMultitouchEnabled(bool enabled)
{
    gMultitouchEnabled = enabled;
}

bool GpuLayer::handleLostContext()
{
    return gHandleLostContext;
}

void GpuLayer::setHandleLostContext(bool handle)
{
    gHandleLostContext = handle;
}

GpuLayer::GpuLayer(RootClass rootClass, std::shared_ptr<RuntimeStage> nativeStage,
                   std::optional<Rectangle> viewPort, std::string renderMode, std::string profile)
{
    createInstance(std::move(rootClass), std::move(nativeStage), viewPort, std::move(renderMode),
                   std::move(profile));
}

GpuLayer::~GpuLayer()
{
    // The pending call and the render hook both capture this, so both are withdrawn before the
    // members go.
    _contextCall.cancel();
    stop();
    // A newer layer may have taken over as current, so the globals are cleared only where they
    // still point at this layer or its stage.
    if (gCurrent == this)
        gCurrent = nullptr;
    if (_stage && Stage::current() == _stage.get())
        Stage::setCurrent(nullptr);
}

GpuLayer* GpuLayer::current()
{
    return gCurrent;
}

void GpuLayer::createInstance(RootClass rootClass, std::shared_ptr<RuntimeStage> nativeStage,
                              std::optional<Rectangle> viewPort, std::string renderMode, std::string profile)
{
    // A non-null _stage marks a created layer. These checks come before the first assignment, so a
    // failed one leaves the members as they were.
    if (_stage)
        throw std::logic_error("GpuLayer: the layer is already created");
    if (!nativeStage)
        throw std::logic_error("GpuLayer: no runtime stage to cover");
    Runtime* runtime = Runtime::current();
    if (!runtime)
        throw std::logic_error("GpuLayer: there is no runtime");

    _rootClass = std::move(rootClass);
    _nativeStage = std::move(nativeStage);
    _viewPort =
        viewPort ? *viewPort : Rectangle{0, 0, _nativeStage->stageWidth(), _nativeStage->stageHeight()};
    _renderMode = std::move(renderMode);
    _profile = std::move(profile);
    _multitouch = gMultitouchEnabled;
    _lostContextHandled = gHandleLostContext;
    _stage = Stage::create(_viewPort.width, _viewPort.height);
    Stage::setCurrent(_stage.get());
    gCurrent = this;
    // The context is never ready inside the constructor, so listeners added right after
    // creating the layer hear its notifications.
    _contextCall = runtime->callLater(0, [this] { contextCreated(); });
}

void GpuLayer::contextCreated()
{
    // Set before the event goes out, so a listener that asks contextReady() gets true; root() is
    // still null at that point.
    _contextReady = true;
    Event contextEvent(CONTEXT3D_CREATE);
    dispatchEvent(contextEvent);

    _root = _rootClass ? _rootClass() : nullptr;
    if (!_root) {
        logError("GpuLayer: the root class made no display object");
        return;
    }
    // Added before ROOT_CREATED goes out, so its listeners find the root already on the stage.
    _stage->addChild(_root);
    Event rootEvent(ROOT_CREATED);
    dispatchEvent(rootEvent);
}

void GpuLayer::start()
{
    // A derived layer that has not yet called createInstance has no stage, and start() then does
    // nothing.
    if (_started || !_stage)
        return;
    Runtime* runtime = Runtime::current();
    if (!runtime)
        throw std::logic_error("GpuLayer: there is no runtime");
    _started = true;
    _stage->attachToRuntime(*runtime);
    runtime->setRenderHook([this] { renderFrame(); });
}

void GpuLayer::stop()
{
    if (!_started)
        return;
    _started = false;
    _stage->detachFromRuntime();
    if (Runtime* runtime = Runtime::current())
        runtime->setRenderHook(nullptr);
}

void GpuLayer::renderFrame()
{
    // Looked up on each frame, so a renderer installed after start() is picked up.
    if (Renderer* renderer = Renderer::installed())
        _stage->render(*renderer);
}

} // namespace platform::display
