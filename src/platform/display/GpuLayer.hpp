#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/Rectangle.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {

class DisplayObject;
class RuntimeStage;
class Stage;

// The GPU layer: owns the GPU stage, creates the root display object on it and, once started,
// advances and draws the stage every frame.
//
// Creating a layer asks for its drawing context, which is ready on the runtime's next frame:
// then "context3DCreate" goes out, the root class is made, added to the GPU stage and
// "rootCreated" goes out. Nothing moves or draws before start(). Drawing goes to the installed
// renderer (Renderer::install) through the runtime's render hook; without one the stage still
// advances, so the layer runs headless.
//
// Render mode, profile and the GPU surface have no counterpart here (one renderer draws
// everything); they are kept as given. The statistics display is a flag only: no overlay is
// drawn. Lost contexts cannot happen (textures keep their pixels), so that flag is kept too.
class GpuLayer : public EventDispatcher {
public:
    static constexpr const char* ROOT_CREATED = "rootCreated";
    static constexpr const char* CONTEXT3D_CREATE = "context3DCreate";

    using RootClass = std::function<std::shared_ptr<DisplayObject>()>;
    template <class T> static RootClass rootClassOf()
    {
        return [] { return std::shared_ptr<DisplayObject>(std::make_shared<T>()); };
    }

    // Settings of the framework as a whole, read by each layer when it is created.
    static bool multitouchEnabled();
    static void setMultitouchEnabled(bool enabled);
    static bool handleLostContext();
    static void setHandleLostContext(bool handle);

    // Without a view port the layer covers the runtime stage's window. Needs a runtime and a
    // runtime stage: without either it is a programming error (std::logic_error).
    GpuLayer(RootClass rootClass, std::shared_ptr<RuntimeStage> nativeStage,
             std::optional<Rectangle> viewPort = std::nullopt, std::string renderMode = "auto",
             std::string profile = "baselineConstrained");
    ~GpuLayer() override;

    // The layer created last, while it exists.
    static GpuLayer* current();

    // The GPU stage, as large as the view port; it is the current stage (Stage::current()).
    const std::shared_ptr<Stage>& stage() const { return _stage; }
    const std::shared_ptr<RuntimeStage>& nativeStage() const { return _nativeStage; }
    const Rectangle& viewPort() const { return _viewPort; }
    const std::string& renderMode() const { return _renderMode; }
    const std::string& profile() const { return _profile; }
    // The framework-wide flags as this layer read them when it was created.
    bool multitouch() const { return _multitouch; }
    bool lostContextHandled() const { return _lostContextHandled; }

    bool contextReady() const { return _contextReady; }
    // Null until "rootCreated".
    const std::shared_ptr<DisplayObject>& root() const { return _root; }

    // From now on every frame advances the stage (touches, "enterFrame", the juggler) and draws it.
    void start();
    void stop();
    bool isStarted() const { return _started; }

    bool enableErrorChecking() const { return _enableErrorChecking; }
    void setEnableErrorChecking(bool v) { _enableErrorChecking = v; }
    bool showStats() const { return _showStats; }
    void setShowStats(bool v) { _showStats = v; }
    bool simulateMultitouch() const { return _simulateMultitouch; }
    void setSimulateMultitouch(bool v) { _simulateMultitouch = v; }
    int antiAliasing() const { return _antiAliasing; }
    void setAntiAliasing(int v) { _antiAliasing = v; }

protected:
    // For a derived layer that must do work of its own before the layer is created: it calls
    // createInstance itself.
    GpuLayer() = default;
    void createInstance(RootClass rootClass, std::shared_ptr<RuntimeStage> nativeStage,
                        std::optional<Rectangle> viewPort, std::string renderMode, std::string profile);

private:
    void contextCreated();
    void renderFrame();

    RootClass _rootClass;
    std::shared_ptr<RuntimeStage> _nativeStage;
    std::shared_ptr<Stage> _stage;
    Rectangle _viewPort;
    std::string _renderMode;
    std::string _profile;
    bool _multitouch = false;
    bool _lostContextHandled = false;
    bool _contextReady = false;
    std::shared_ptr<DisplayObject> _root;
    ScheduledCall _contextCall;
    bool _started = false;
    bool _enableErrorChecking = false;
    bool _showStats = false;
    bool _simulateMultitouch = false;
    int _antiAliasing = 0;
};

} // namespace platform::display
