/*
 * Gives a sprite one signal, a single teardown and shortcuts to UtilsDisplay for lookups and
 * copies. The signal lives from construction until destroy(), and the signal methods test the
 * pointer itself, so after the teardown they quietly do nothing.
 */
#include "vantel/display/SpriteVantel.hpp"

#include "vantel/utils/UtilsDisplay.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/RenderTexture.hpp"

namespace bramble {

SpriteVantel::SpriteVantel(std::any data) : _data(std::move(data)), _signal(std::make_unique<SignalType>()) {}

SpriteVantel::~SpriteVantel() = default;

void SpriteVantel::destroy()
{
    if (_destroyed)
        return;
    // Set before anything else runs, so a destroy() called from onPreDestroy() or from the parts'
    // teardown returns at once.
    _destroyed = true;
    // The signal is still alive here, so a subclass can dispatch a last message or remove its own
    // listeners.
    onPreDestroy();
    if (_signal) {
        _signal->removeAll();
        _signal.reset();
    }
    // Comes back here through IDestroy and returns at once: the flag is set.
    UtilsDisplay::destroyParts(UtilsDisplay::Parts::of(this), true);
}

std::shared_ptr<platform::display::DisplayObject> SpriteVantel::resolveUI(const std::string& label,
                                                                          bool tryToResolve) const
{
    return UtilsDisplay::resolveUI(this, label, tryToResolve);
}

bool SpriteVantel::canResolveUI(const std::string& label) const
{
    // Does the full lookup and keeps only whether it found something; a caller that needs the
    // object can call resolveUI() and test for null.
    return static_cast<bool>(UtilsDisplay::tryResolveUI(this, label));
}

std::shared_ptr<platform::display::RenderTexture> SpriteVantel::copyAsRenderTexture() const
{
    return UtilsDisplay::copyAsRenderTexture(this);
}

std::shared_ptr<platform::display::Texture> SpriteVantel::copyAsTexture() const
{
    return UtilsDisplay::copyAsTexture(this);
}

std::shared_ptr<platform::display::Image> SpriteVantel::copyAsImage(bool useRenderTexture) const
{
    return UtilsDisplay::copyAsImage(this, useRenderTexture);
}

std::shared_ptr<SpriteVantel> SpriteVantel::copyAsSprite(bool useRenderTexture) const
{
    return UtilsDisplay::copyAsSprite(this, useRenderTexture);
}

SpriteVantel::SignalId SpriteVantel::addSignal(SignalListener listener)
{
    if (!_signal)
        return 0;
    return _signal->add(std::move(listener));
}

SpriteVantel::SignalId SpriteVantel::removeSignal(SignalId listener)
{
    if (!_signal)
        return 0;
    // The id comes back as given, whether or not it was subscribed, so a non-zero answer does not
    // prove that a listener was removed.
    _signal->remove(listener);
    return listener;
}

platform::ListenerHandle SpriteVantel::listenSignal(SignalListener listener)
{
    if (!_signal)
        return {};
    return _signal->connect(std::move(listener));
}

void SpriteVantel::dispatchSignal(const std::string& type, const std::any& data)
{
    if (_signal)
        _signal->dispatch(type, data);
}

} // namespace bramble
