#pragma once

#include "platform/display/DisplayObject.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::display {

// A display object that holds others, drawn in order (the last on top). An index out of range,
// a null child, or a child that would contain its own parent are programming errors
// (std::out_of_range, std::invalid_argument). Listeners of the tree's events may change the
// tree; the container stays consistent.
class DisplayObjectContainer : public DisplayObject {
public:
    using Ptr = std::shared_ptr<DisplayObject>;

    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // On top. A child of another container moves here (without ending its tweens); a child of
    // this one moves to the top.
    template <class T> std::shared_ptr<T> addChild(std::shared_ptr<T> child)
    {
        static_assert(std::is_base_of_v<DisplayObject, T>);
        addChildImpl(child, numChildren());
        return child;
    }
    template <class T> std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index)
    {
        static_assert(std::is_base_of_v<DisplayObject, T>);
        addChildImpl(child, index);
        return child;
    }
    // Leaves the display list (its tweens and delayed calls end, wherever they run); nothing when
    // it is not a child.
    Ptr removeChild(const DisplayObject* child, bool dispose = false);
    Ptr removeChildAt(int index, bool dispose = false);
    // From begin to end inclusive; a negative or too large end means the last child.
    void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);

    Ptr getChildAt(int index) const;
    // The first child of that name, or null.
    Ptr getChildByName(std::string_view name) const;
    // -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int a, int b);
    // A stable sort by the order given.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    int numChildren() const { return static_cast<int>(_children.size()); }
    const std::vector<Ptr>& children() const { return _children; }
    // Whether the object is this container or lies anywhere inside it.
    bool contains(const DisplayObject* object) const;

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& localPoint, bool forTouch = false) override;
    void render(RenderSupport& support, float parentAlpha) const override;
    void dispose() override;

    // Sends a fresh event of the type to this object and every descendant, parents first. The
    // objects are gathered first; those the listeners take off the tree meanwhile still hear it
    // unless `onStageOnly` is set and they have left the stage.
    void broadcastEventWith(const std::string& type, bool onStageOnly = false);

protected:
    // Draws one child with its transform, blend mode and filter.
    static void renderChild(const DisplayObject& child, RenderSupport& support, float alpha);

private:
    friend class DisplayObject;
    friend class Stage;

    void addChildImpl(const Ptr& child, int index);
    Ptr detachAt(int index, bool leaving);
    void checkIndex(int index, int size) const;

    std::vector<Ptr> _children;
};

} // namespace platform::display
