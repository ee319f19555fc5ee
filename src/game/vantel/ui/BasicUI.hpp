#pragma once

#include "fw/tools/collections/HashMap.hpp"
#include "fw/tools/log/IPackaged.hpp"
#include "vantel/IDestroy.hpp"
#include "platform/core/Event.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/EventListener.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/core/ListenerHandle.hpp"
#include "platform/core/Signal.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {
class DisplayObjectContainer;
class Image;
class Quad;
class QuadBatch;
class RenderTexture;
class Sprite;
class TextField;
class Texture;
} // namespace platform::display

namespace bramble {

class SpriteVantel;

// The base of every widget. A widget is not a display object: it wraps one, its content, which
// the caller created and usually placed already. It forwards the content's geometry, can build
// a named layout into it, shows and hides it with notifications, carries its own dispatcher and
// signal, takes snapshots, can flatten the content into one centred image, and tears down once.
//
// The child operations and the content checks are programming errors: they throw
// std::invalid_argument with fixed texts. After destroy only destroy() and destroyed() may be
// used.
class BasicUI : public IDestroy, public IPackaged {
public:
    static constexpr const char* SHOWN = "UIBasic.SHOWN";
    static constexpr const char* HIDDEN = "UIBasic.HIDDEN";

    // Signal listeners are told the type of every event the widget dispatches.
    using SignalListener = std::function<void(const std::string& type)>;
    // Subscriptions are told apart by id; 0 is never handed out.
    using SignalId = std::uint64_t;

    // A layout other than "" and "none" is built into the content, which must then be a
    // container; a layout that cannot be found or built is a warning in the log. Without data,
    // `data` is the widget itself (a BasicUI*).
    explicit BasicUI(std::shared_ptr<platform::display::DisplayObject> content,
                     std::string layoutName = "none", std::any data = {});
    ~BasicUI() override;
    BasicUI(const BasicUI&) = delete;
    BasicUI& operator=(const BasicUI&) = delete;

    // Forwarded to the content.
    const std::string& name() const;
    void setName(std::string name);
    bool visible() const;
    void setVisible(bool visible);
    double x() const;
    void setX(double x);
    double y() const;
    void setY(double y);
    // Radians.
    double rotation() const;
    void setRotation(double radians);
    // Reads the horizontal scale; writing sets both.
    double scale() const;
    void setScale(double scale);
    double scaleX() const;
    void setScaleX(double scaleX);
    double scaleY() const;
    void setScaleY(double scaleY);
    double width() const;
    void setWidth(double width);
    double height() const;
    void setHeight(double height);
    double alpha() const;
    void setAlpha(double alpha);
    // Empty when the content is not a sprite or has no clipping; a non-sprite ignores the write.
    std::optional<platform::display::Rectangle> clipRect() const;
    void setClipRect(std::optional<platform::display::Rectangle> clip);
    bool touchable() const;
    void setTouchable(bool touchable);
    platform::display::Point position() const;
    void setPosition(const platform::display::Point& position);

    // The content's position in stage coordinates, converted by the content's parent.
    platform::display::Point localToGlobal() const;

    // Null once destroyed.
    const std::shared_ptr<platform::display::DisplayObject>& content() const { return _content; }
    // Null when the content is not of that kind.
    std::shared_ptr<platform::display::TextField> contentAsTextfield() const;
    std::shared_ptr<platform::display::Sprite> contentAsSprite() const;
    std::shared_ptr<platform::display::DisplayObjectContainer> contentAsContainer() const;
    std::shared_ptr<platform::display::Quad> contentAsQuad() const;
    std::shared_ptr<platform::display::Image> contentAsImage() const;
    std::shared_ptr<platform::display::QuadBatch> contentAsQuadBatch() const;

    bool destroyed() const { return _destroyed; }
    // Ends when the widget is freed: code that runs a listener keeps a Ref and checks it
    // afterwards, since the listener may have let go of the widget.
    const platform::Lifetime& lifetime() const { return _lifetime; }

    const std::any& data() const { return _data; }
    void setData(std::any data) { _data = std::move(data); }
    const platform::display::Point& defaultScale() const { return _defaultScale; }
    void setDefaultScale(platform::display::Point scale) { _defaultScale = scale; }
    const platform::display::Point& defaultPosition() const { return _defaultPosition; }
    void setDefaultPosition(platform::display::Point position) { _defaultPosition = position; }

    void move(double x, double y);

    // Widgets override these with tweens, often raising nothing.
    virtual void show();
    virtual void hide();

    // As on SpriteVantel, from the content.
    std::shared_ptr<platform::display::DisplayObject> resolveUI(const std::string& label,
                                                                bool tryToResolve = false) const;
    bool canResolveUI(const std::string& label) const;

    std::shared_ptr<platform::display::DisplayObject>
    addChild(std::shared_ptr<platform::display::DisplayObject> child);
    std::shared_ptr<platform::display::DisplayObject>
    addChildAt(std::shared_ptr<platform::display::DisplayObject> child, int index);
    std::shared_ptr<platform::display::DisplayObject>
    removeChild(const std::shared_ptr<platform::display::DisplayObject>& child);
    void removeFromParent(bool dispose = false);

    // 0 once destroyed.
    SignalId addSignal(SignalListener listener);
    SignalId removeSignal(SignalId listener);

    void addEventListener(const std::string& type, platform::EventListener listener);
    // Adds the listener for as long as the handle lives; the handle may outlive the widget.
    // Empty once destroyed.
    [[nodiscard]] platform::ListenerHandle listen(const std::string& type, platform::EventListener listener);
    // Detaches that listener and forgets its record.
    void removeEventListener(const std::string& type, const platform::EventListener& listener);
    // Removes every listener of the signal and every listener added through the widget: all of
    // them are remembered, not only the last one of each type, as in BaseDispatcher.
    void removeListeners();
    // Tells the signal the event's type first, then sends the event to the listeners; a signal
    // listener that destroyed or freed the widget ends it there.
    void dispatch(platform::Event& event);
    bool hasEventListener(const std::string& type) const;

    // The display teardown on every child of the content.
    void destroyChildrens();

    std::shared_ptr<platform::display::RenderTexture> copyAsRenderTexture() const;
    std::shared_ptr<platform::display::Texture> copyAsTexture() const;
    std::shared_ptr<platform::display::Image> copyAsImage(bool useRenderTexture = true) const;
    std::shared_ptr<SpriteVantel> copyAsSprite(bool useRenderTexture = true) const;

    // Bakes the content's children into one image centred on the content's origin, and moves
    // the widget so that the picture stays where it was.
    void flatAndCenter();

    void registerDefaultPosition();
    void registerDefaultScale();

    void destroy() override;

    std::string_view packageName() const override { return "vantel.ui"; }

protected:
    // Subclasses release their own parts here; it runs once, at the start of the teardown.
    virtual void onPreDestroy() {}

    std::unique_ptr<platform::EventDispatcher> _dispatcher;

private:
    using SignalType = platform::Signal<const std::string&>;
    using Records = std::vector<platform::EventListener>;

    // The content, or the error "UIBasic :: <operation> - DisplayObject ne peut être null.".
    platform::display::DisplayObject& requireContent(const char* operation) const;

    std::shared_ptr<platform::display::DisplayObject> _content;
    std::string _layoutName;
    std::any _data;
    std::unique_ptr<SignalType> _signal;
    HashMap<std::string, Records> _hashListeners;
    platform::display::Point _defaultScale{1, 1};
    platform::display::Point _defaultPosition{0, 0};
    bool _destroyed = false;
    platform::Lifetime _lifetime;
};

} // namespace bramble
