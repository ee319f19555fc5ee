#pragma once

#include "fw/tools/log/IPackaged.hpp"
#include "vantel/IDestroy.hpp"
#include "platform/core/ListenerHandle.hpp"
#include "platform/core/Signal.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Sprite.hpp"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::display {
class DisplayObject;
class Image;
class RenderTexture;
class Texture;
} // namespace platform::display

namespace bramble {

// The base sprite of every display object the game defines. It carries a free data slot, a
// resting scale and position, and one signal that screens use to talk to their mediators.
// It tears down once: a second destroy does nothing.
class SpriteVantel : public platform::display::Sprite, public IDestroy, public IPackaged {
public:
    // Screens dispatch (type, data); the data is empty when there is none.
    using SignalListener = std::function<void(const std::string& type, const std::any& data)>;
    // Listeners are not comparable, so subscriptions are told apart by id; 0 is never handed out.
    using SignalId = std::uint64_t;

    explicit SpriteVantel(std::any data = {});
    ~SpriteVantel() override;

    const std::any& data() const { return _data; }
    void setData(std::any data) { _data = std::move(data); }
    const platform::display::Point& defaultScale() const { return _defaultScale; }
    void setDefaultScale(platform::display::Point scale) { _defaultScale = scale; }
    const platform::display::Point& defaultPosition() const { return _defaultPosition; }
    void setDefaultPosition(platform::display::Point position) { _defaultPosition = position; }
    bool destroyed() const { return _destroyed; }

    void destroy() override;

    // The descendant at the dotted path of child names; null when it fails, unless
    // `tryToResolve` asks for the error (std::invalid_argument) instead.
    std::shared_ptr<platform::display::DisplayObject> resolveUI(const std::string& label,
                                                                bool tryToResolve = false) const;
    bool canResolveUI(const std::string& label) const;

    std::shared_ptr<platform::display::RenderTexture> copyAsRenderTexture() const;
    std::shared_ptr<platform::display::Texture> copyAsTexture() const;
    std::shared_ptr<platform::display::Image> copyAsImage(bool useRenderTexture = true) const;
    std::shared_ptr<SpriteVantel> copyAsSprite(bool useRenderTexture = true) const;

    // 0 once destroyed.
    SignalId addSignal(SignalListener listener);
    SignalId removeSignal(SignalId listener);
    // Subscribes for as long as the handle lives; empty once destroyed.
    [[nodiscard]] platform::ListenerHandle listenSignal(SignalListener listener);
    // Nothing once destroyed.
    void dispatchSignal(const std::string& type, const std::any& data = {});

    std::string_view packageName() const override { return "vantel.display"; }

protected:
    // Subclasses release their own parts here; it runs once, at the start of the teardown.
    virtual void onPreDestroy() {}

private:
    using SignalType = platform::Signal<const std::string&, const std::any&>;

    std::any _data;
    std::unique_ptr<SignalType> _signal;
    platform::display::Point _defaultScale{1, 1};
    platform::display::Point _defaultPosition{0, 0};
    bool _destroyed = false;
};

} // namespace bramble
