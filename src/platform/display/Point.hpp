#pragma once

#include <cmath>

namespace platform::display {

// A position or a displacement in some coordinate space.
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    static double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    bool operator==(const Point& o) const = default;
};

} // namespace platform::display
