/*
 * Rectangle arithmetic on edges: each operation compares left, top, right and bottom and converts
 * the result back to a corner and a size. Empty rectangles are handled apart, so that they never
 * stretch a union.
 */
#include "platform/display/Rectangle.hpp"

#include <algorithm>
#include <limits>

namespace platform::display {

bool Rectangle::containsRect(const Rectangle& r) const
{
    // Shared edges count as inside, so a rectangle contains itself.
    return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
}

bool Rectangle::intersects(const Rectangle& r) const
{
    return !intersection(r).isEmpty();
}

Rectangle Rectangle::intersection(const Rectangle& r) const
{
    const double l = std::max(x, r.x);
    const double t = std::max(y, r.y);
    const double rr = std::min(right(), r.right());
    const double b = std::min(bottom(), r.bottom());
    // Rectangles that merely touch have no overlap. For (0, 0, 10, 10) and (6, 4, 10, 10) the
    // edges are 6, 4, 10 and 10, giving (6, 4, 4, 6).
    if (rr <= l || b <= t)
        return {};
    return {l, t, rr - l, b - t};
}

Rectangle Rectangle::unionWith(const Rectangle& r) const
{
    if (r.isEmpty())
        return *this;
    if (isEmpty())
        return r;
    const double l = std::min(x, r.x);
    const double t = std::min(y, r.y);
    return {l, t, std::max(right(), r.right()) - l, std::max(bottom(), r.bottom()) - t};
}

Rectangle Rectangle::bounding(const Point* points, int count)
{
    // Without points the infinite starting values would end up in the result.
    if (count <= 0)
        return {};
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (int i = 0; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace platform::display
