#pragma once

#include "gestures/data/VarsObject.hpp"

#include <memory>
#include <string_view>

namespace bramble {

class Gesture;

// Builds a manager's vars. Every setter answers the builder; a null value removes the key.
class GestureVars {
public:
    GestureVars() = default;
    // Copies the keys of the given vars.
    explicit GestureVars(const VarsObject& vars) : _vars(vars) {}

    GestureVars& prop(std::string_view key, VarsObject::Value value);
    GestureVars& dispatchEvent(bool flag);
    GestureVars& onTouch(OnTouchFunction function);
    GestureVars& onTap(std::shared_ptr<Gesture> description);
    GestureVars& onDoubleTap(std::shared_ptr<Gesture> description);
    GestureVars& onHold(std::shared_ptr<Gesture> description);
    GestureVars& onSwipe(std::shared_ptr<Gesture> description);
    GestureVars& onPan(std::shared_ptr<Gesture> description);
    GestureVars& onPinch(std::shared_ptr<Gesture> description);
    GestureVars& onRotation(std::shared_ptr<Gesture> description);
    GestureVars& onTrigger(OnTriggerFunction function);

    const VarsObject& vars() const { return _vars; }

private:
    VarsObject _vars;
};

} // namespace bramble
