#pragma once

#include "vantel/config/IVantelConfig.hpp"
#include "platform/core/EventListener.hpp"
#include "platform/display/GpuLayer.hpp"

#include <memory>
#include <utility>

namespace bramble {

// The game's GPU layer, made from its settings record. Creation runs in this order: keep the
// settings, _preInit() (the framework-wide flags, which the framework reads when the layer is
// made), make the layer, then init() unless told not to. The layer starts rendering once its
// root object exists.
//
// Made through create(), so that a derived layer's _preInit() runs before the layer exists:
// CustomVantel::create<MyLayer>(config) for a derived layer whose constructor takes the Key first.
class CustomVantel : public platform::display::GpuLayer {
protected:
    struct Key {
        explicit Key() = default;
    };

public:
    template <class Layer = CustomVantel, class... Args> static std::shared_ptr<Layer> create(Args&&... args)
    {
        auto layer = std::make_shared<Layer>(Key{}, std::forward<Args>(args)...);
        layer->_create();
        return layer;
    }

    // A null settings record is a programming error (std::invalid_argument).
    CustomVantel(Key, std::shared_ptr<const IVantelConfig> config, bool autoInit = true);
    ~CustomVantel() override;

    // Applies error checking, statistics, simulated multitouch and anti-aliasing, then waits
    // for the root object (at once if it is already there).
    void init();

    const IVantelConfig& config() const { return *_config; }

protected:
    virtual void _preInit();
    // Heard once: starts the layer.
    virtual void _onRootCreated(platform::Event& event);

    std::shared_ptr<const IVantelConfig> _config;

private:
    void _create();

    bool _autoInit;
    bool _waitingForRoot = false;
    platform::EventListener _rootCreatedListener;
    platform::EventListener _contextCreatedListener;
};

} // namespace bramble
