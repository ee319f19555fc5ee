/*
 * Fills in a gesture description, either through typed setters that chain or through prop(), which
 * picks the member from its name at run time. Both routes write the same public members, so the
 * last write wins whichever was used. Recognisers later read the callbacks, the settings map and
 * the dependency from here.
 */
#include "gestures/data/Gesture.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "gestures/utils/GestureConfigKey.hpp"

#include <string>

namespace bramble {

// Maps a callback's name to the member itself, so that prop() can assign through the pointer. Null
// means the name is no callback, which prop() turns into its warning.
GestureCallback* Gesture::callbackNamed(std::string_view name)
{
    if (name == "recognized")
        return &recognized;
    if (name == "possible")
        return &possible;
    if (name == "failed")
        return &failed;
    if (name == "began")
        return &began;
    if (name == "changed")
        return &changed;
    if (name == "ended")
        return &ended;
    if (name == "cancelled")
        return &cancelled;
    return nullptr;
}

Gesture& Gesture::prop(std::string_view name, PropValue value)
{
    // Taken before the branches because null is accepted for each known name and clears that
    // member, whatever its kind.
    const bool isNull = std::holds_alternative<std::nullptr_t>(value);
    bool taken = false;
    if (name == "type") {
        if (isNull)
            type.clear();
        else if (auto* text = std::get_if<std::string>(&value))
            type = std::move(*text);
        // Still correct after the move above: a moved-from variant alternative stays the active
        // one, so only its content has gone.
        taken = isNull || std::holds_alternative<std::string>(value);
    } else if (name == "config") {
        if (isNull)
            config.clear();
        else if (auto* settings = std::get_if<GestureConfig>(&value))
            config = std::move(*settings);
        taken = isNull || std::holds_alternative<GestureConfig>(value);
    } else if (name == "requireGestureToFail") {
        if (isNull)
            requireGestureToFail.reset();
        else if (auto* other = std::get_if<std::shared_ptr<Gesture>>(&value))
            requireGestureToFail = std::move(*other);
        taken = isNull || std::holds_alternative<std::shared_ptr<Gesture>>(value);
    } else if (GestureCallback* slot = callbackNamed(name)) {
        if (isNull)
            *slot = nullptr;
        else if (auto* callback = std::get_if<GestureCallback>(&value))
            *slot = std::move(*callback);
        taken = isNull || std::holds_alternative<GestureCallback>(value);
    }
    // Reached with taken false for an unknown name as well as for a wrong kind, such as a string
    // given for "began"; the member then keeps its old value.
    if (!taken)
        Log::w("Gesture.prop: no member " + std::string(name) + " takes that value");
    return *this;
}

Gesture& Gesture::onRecognized(GestureCallback callback)
{
    recognized = std::move(callback);
    return *this;
}

Gesture& Gesture::onPossible(GestureCallback callback)
{
    possible = std::move(callback);
    return *this;
}

Gesture& Gesture::onFailed(GestureCallback callback)
{
    failed = std::move(callback);
    return *this;
}

Gesture& Gesture::onBegan(GestureCallback callback)
{
    began = std::move(callback);
    return *this;
}

Gesture& Gesture::onChanged(GestureCallback callback)
{
    changed = std::move(callback);
    return *this;
}

Gesture& Gesture::onEnded(GestureCallback callback)
{
    ended = std::move(callback);
    return *this;
}

Gesture& Gesture::onCancelled(GestureCallback callback)
{
    cancelled = std::move(callback);
    return *this;
}

Gesture& Gesture::gestureRecognizerShouldReceiveTouch(std::function<bool()> predicate)
{
    // An empty predicate removes the key instead of storing an empty function, so a recogniser set
    // up from this config finds no entry to copy.
    if (predicate)
        config[GestureConfigKey::SHOULD_RECEIVE_TOUCH] = std::move(predicate);
    else
        config.erase(GestureConfigKey::SHOULD_RECEIVE_TOUCH);
    return *this;
}

Gesture& Gesture::requireGestureRecognizerToFail(std::shared_ptr<Gesture> description)
{
    requireGestureToFail = std::move(description);
    return *this;
}

Gesture& Gesture::setConfig(const std::string& key, GestureConfigValue value)
{
    config[key] = std::move(value);
    return *this;
}

} // namespace bramble
