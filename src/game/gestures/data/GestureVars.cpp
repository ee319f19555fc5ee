/*
 * Collects a manager's vars under fixed keys, with each typed setter passing through prop(). There
 * a value that is null in any form takes its key out, so the finished vars hold no empty
 * descriptions or functions.
 */
#include "gestures/data/GestureVars.hpp"

#include "gestures/data/Gesture.hpp"
#include "gestures/utils/GestureType.hpp"

#include <type_traits>

namespace bramble {

GestureVars& GestureVars::prop(std::string_view key, VarsObject::Value value)
{
    // Three kinds of null count: nullptr itself, an empty shared_ptr and an empty function. A bool
    // is never null, so dispatchEvent(false) stores false under its key and does not remove it.
    const bool isNull = std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                return true;
            else if constexpr (std::is_same_v<T, bool>)
                return false;
            else
                return !v;
        },
        value);
    // Removing a key also gives up its place: with tap and pan set, onTap(nullptr) followed by
    // onTap(description) leaves tap behind pan, and the manager builds its recognisers in that
    // order.
    if (isNull)
        _vars.remove(key);
    else
        _vars.set(key, std::move(value));
    return *this;
}

GestureVars& GestureVars::dispatchEvent(bool flag)
{
    return prop("dispatchEvent", flag);
}

GestureVars& GestureVars::onTouch(OnTouchFunction function)
{
    return prop("onTouch", std::move(function));
}

GestureVars& GestureVars::onTap(std::shared_ptr<Gesture> description)
{
    return prop(GestureType::TAP, std::move(description));
}

GestureVars& GestureVars::onDoubleTap(std::shared_ptr<Gesture> description)
{
    return prop(GestureType::DOUBLE_TAP, std::move(description));
}

GestureVars& GestureVars::onHold(std::shared_ptr<Gesture> description)
{
    return prop(GestureType::HOLD, std::move(description));
}

GestureVars& GestureVars::onSwipe(std::shared_ptr<Gesture> description)
{
    return prop(GestureType::SWIPE, std::move(description));
}

GestureVars& GestureVars::onPan(std::shared_ptr<Gesture> description)
{
    return prop(GestureType::PAN, std::move(description));
}

GestureVars& GestureVars::onPinch(std::shared_ptr<Gesture> description)
{
    return prop(GestureType::PINCH, std::move(description));
}

GestureVars& GestureVars::onRotation(std::shared_ptr<Gesture> description)
{
    return prop(GestureType::ROTATE, std::move(description));
}

GestureVars& GestureVars::onTrigger(OnTriggerFunction function)
{
    return prop("onTrigger", std::move(function));
}

} // namespace bramble
