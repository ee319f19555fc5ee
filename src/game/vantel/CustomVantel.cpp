/*
 * Brings the layer up in steps: flags, instance, per-layer settings, then the wait for the root
 * object. The root may appear before or after init(), so both the event and init() itself lead to
 * _onRootCreated(), and _waitingForRoot lets only the first of them call start().
 */
#include "vantel/CustomVantel.hpp"

#include <stdexcept>

namespace bramble {

CustomVantel::CustomVantel(Key, std::shared_ptr<const IVantelConfig> config, bool autoInit)
    : _config(std::move(config)), _autoInit(autoInit)
{
    if (!_config)
        throw std::invalid_argument("CustomVantel: no settings record");
}

// The root listener captures a bare this, so it must not stay registered past the layer's life.
// Both listeners are empty when init() never ran.
CustomVantel::~CustomVantel()
{
    if (_rootCreatedListener)
        removeEventListener(ROOT_CREATED, _rootCreatedListener);
    if (_contextCreatedListener)
        removeEventListener(CONTEXT3D_CREATE, _contextCreatedListener);
}

void CustomVantel::_create()
{
    _preInit();
    createInstance(_config->rootClass(), _config->stage(), _config->viewPort(), _config->renderMode(),
                   _config->profile());
    if (_autoInit)
        init();
}

void CustomVantel::_preInit()
{
    setMultitouchEnabled(_config->multitouchEnabled());
    setHandleLostContext(_config->handleLostContext());
}

void CustomVantel::init()
{
    setEnableErrorChecking(_config->enableErrorChecking());
    setShowStats(_config->showStats());
    setSimulateMultitouch(_config->simulateMultitouch());
    setAntiAliasing(_config->antiAliasing());

    // Made once and kept, so that a repeated init() and the removals use the same listener
    // objects.
    if (!_rootCreatedListener) {
        _rootCreatedListener = [this](platform::Event& event) { _onRootCreated(event); };
        // The new context changes nothing: the layer keeps its textures' pixels.
        _contextCreatedListener = [](platform::Event&) {};
    }
    // Set before the root check below, because _onRootCreated() returns at once while this is
    // false.
    _waitingForRoot = true;
    addEventListener(ROOT_CREATED, _rootCreatedListener);
    addEventListener(CONTEXT3D_CREATE, _contextCreatedListener);
    // A root made before a late init() has already sent its notification.
    if (root()) {
        platform::Event event(ROOT_CREATED);
        _onRootCreated(event);
    }
}

void CustomVantel::_onRootCreated(platform::Event&)
{
    if (!_waitingForRoot)
        return;
    _waitingForRoot = false;
    removeEventListener(ROOT_CREATED, _rootCreatedListener);
    start();
}

} // namespace bramble
