/*
 * Builds the list node, which takes over its recogniser; the unnamed priority is dropped.
 */
#include "gestures/core/PropGesture.hpp"

#include "gestures/gestures/GestureRecognizerPlugin.hpp"

namespace bramble {

PropGesture::PropGesture(std::unique_ptr<GestureRecognizerPlugin> recognizer, std::string op0,
                         std::string op1, std::string op2, PropGesture* next, bool continuous, int,
                         int touchesRequired)
    : t(std::move(recognizer)), p0(std::move(op0)), p1(std::move(op1)), p2(std::move(op2)), c(continuous),
      n(touchesRequired), _next(next)
{
    // Only the link between the two nodes is made here; the caller keeps its own head pointer
    // current.
    if (next)
        next->_prev = this;
}

PropGesture::~PropGesture() = default;

} // namespace bramble
