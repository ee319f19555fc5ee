#pragma once

#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace platform::display {

// A 2D affine transform. A point (x, y) maps to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix identity() { return {}; }
    // Scale, then rotate, then move, about the pivot: the transform of a display object.
    static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotation,
                                double pivotX = 0, double pivotY = 0);

    // Each of these applies after what the matrix already does.
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    void rotate(double angle);
    // This matrix followed by m.
    void concat(const Matrix& m);

    double determinant() const { return a * d - b * c; }
    bool isInvertible() const;
    // False (and the matrix unchanged) when it has no inverse: it squashes the plane flat.
    bool invert();

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point transformPoint(double x, double y) const { return transformPoint(Point{x, y}); }
    // Without the translation: for movements.
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The bounds of the transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;

    bool operator==(const Matrix& o) const = default;
};

} // namespace platform::display
