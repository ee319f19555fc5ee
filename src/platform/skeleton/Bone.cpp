/*
 * Holds a bone's scale, colour and pictures, and the node that shows the current picture. Scale
 * and picture changes only mark the armature's pose as dirty; its validate later writes _world and
 * calls place, which splits the matrix between the node and the image inside it. showDisplay keeps
 * the node's single child in step with _displayIndex, with _shown recording which image that is. A
 * bone can outlive its armature, so that pointer is checked before use.
 */
#include "platform/skeleton/Bone.hpp"

#include "platform/core/Logger.hpp"
#include "platform/skeleton/Armature.hpp"
#include "platform/skeleton/SkeletonData.hpp"

#include <cmath>

namespace platform::skeleton {

namespace {

// A 2D transform as two display objects can hold it: the node moves, rotates by `outer` and
// scales; the picture inside rotates by `inner`. That covers any matrix, skewed ones too
// (a non-uniformly scaled parent with a rotated child).
struct Placement {
    double x = 0;
    double y = 0;
    double outer = 0;
    double scaleX = 1;
    double scaleY = 1;
    double inner = 0;
};

Placement decompose(const display::Matrix& m)
{
    Placement p;
    p.x = m.tx;
    p.y = m.ty;
    const double sx = std::hypot(m.a, m.b);
    if (sx > 0) {
        // Without shear: a rotation and two scales.
        const double shear = (m.a * m.c + m.b * m.d) / sx;
        // The determinant over sx, so a mirrored matrix gives a negative scaleY: a = 2, d = -3
        // with b = c = 0 yields scales 2 and -3.
        const double sy = (m.a * m.d - m.b * m.c) / sx;
        // The tolerance grows with the scales, so rounding noise in a large matrix does not count
        // as shear.
        if (std::abs(shear) <= 1e-9 * (sx + std::abs(sy))) {
            p.outer = std::atan2(m.b, m.a);
            p.scaleX = sx;
            p.scaleY = sy;
            return p;
        }
    }
    // Singular values: M = R(outer) * diag(scaleX, scaleY) * R(inner).
    const double e = (m.a + m.d) / 2;
    const double f = (m.a - m.d) / 2;
    const double g = (m.b + m.c) / 2;
    const double h = (m.b - m.c) / 2;
    const double q = std::hypot(e, h);
    const double r = std::hypot(f, g);
    const double a1 = std::atan2(g, f);
    const double a2 = std::atan2(h, e);
    // The product of the two scales is the determinant. For a = 1, b = 0, c = 1, d = 1, q is about
    // 1.118 and r is 0.5, giving scales of about 1.618 and 0.618.
    p.scaleX = q + r;
    p.scaleY = q - r;
    p.inner = (a2 - a1) / 2;
    p.outer = (a2 + a1) / 2;
    return p;
}

} // namespace

Bone::Bone(Key, Armature* armature, const BoneData& data, std::shared_ptr<Bone> parent)
    : _armature(armature), _name(data.name), _parent(parent), _length(data.length), _rest(data.rest)
{
}

void Bone::setScaleX(double v)
{
    // Infinity is refused as well; either value would spread through the world matrix to all child
    // bones.
    if (!std::isfinite(v)) {
        logWarning("Bone '" + _name + "': a scale that is not a number is ignored");
        return;
    }
    if (v != _scaleX) {
        _scaleX = v;
        changed();
    }
}

void Bone::setScaleY(double v)
{
    if (!std::isfinite(v)) {
        logWarning("Bone '" + _name + "': a scale that is not a number is ignored");
        return;
    }
    if (v != _scaleY) {
        _scaleY = v;
        changed();
    }
}

void Bone::setScale(double v)
{
    setScaleX(v);
    setScaleY(v);
}

void Bone::setColor(std::uint32_t color)
{
    // Drops the top byte, so 0xFF336699 becomes 0x336699. Hidden pictures are coloured too, so
    // switching to one needs no further step.
    _color = color & 0xFFFFFF;
    for (const auto& image : _displays)
        if (image)
            image->setColor(_color);
}

void Bone::setVisible(bool visible)
{
    _visible = visible;
    if (_node)
        _node->setVisible(_visible && _shown);
}

std::shared_ptr<display::Image> Bone::display() const
{
    // An index of -1 or one past the list is valid and means that nothing is shown.
    if (_displayIndex < 0 || _displayIndex >= static_cast<int>(_displays.size()))
        return nullptr;
    return _displays[static_cast<std::size_t>(_displayIndex)];
}

void Bone::setDisplay(std::shared_ptr<display::Image> image, bool disposeOld)
{
    if (!_node) {
        if (!_armature) {
            logWarning("Bone '" + _name + "': its armature is gone; the picture is not shown");
            return;
        }
        _armature->addSlotNode(*this);
    }
    // A slot drawn empty (an item bone the game dresses) takes the picture as the one it shows.
    if (_displays.empty() && _restDisplay < 0) {
        // evaluatePose returns to the rest index when no slot timeline is bound, so leaving it at
        // -1 would hide the new picture on the next advance.
        _restDisplay = 0;
        if (_displayIndex < 0)
            _displayIndex = 0;
    }
    // Replaces the current picture, or the rest one while nothing is shown. With index -1, rest 2
    // and one picture, the list grows to three and the image appears only once index 2 is
    // selected.
    std::size_t at = 0;
    if (_displayIndex >= 0)
        at = static_cast<std::size_t>(_displayIndex);
    else if (_restDisplay >= 0)
        at = static_cast<std::size_t>(_restDisplay);
    if (at >= _displays.size())
        _displays.resize(at + 1);
    const std::shared_ptr<display::Image> old = _displays[at];
    if (old == image)
        return;
    _displays[at] = image;
    // Cleared before old may be freed, so showDisplay never compares against a stale address.
    if (_shown == old.get())
        _shown = nullptr;
    if (old) {
        old->removeFromParent();
        if (disposeOld)
            old->dispose();
    }
    if (image)
        image->setColor(_color);
    showDisplay();
    // The new image gets its rotation and position only in place, which the next validate runs.
    changed();
}

const display::Matrix& Bone::worldMatrix() const
{
    if (_armature)
        _armature->validate();
    return _world;
}

void Bone::attachSlot(const std::string& slotName, std::vector<std::shared_ptr<display::Image>> displays,
                      int restDisplay)
{
    _slotName = slotName;
    _node = std::make_shared<display::Sprite>();
    _node->setName(slotName);
    _displays = std::move(displays);
    _restDisplay = restDisplay;
    _displayIndex = restDisplay;
    showDisplay();
}

void Bone::setDisplayIndex(int index)
{
    // Does not mark the pose dirty itself; evaluatePose does so after its loop, which gets the new
    // image placed.
    if (index != _displayIndex) {
        _displayIndex = index;
        showDisplay();
    }
}

void Bone::showDisplay()
{
    if (!_node)
        return;
    const std::shared_ptr<display::Image> image = display();
    if (image.get() != _shown) {
        _node->removeChildren();
        if (image)
            _node->addChild(image);
        _shown = image.get();
    }
    // An empty slot stays hidden even while _visible is true.
    _node->setVisible(_visible && _shown);
}

void Bone::place()
{
    if (!_node)
        return;
    const Placement p = decompose(_world);
    _node->setX(p.x);
    _node->setY(p.y);
    _node->setRotation(p.outer);
    _node->setScaleX(p.scaleX);
    _node->setScaleY(p.scaleY);
    if (_node->numChildren() > 0) {
        const auto& image = _node->children().front();
        // Overwrites position, scale and rotation set on the image from outside; its pivot is left
        // alone.
        image->setX(0);
        image->setY(0);
        image->setScaleX(1);
        image->setScaleY(1);
        image->setRotation(p.inner);
    }
}

void Bone::changed()
{
    if (_armature)
        _armature->invalidatePose();
}

} // namespace platform::skeleton
