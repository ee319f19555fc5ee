#pragma once

#include "platform/display/Point.hpp"

namespace platform::display {

// An axis-aligned rectangle: its top-left corner and its size. A rectangle whose width or height
// is not positive is empty; it contains no point.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    // The left and top edges are inside, the right and bottom edges are not.
    bool contains(double px, double py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    bool containsRect(const Rectangle& r) const;
    bool intersects(const Rectangle& r) const;
    // The overlap; an empty rectangle at (0, 0) when there is none.
    Rectangle intersection(const Rectangle& r) const;
    // The smallest rectangle holding both; an empty side counts for nothing.
    Rectangle unionWith(const Rectangle& r) const;

    // The smallest rectangle holding the points.
    static Rectangle bounding(const Point* points, int count);

    bool operator==(const Rectangle& o) const = default;
};

} // namespace platform::display
