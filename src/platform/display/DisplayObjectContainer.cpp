#include "platform/display/DisplayObjectContainer.hpp"

#include "platform/display/FragmentFilter.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::display {

namespace {

// Every object of the subtree, parents first, with an owner each where there is one.
void gather(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& keep,
            std::vector<DisplayObject*>& out)
{
    out.push_back(&object);
    if (auto self = object.sharedSelf())
        keep.push_back(std::move(self));
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            gather(*child, keep, out);
}

void dispatchTo(const std::vector<DisplayObject*>& objects, const std::string& type, bool onStageOnly)
{
    for (DisplayObject* o : objects) {
        if (onStageOnly && !o->stage())
            continue;
        if (!o->willTrigger(type))
            continue;
        Event event(type);
        o->dispatchEvent(event);
    }
}

// The object and its descendants leave the display list: their tweens and delayed calls end on
// every juggler that holds them, the stage's they leave included, whichever stage is current.
void endAnimations(const DisplayObject& object)
{
    object.lifetime().dropDeferred();
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            endAnimations(*child);
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer()
{
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void DisplayObjectContainer::checkIndex(int index, int size) const
{
    if (index < 0 || index >= size)
        throw std::out_of_range("DisplayObjectContainer: index " + std::to_string(index) + " out of range");
}

void DisplayObjectContainer::addChildImpl(const Ptr& child, int index)
{
    if (!child)
        throw std::invalid_argument("DisplayObjectContainer: the child is null");
    if (index < 0 || index > numChildren())
        throw std::out_of_range("DisplayObjectContainer: index " + std::to_string(index) + " out of range");
    if (child->isStage())
        throw std::invalid_argument("DisplayObjectContainer: the stage cannot be a child");
    if (child.get() == this)
        throw std::invalid_argument("DisplayObjectContainer: an object cannot be its own child");
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
        asContainer && asContainer->contains(this))
        throw std::invalid_argument(
            "DisplayObjectContainer: an object cannot be added to one of its children");

    if (child->_parent == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    if (DisplayObjectContainer* old = child->_parent) {
        const int at = old->getChildIndex(child.get());
        if (at >= 0)
            old->detachAt(at, false);
        // A listener of the removal may have placed it somewhere already.
        if (child->_parent)
            return;
        index = std::min(index, numChildren());
    }
    _children.insert(_children.begin() + index, child);
    child->_parent = this;

    Event added(ADDED, true);
    child->dispatchEvent(added);
    if (stage() && child->_parent == this) {
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get())) {
            container->broadcastEventWith(ADDED_TO_STAGE, true);
        } else if (child->willTrigger(ADDED_TO_STAGE)) {
            Event event(ADDED_TO_STAGE);
            child->dispatchEvent(event);
        }
    }
}

DisplayObjectContainer::Ptr DisplayObjectContainer::detachAt(int index, bool leaving)
{
    Ptr child = _children[static_cast<std::size_t>(index)];
    Event removed(REMOVED, true);
    child->dispatchEvent(removed);
    if (stage()) {
        std::vector<std::shared_ptr<DisplayObject>> keep;
        std::vector<DisplayObject*> objects;
        gather(*child, keep, objects);
        dispatchTo(objects, REMOVED_FROM_STAGE, true);
    }
    // The listeners may have moved it already.
    auto at = std::find(_children.begin(), _children.end(), child);
    if (at != _children.end()) {
        _children.erase(at);
        child->_parent = nullptr;
    }
    if (leaving)
        endAnimations(*child);
    return child;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose)
{
    const int index = getChildIndex(child);
    if (index < 0)
        return nullptr;
    return removeChildAt(index, dispose);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChildAt(int index, bool dispose)
{
    checkIndex(index, numChildren());
    Ptr child = detachAt(index, true);
    if (dispose)
        child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex, bool dispose)
{
    if (endIndex < 0 || endIndex >= numChildren())
        endIndex = numChildren() - 1;
    for (int i = beginIndex; i <= endIndex && beginIndex < numChildren(); ++i)
        removeChildAt(beginIndex, dispose);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildAt(int index) const
{
    checkIndex(index, numChildren());
    return _children[static_cast<std::size_t>(index)];
}

DisplayObjectContainer::Ptr DisplayObjectContainer::getChildByName(std::string_view name) const
{
    for (const auto& child : _children)
        if (child->name() == name)
            return child;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index)
{
    const int old = getChildIndex(child);
    if (old < 0)
        throw std::invalid_argument("DisplayObjectContainer: not a child");
    checkIndex(index, numChildren());
    if (old == index)
        return;
    Ptr keep = _children[static_cast<std::size_t>(old)];
    _children.erase(_children.begin() + old);
    _children.insert(_children.begin() + index, std::move(keep));
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b)
{
    const int ia = getChildIndex(a);
    const int ib = getChildIndex(b);
    if (ia < 0 || ib < 0)
        throw std::invalid_argument("DisplayObjectContainer: not a child");
    swapChildrenAt(ia, ib);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b)
{
    checkIndex(a, numChildren());
    checkIndex(b, numChildren());
    std::swap(_children[static_cast<std::size_t>(a)], _children[static_cast<std::size_t>(b)]);
}

void DisplayObjectContainer::sortChildren(
    const std::function<bool(const DisplayObject&, const DisplayObject&)>& less)
{
    std::stable_sort(_children.begin(), _children.end(),
                     [&](const Ptr& a, const Ptr& b) { return less(*a, *b); });
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const
{
    for (const DisplayObject* o = object; o; o = o->_parent)
        if (o == this)
            return true;
    return false;
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const
{
    if (_children.empty())
        return DisplayObject::getBounds(targetSpace);
    Rectangle out = _children.front()->getBounds(targetSpace);
    double minX = out.x, minY = out.y, maxX = out.right(), maxY = out.bottom();
    for (std::size_t i = 1; i < _children.size(); ++i) {
        const Rectangle r = _children[i]->getBounds(targetSpace);
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.right());
        maxY = std::max(maxY, r.bottom());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& localPoint, bool forTouch)
{
    if (forTouch && (!visible() || !touchable()))
        return nullptr;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        DisplayObject& child = **it;
        Matrix m = child.transformationMatrix();
        // A child scaled to nothing covers no point.
        if (!m.invert())
            continue;
        if (DisplayObject* hit = child.hitTest(m.transformPoint(localPoint), forTouch))
            return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::renderChild(const DisplayObject& child, RenderSupport& support, float alpha)
{
    if (!child.hasVisibleArea())
        return;
    support.pushMatrix(child.transformationMatrix());
    support.pushBlendMode(child.blendMode());
    const FragmentFilter* filter = child.filter().get();
    if (filter && !filter->disposed()) {
        support.pushFilter(*filter, child.getBounds(&child));
        child.render(support, alpha);
        support.popFilter();
    } else {
        child.render(support, alpha);
    }
    support.popBlendMode();
    support.popMatrix();
}

void DisplayObjectContainer::render(RenderSupport& support, float parentAlpha) const
{
    const float alpha = parentAlpha * static_cast<float>(this->alpha());
    for (const auto& child : _children)
        renderChild(*child, support, alpha);
}

void DisplayObjectContainer::dispose()
{
    for (auto it = _children.rbegin(); it != _children.rend(); ++it)
        (*it)->dispose();
    DisplayObject::dispose();
}

void DisplayObjectContainer::broadcastEventWith(const std::string& type, bool onStageOnly)
{
    std::vector<std::shared_ptr<DisplayObject>> keep;
    std::vector<DisplayObject*> objects;
    gather(*this, keep, objects);
    dispatchTo(objects, type, onStageOnly);
}

} // namespace platform::display
