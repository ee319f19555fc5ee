#include "platform/display/DisplayObject.hpp"

#include "platform/core/Logger.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::display {

DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(double v)
{
    if (_x != v) {
        _x = v;
        _matrixDirty = true;
    }
}

void DisplayObject::setY(double v)
{
    if (_y != v) {
        _y = v;
        _matrixDirty = true;
    }
}

void DisplayObject::setPivotX(double v)
{
    if (_pivotX != v) {
        _pivotX = v;
        _matrixDirty = true;
    }
}

void DisplayObject::setPivotY(double v)
{
    if (_pivotY != v) {
        _pivotY = v;
        _matrixDirty = true;
    }
}

void DisplayObject::setScaleX(double v)
{
    if (_scaleX != v) {
        _scaleX = v;
        _matrixDirty = true;
    }
}

void DisplayObject::setScaleY(double v)
{
    if (_scaleY != v) {
        _scaleY = v;
        _matrixDirty = true;
    }
}

void DisplayObject::setScale(double v)
{
    setScaleX(v);
    setScaleY(v);
}

void DisplayObject::setRotation(double radians)
{
    constexpr double pi = std::numbers::pi;
    // remainder rather than a loop: a huge or NaN angle must not hang.
    double r = std::isfinite(radians) ? std::remainder(radians, 2 * pi) : radians;
    if (r == -pi)
        r = pi;
    if (_rotation != r) {
        _rotation = r;
        _matrixDirty = true;
    }
}

void DisplayObject::setAlpha(double v)
{
    _alpha = std::clamp(v, 0.0, 1.0);
}

double DisplayObject::width() const
{
    return getBounds(_parent).width;
}

double DisplayObject::height() const
{
    return getBounds(_parent).height;
}

void DisplayObject::setWidth(double v)
{
    // Measured at scale 1, so that the new scale is exact also for rotated objects.
    setScaleX(1);
    const double actual = width();
    if (actual != 0)
        setScaleX(v / actual);
}

void DisplayObject::setHeight(double v)
{
    setScaleY(1);
    const double actual = height();
    if (actual != 0)
        setScaleY(v / actual);
}

const Matrix& DisplayObject::transformationMatrix() const
{
    if (_matrixDirty) {
        _matrix = Matrix::fromTransform(_x, _y, _scaleX, _scaleY, _rotation, _pivotX, _pivotY);
        _matrixDirty = false;
    }
    return _matrix;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const
{
    if (targetSpace == this)
        return {};
    if (targetSpace == _parent && targetSpace)
        return transformationMatrix();

    // Up from this object to the common ancestor (or the root when there is no target).
    std::vector<const DisplayObject*> targetChain;
    for (const DisplayObject* o = targetSpace; o; o = o->_parent)
        targetChain.push_back(o);
    Matrix toCommon;
    const DisplayObject* common = nullptr;
    for (const DisplayObject* o = this; o; o = o->_parent) {
        if (targetSpace && std::find(targetChain.begin(), targetChain.end(), o) != targetChain.end()) {
            common = o;
            break;
        }
        toCommon.concat(o->transformationMatrix());
    }
    if (!targetSpace || common == targetSpace)
        return toCommon;
    if (!common) {
        logWarning(
            "DisplayObject: the target space is not on the same display tree; the root's space is used");
        return toCommon;
    }
    Matrix targetToCommon;
    for (const DisplayObject* o = targetSpace; o != common; o = o->_parent)
        targetToCommon.concat(o->transformationMatrix());
    if (!targetToCommon.invert())
        return Matrix{0, 0, 0, 0, 0, 0};
    toCommon.concat(targetToCommon);
    return toCommon;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const
{
    const Point origin = getTransformationMatrix(targetSpace).transformPoint(0, 0);
    return {origin.x, origin.y, 0, 0};
}

DisplayObject* DisplayObject::hitTest(const Point& localPoint, bool forTouch)
{
    if (forTouch && (!_visible || !_touchable))
        return nullptr;
    return getBounds(this).containsPoint(localPoint) ? this : nullptr;
}

Point DisplayObject::localToGlobal(const Point& local) const
{
    return getTransformationMatrix(nullptr).transformPoint(local);
}

Point DisplayObject::globalToLocal(const Point& global) const
{
    Matrix m = getTransformationMatrix(nullptr);
    if (!m.invert())
        return {};
    return m.transformPoint(global);
}

DisplayObject* DisplayObject::root() const
{
    const DisplayObject* current = this;
    while (current->_parent) {
        if (current->_parent->isStage())
            return const_cast<DisplayObject*>(current);
        current = current->_parent;
    }
    return const_cast<DisplayObject*>(current);
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->_parent)
        top = top->_parent;
    return top->isStage() ? static_cast<Stage*>(const_cast<DisplayObject*>(top)) : nullptr;
}

void DisplayObject::removeFromParent(bool dispose)
{
    if (_parent)
        _parent->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

void DisplayObject::dispose() {}

bool DisplayObject::hasVisibleArea() const
{
    return _alpha != 0 && _visible && _scaleX != 0 && _scaleY != 0;
}

void DisplayObject::render(RenderSupport&, float) const {}

std::optional<double> DisplayObject::getProperty(std::string_view name) const
{
    if (name == "x")
        return _x;
    if (name == "y")
        return _y;
    if (name == "scaleX" || name == "scale")
        return _scaleX;
    if (name == "scaleY")
        return _scaleY;
    if (name == "rotation")
        return _rotation;
    if (name == "alpha")
        return _alpha;
    if (name == "pivotX")
        return _pivotX;
    if (name == "pivotY")
        return _pivotY;
    if (name == "width")
        return width();
    if (name == "height")
        return height();
    return std::nullopt;
}

bool DisplayObject::setProperty(std::string_view name, double value)
{
    if (name == "x")
        setX(value);
    else if (name == "y")
        setY(value);
    else if (name == "scaleX")
        setScaleX(value);
    else if (name == "scaleY")
        setScaleY(value);
    else if (name == "scale")
        setScale(value);
    else if (name == "rotation")
        setRotation(value);
    else if (name == "alpha")
        setAlpha(value);
    else if (name == "pivotX")
        setPivotX(value);
    else if (name == "pivotY")
        setPivotY(value);
    else if (name == "width")
        setWidth(value);
    else if (name == "height")
        setHeight(value);
    else
        return false;
    return true;
}

std::vector<EventDispatcher*> DisplayObject::propagationPath() const
{
    std::vector<EventDispatcher*> path;
    for (DisplayObjectContainer* p = _parent; p; p = p->_parent)
        path.push_back(p);
    return path;
}

} // namespace platform::display
