#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/BlendMode.hpp"
#include "platform/display/ITweenTarget.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {

class DisplayObjectContainer;
class FragmentFilter;
class RenderSupport;
class Stage;

// The base of everything on the display tree. A parent owns its children (shared pointers);
// the way back up is a plain pointer. Create display objects with std::make_shared: touches and
// the tree's events need the shared owner.
//
// The transform is: move by minus the pivot, scale, rotate (radians, clockwise on screen since
// y grows downwards), then move to (x, y). Events sent to a display object travel its parent
// chain: capture from the stage down, then bubble back up for bubbling events.
class DisplayObject : public EventDispatcher,
                      public ITweenTarget,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    // "added" and "removed" bubble from the child; the stage events go to every object of the
    // subtree that enters or leaves the stage, parents before children.
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

    DisplayObject() = default;
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double v);
    void setY(double v);
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    void setPivotX(double v);
    void setPivotY(double v);
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double v);
    void setScaleY(double v);
    // Reads the horizontal scale; sets both.
    double scale() const { return _scaleX; }
    void setScale(double v);
    // Radians, kept within -pi to pi.
    double rotation() const { return _rotation; }
    void setRotation(double radians);
    // Kept within 0 to 1.
    double alpha() const { return _alpha; }
    void setAlpha(double v);
    bool visible() const { return _visible; }
    void setVisible(bool v) { _visible = v; }
    // An untouchable object, and everything inside an untouchable container, takes no touch.
    bool touchable() const { return _touchable; }
    void setTouchable(bool v) { _touchable = v; }
    BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    const std::shared_ptr<FragmentFilter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<FragmentFilter> filter) { _filter = std::move(filter); }

    // The size of the bounds in the parent's space; setting one changes the scale to match.
    double width() const;
    double height() const;
    void setWidth(double v);
    void setHeight(double v);

    // From this object's space to its parent's.
    const Matrix& transformationMatrix() const;
    // From this object's space to the target's; null is the space of the tree's root.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The bounds of what this object shows, in the target's space (null: the root's).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    // The topmost object at the point (in this object's space). For touches, invisible and
    // untouchable objects take nothing.
    virtual DisplayObject* hitTest(const Point& localPoint, bool forTouch = false);

    // Between this object's space and the root's (the stage's, when on the stage).
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;

    DisplayObjectContainer* parent() const { return _parent; }
    // The topmost ancestor below the stage, or the topmost ancestor when not on a stage.
    DisplayObject* root() const;
    // Null when not on a stage.
    Stage* stage() const;
    // Leaves the display list: the object's tweens and delayed calls end, on whichever juggler
    // holds them (those of its children too).
    void removeFromParent(bool dispose = false);
    // Frees what the object holds (a container disposes its children). It stays usable.
    virtual void dispose();

    // Whether it would draw anything: visible, not fully transparent, not scaled to nothing.
    bool hasVisibleArea() const;
    // Draws into the support, whose matrix already includes this object's transform.
    virtual void render(RenderSupport& support, float parentAlpha) const;

    // Numeric properties by name, for tweens: x, y, scaleX, scaleY, scale, rotation, alpha,
    // pivotX, pivotY, width, height. Subclasses add their own and fall back on these.
    std::optional<double> getProperty(std::string_view name) const override;
    bool setProperty(std::string_view name, double value) override;
    // The owner of its tweens and of the delayed calls made for it: they end with it.
    const Lifetime& lifetime() const override { return _lifetime; }

    // The shared owner of this object, or null when it has none.
    std::shared_ptr<DisplayObject> sharedSelf() { return weak_from_this().lock(); }

protected:
    std::vector<EventDispatcher*> propagationPath() const override;
    virtual bool isStage() const { return false; }
    void invalidateMatrix() { _matrixDirty = true; }

private:
    friend class DisplayObjectContainer;

    std::string _name;
    double _x = 0;
    double _y = 0;
    double _pivotX = 0;
    double _pivotY = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    BlendMode _blendMode = BlendMode::Auto;
    std::shared_ptr<FragmentFilter> _filter;
    DisplayObjectContainer* _parent = nullptr;
    mutable Matrix _matrix;
    mutable bool _matrixDirty = true;
    Lifetime _lifetime;
};

} // namespace platform::display
