/*
 * Wraps one display object and passes geometry calls on to it through requireContent, which throws
 * once the content is gone. Notifications take two routes: dispatch tells the signal first, then
 * the event dispatcher. Listeners added with addEventListener are also recorded in _hashListeners,
 * which is how removeListeners can find them again. destroy ends all of this in a fixed order: the
 * subclass hook, the listeners, the content, then the signal and dispatcher. From then on the
 * content pointer is null, and the listener methods return early instead of throwing.
 */
#include "vantel/ui/BasicUI.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/ui/uiBuilder/UIBuilder.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace bramble {

namespace display = platform::display;

namespace {

// Must not return: callers go straight on to use the pointer they have just tested.
void fail(const std::string& text)
{
    throw std::invalid_argument(text);
}

} // namespace

BasicUI::BasicUI(std::shared_ptr<display::DisplayObject> content, std::string layoutName, std::any data)
{
    if (!content)
        fail("UIBasic :: constructor - L'argument de type DisplayObject ne peut être null.");
    _content = std::move(content);
    _layoutName = std::move(layoutName);
    // The stored pointer has the type BasicUI*, even for a subclass, and std::any_cast matches
    // types exactly, so readers must ask for BasicUI* and cast down themselves.
    _data = data.has_value() ? std::move(data) : std::any(this);
    _signal = std::make_unique<SignalType>();
    _dispatcher = std::make_unique<platform::EventDispatcher>();

    // The cast gives null when the content is not a container, which is why a named layout needs
    // one.
    if (!_layoutName.empty() && _layoutName != "none")
        UIBuilder::buildLayout(dynamic_cast<display::DisplayObjectContainer*>(_content.get()), _layoutName);

    // Read after the layout is built, so the defaults include whatever the build changed on the
    // content.
    _defaultScale = {_content->scaleX(), _content->scaleY()};
    _defaultPosition = {_content->x(), _content->y()};
}

// Does not call destroy(): the owner must do so before letting go if onPreDestroy and the display
// teardown are to run. A virtual call from here would no longer reach the subclass anyway.
BasicUI::~BasicUI() = default;

// Gives a mutable reference from a const method, because the widget's constness does not extend to
// the object it points to.
display::DisplayObject& BasicUI::requireContent(const char* operation) const
{
    if (!_content)
        fail(std::string("UIBasic :: ") + operation + " - DisplayObject ne peut être null.");
    return *_content;
}

const std::string& BasicUI::name() const
{
    return requireContent("name").name();
}
void BasicUI::setName(std::string name)
{
    requireContent("name").setName(std::move(name));
}
bool BasicUI::visible() const
{
    return requireContent("visible").visible();
}
void BasicUI::setVisible(bool visible)
{
    requireContent("visible").setVisible(visible);
}
double BasicUI::x() const
{
    return requireContent("x").x();
}
void BasicUI::setX(double x)
{
    requireContent("x").setX(x);
}
double BasicUI::y() const
{
    return requireContent("y").y();
}
void BasicUI::setY(double y)
{
    requireContent("y").setY(y);
}
double BasicUI::rotation() const
{
    return requireContent("rotation").rotation();
}
void BasicUI::setRotation(double radians)
{
    requireContent("rotation").setRotation(radians);
}
double BasicUI::scale() const
{
    // After setScaleX(2) and setScaleY(3) this reads 2.
    return requireContent("scale").scaleX();
}
void BasicUI::setScale(double scale)
{
    requireContent("scale").setScale(scale);
}
double BasicUI::scaleX() const
{
    return requireContent("scaleX").scaleX();
}
void BasicUI::setScaleX(double scaleX)
{
    requireContent("scaleX").setScaleX(scaleX);
}
double BasicUI::scaleY() const
{
    return requireContent("scaleY").scaleY();
}
void BasicUI::setScaleY(double scaleY)
{
    requireContent("scaleY").setScaleY(scaleY);
}
double BasicUI::width() const
{
    return requireContent("width").width();
}
void BasicUI::setWidth(double width)
{
    requireContent("width").setWidth(width);
}
double BasicUI::height() const
{
    return requireContent("height").height();
}
void BasicUI::setHeight(double height)
{
    requireContent("height").setHeight(height);
}
double BasicUI::alpha() const
{
    return requireContent("alpha").alpha();
}
void BasicUI::setAlpha(double alpha)
{
    requireContent("alpha").setAlpha(alpha);
}
bool BasicUI::touchable() const
{
    return requireContent("touchable").touchable();
}
void BasicUI::setTouchable(bool touchable)
{
    requireContent("touchable").setTouchable(touchable);
}

std::optional<display::Rectangle> BasicUI::clipRect() const
{
    // Called for its throw alone. Without it a destroyed widget would look like one whose content
    // is not a sprite, as the cast gives null in both cases.
    requireContent("clipRect");
    if (auto sprite = contentAsSprite())
        return sprite->clipRect();
    return std::nullopt;
}

void BasicUI::setClipRect(std::optional<display::Rectangle> clip)
{
    requireContent("clipRect");
    if (auto sprite = contentAsSprite())
        sprite->setClipRect(clip);
}

display::Point BasicUI::position() const
{
    const display::DisplayObject& content = requireContent("position");
    return {content.x(), content.y()};
}

void BasicUI::setPosition(const display::Point& position)
{
    display::DisplayObject& content = requireContent("position");
    content.setX(position.x);
    content.setY(position.y);
}

display::Point BasicUI::localToGlobal() const
{
    const display::DisplayObject& content = requireContent("localToGlobal");
    const display::Point position{content.x(), content.y()};
    // x and y are measured in the parent's coordinates, so the parent has to convert them;
    // converting through the content would apply its own offset a second time. Content without a
    // parent gives its position unchanged.
    if (const display::DisplayObject* parent = content.parent())
        return parent->localToGlobal(position);
    return position;
}

std::shared_ptr<display::TextField> BasicUI::contentAsTextfield() const
{
    // Like the casts below, gives null on a destroyed widget instead of throwing. The result
    // shares ownership, so keeping it keeps the content alive.
    return std::dynamic_pointer_cast<display::TextField>(_content);
}

std::shared_ptr<display::Sprite> BasicUI::contentAsSprite() const
{
    return std::dynamic_pointer_cast<display::Sprite>(_content);
}

std::shared_ptr<display::DisplayObjectContainer> BasicUI::contentAsContainer() const
{
    return std::dynamic_pointer_cast<display::DisplayObjectContainer>(_content);
}

std::shared_ptr<display::Quad> BasicUI::contentAsQuad() const
{
    return std::dynamic_pointer_cast<display::Quad>(_content);
}

std::shared_ptr<display::Image> BasicUI::contentAsImage() const
{
    return std::dynamic_pointer_cast<display::Image>(_content);
}

std::shared_ptr<display::QuadBatch> BasicUI::contentAsQuadBatch() const
{
    return std::dynamic_pointer_cast<display::QuadBatch>(_content);
}

void BasicUI::move(double x, double y)
{
    setX(x);
    setY(y);
}

void BasicUI::show()
{
    // Visibility changes before the event goes out, so listeners already see the new state. The
    // dispatch stays last because a listener may free the widget, after which no member may be
    // touched.
    requireContent("show").setVisible(true);
    vantel::EventBasic event(SHOWN, this, _data);
    dispatch(event);
}

void BasicUI::hide()
{
    requireContent("hide").setVisible(false);
    vantel::EventBasic event(HIDDEN, this, _data);
    dispatch(event);
}

std::shared_ptr<display::DisplayObject> BasicUI::resolveUI(const std::string& label, bool tryToResolve) const
{
    return UtilsDisplay::resolveUI(&requireContent("resolveUI"), label, tryToResolve);
}

bool BasicUI::canResolveUI(const std::string& label) const
{
    return static_cast<bool>(UtilsDisplay::tryResolveUI(&requireContent("canResolveUI"), label));
}

std::shared_ptr<display::DisplayObject> BasicUI::addChild(std::shared_ptr<display::DisplayObject> child)
{
    if (!child)
        fail("UIBasic :: addChild - L'argument child de type DisplayObject ne peut être null.");
    // Separates the two errors: a destroyed widget is reported here, and content of the wrong kind
    // just below.
    requireContent("addChild");
    auto container = contentAsContainer();
    if (!container)
        fail("UIBasic ::  addChild - L'argument content doit être un DisplayObjectContainer.");
    return container->addChild(std::move(child));
}

std::shared_ptr<display::DisplayObject> BasicUI::addChildAt(std::shared_ptr<display::DisplayObject> child,
                                                            int index)
{
    if (!child)
        fail("UIBasic :: addChildAt - L'argument child de type DisplayObject ne peut être null.");
    requireContent("addChildAt");
    auto container = contentAsContainer();
    if (!container)
        fail("UIBasic ::  addChildAt - L'argument content doit être un DisplayObjectContainer.");
    return container->addChildAt(std::move(child), index);
}

std::shared_ptr<display::DisplayObject>
BasicUI::removeChild(const std::shared_ptr<display::DisplayObject>& child)
{
    requireContent("removeChild");
    if (!child)
        fail("UIBasic :: removeChild - L'argument child de type DisplayObject ne peut être null.");
    auto container = contentAsContainer();
    if (!container)
        fail("UIBasic :: removeChild - L'argument content doit être un DisplayObjectContainer.");
    container->removeChild(child.get());
    return child;
}

void BasicUI::removeFromParent(bool dispose)
{
    // The widget's own pointer still holds the content after the parent has let go of it, so it
    // can be added elsewhere.
    requireContent("removeFromParent").removeFromParent(dispose);
}

BasicUI::SignalId BasicUI::addSignal(SignalListener listener)
{
    // Returns 0 after destroy; since no subscription has that id, callers can use it to mean none.
    if (!_signal)
        return 0;
    return _signal->add(std::move(listener));
}

BasicUI::SignalId BasicUI::removeSignal(SignalId listener)
{
    if (!_signal)
        return 0;
    // The id is handed back as given, whether or not a subscription had it, so the result does not
    // prove that one was removed.
    _signal->remove(listener);
    return listener;
}

// Every listener added is remembered, not only the last one of its type, so that
// removeListeners() detaches them all, as BaseDispatcher does.
void BasicUI::addEventListener(const std::string& type, platform::EventListener listener)
{
    if (!_dispatcher)
        return;
    // Passed as a copy, because the listener is still needed for the record below.
    _dispatcher->addEventListener(type, listener);
    Records records = _hashListeners.get(type).value_or(Records{});
    // Adding A, A and B for one type records A and B once each.
    if (std::find(records.begin(), records.end(), listener) == records.end())
        records.push_back(std::move(listener));
    // records is a separate copy made by value_or, so it must be put back to take effect.
    _hashListeners.put(type, std::move(records));
}

platform::ListenerHandle BasicUI::listen(const std::string& type, platform::EventListener listener)
{
    if (!_dispatcher)
        return {};
    // Leaves no record in _hashListeners: the returned handle detaches the listener, and
    // removeListeners passes it over.
    return _dispatcher->listen(type, std::move(listener));
}

void BasicUI::removeEventListener(const std::string& type, const platform::EventListener& listener)
{
    if (!_dispatcher)
        return;
    _dispatcher->removeEventListener(type, listener);
    auto records = _hashListeners.get(type);
    if (!records)
        return;
    std::erase(*records, listener);
    // A type whose last record goes is dropped from the map, so its keys name only types that
    // still have records.
    if (records->empty())
        _hashListeners.remove(type);
    else
        _hashListeners.put(type, std::move(*records));
}

void BasicUI::removeListeners()
{
    if (_signal)
        _signal->removeAll();
    // Goes by the records and does not empty the dispatcher, so listeners a subclass put on
    // _dispatcher directly stay attached. The records can be walked here because removing from the
    // dispatcher does not change the map; they are cleared once the loop is done.
    if (_dispatcher)
        for (const std::string& type : _hashListeners.keys())
            for (const platform::EventListener& listener : _hashListeners.get(type).value_or(Records{}))
                _dispatcher->removeEventListener(type, listener);
    _hashListeners.clear();
}

void BasicUI::dispatch(platform::Event& event)
{
    // Held in a local so that it can still be asked after the widget is freed. The test below must
    // ask it before _dispatcher, since reading a member of a freed widget is undefined.
    const platform::Lifetime::Ref alive = _lifetime;
    if (_signal)
        _signal->dispatch(event.type());
    // A signal listener may have destroyed the widget, or freed it.
    if (alive.alive() && _dispatcher)
        _dispatcher->dispatchEvent(event);
}

bool BasicUI::hasEventListener(const std::string& type) const
{
    // Asks the dispatcher, not the records, so listeners added through listen count too; signal
    // listeners do not.
    return _dispatcher && _dispatcher->hasEventListener(type);
}

void BasicUI::destroyChildrens()
{
    UtilsDisplay::destroyChildren(&requireContent("destroyChildrens"));
}

std::shared_ptr<display::RenderTexture> BasicUI::copyAsRenderTexture() const
{
    return UtilsDisplay::copyAsRenderTexture(_content.get());
}

std::shared_ptr<display::Texture> BasicUI::copyAsTexture() const
{
    return UtilsDisplay::copyAsTexture(_content.get());
}

std::shared_ptr<display::Image> BasicUI::copyAsImage(bool useRenderTexture) const
{
    return UtilsDisplay::copyAsImage(_content.get(), useRenderTexture);
}

std::shared_ptr<SpriteVantel> BasicUI::copyAsSprite(bool useRenderTexture) const
{
    return UtilsDisplay::copyAsSprite(_content.get(), useRenderTexture);
}

void BasicUI::flatAndCenter()
{
    requireContent("flatAndCenter");
    auto container = contentAsContainer();
    // Unlike the child operations, this logs and returns when the content is not a container.
    if (!container) {
        Log::w("UIBasic :: flatAndCenter - only a container can be flattened", this);
        return;
    }
    // Made before anything is torn down, so a failure here leaves the children as they were.
    auto made = display::RenderTexture::create(container->width(), container->height());
    if (!made) {
        Log::w("UIBasic :: flatAndCenter - no picture of the content: " + made.error(), this);
        return;
    }
    const std::shared_ptr<display::RenderTexture>& texture = made.value();
    // Draws the children one by one, not the container, so the container's own position and scale
    // stay out of the picture. This must come before destroyChildren, which takes the children
    // away.
    for (const auto& child : container->children())
        texture->draw(*child);

    auto image = std::make_shared<display::Image>(texture);
    UtilsDisplay::destroyChildren(container.get());
    // With unscaled content at x 100 and an image 80 wide, the image goes to -40 and the move
    // below takes the content to 140, so the left edge stays at 140 - 40 = 100. The vertical axis
    // works the same way.
    image->setX(-image->width() / 2);
    image->setY(-image->height() / 2);
    container->addChild(image);
    move(x() + image->width() / 2, y() + image->height() / 2);
}

void BasicUI::registerDefaultPosition()
{
    const display::DisplayObject& content = requireContent("registerDefaultPosition");
    // Overwrites the position noted by the constructor. The class only stores it for callers to
    // read and never moves the content back by itself.
    _defaultPosition = {content.x(), content.y()};
}

void BasicUI::registerDefaultScale()
{
    const display::DisplayObject& content = requireContent("registerDefaultScale");
    _defaultScale = {content.scaleX(), content.scaleY()};
}

void BasicUI::destroy()
{
    if (_destroyed)
        return;
    // Set before the hook runs, so a destroy() call coming back from onPreDestroy or the teardown
    // returns at once.
    _destroyed = true;
    // Runs while the content, signal and dispatcher all still exist, so a subclass can use them to
    // release its parts.
    onPreDestroy();
    // Comes before the content teardown, so signal listeners and recorded event listeners hear
    // nothing the widget might dispatch during it.
    removeListeners();
    // Taken out first: the teardown may come back to this widget through its content.
    std::shared_ptr<display::DisplayObject> content = std::move(_content);
    // The local pointer keeps the object alive until the teardown returns, while _content is
    // already null for anyone who asks.
    UtilsDisplay::destroy(content, true);
    // With these two gone, addSignal returns 0, listen returns an empty handle and dispatch
    // reaches no one.
    _signal.reset();
    _dispatcher.reset();
    _hashListeners.clear();
    _defaultPosition = {};
}

} // namespace bramble
