/*
 * Builds, combines and inverts 2D affine transforms, where x' = a·x + c·y + tx and y' = b·x + d·y
 * + ty. The changing methods work in place and append their step after the existing transform, so
 * the order of calls matters.
 */
#include "platform/display/Matrix.hpp"

#include <cmath>

namespace platform::display {

Matrix Matrix::fromTransform(double x, double y, double scaleX, double scaleY, double rotation, double pivotX,
                             double pivotY)
{
    Matrix m;
    if (rotation == 0) {
        m.a = scaleX;
        m.d = scaleY;
    } else {
        const double cos = std::cos(rotation);
        const double sin = std::sin(rotation);
        m.a = cos * scaleX;
        m.b = sin * scaleX;
        m.c = -sin * scaleY;
        m.d = cos * scaleY;
    }
    // Places the pivot exactly at (x, y). Example: x = 100, pivotX = 10, scaleX = 2 without
    // rotation gives tx = 80, and the pivot maps to 10 × 2 + 80 = 100.
    m.tx = x - pivotX * m.a - pivotY * m.c;
    m.ty = y - pivotX * m.b - pivotY * m.d;
    return m;
}

void Matrix::translate(double dx, double dy)
{
    tx += dx;
    ty += dy;
}

void Matrix::scale(double sx, double sy)
{
    a *= sx;
    c *= sx;
    // The offset scales too, as the scaling comes after it: a tx of 10 scaled by 2 becomes 20.
    tx *= sx;
    b *= sy;
    d *= sy;
    ty *= sy;
}

void Matrix::rotate(double angle)
{
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    concat(Matrix{cos, sin, -sin, cos, 0, 0});
}

void Matrix::concat(const Matrix& m)
{
    // Copied because each result needs old values that the lines before it have overwritten.
    const Matrix t = *this;
    a = t.a * m.a + t.b * m.c;
    b = t.a * m.b + t.b * m.d;
    c = t.c * m.a + t.d * m.c;
    d = t.c * m.b + t.d * m.d;
    tx = t.tx * m.a + t.ty * m.c + m.tx;
    ty = t.tx * m.b + t.ty * m.d + m.ty;
}

bool Matrix::isInvertible() const
{
    const double det = determinant();
    return det != 0 && std::isfinite(det);
}

bool Matrix::invert()
{
    // On failure the matrix stays unchanged. Example: a = 2, d = 4, tx = 10 has determinant 8 and
    // inverts to a = 0.5, d = 0.25, tx = -5.
    const double det = determinant();
    if (det == 0 || !std::isfinite(det))
        return false;
    const Matrix t = *this;
    a = t.d / det;
    b = -t.b / det;
    c = -t.c / det;
    d = t.a / det;
    tx = (t.c * t.ty - t.d * t.tx) / det;
    ty = (t.b * t.tx - t.a * t.ty) / det;
    return true;
}

Rectangle Matrix::transformRect(const Rectangle& r) const
{
    // All four corners are needed, since rotation can make any of them the outermost; the result
    // is their upright bounding box.
    const Point corners[4] = {transformPoint(r.x, r.y), transformPoint(r.right(), r.y),
                              transformPoint(r.x, r.bottom()), transformPoint(r.right(), r.bottom())};
    return Rectangle::bounding(corners, 4);
}

} // namespace platform::display
