/*
 * Checks Matrix and Rectangle against results worked out by hand. The matrix tests push points
 * through transformPoint, because the order in which steps are combined shows in where a point
 * lands. They also cover inversion, building a matrix from position, scale, rotation and pivot,
 * and the bounds of a turned rectangle. The last test fixes which edges count as inside and how
 * empty rectangles behave.
 */
#include "platform/display/Matrix.hpp"

#include "DisplayTestSupport.hpp"

#include <gtest/gtest.h>

#include <numbers>

using platform::display::Matrix;
using platform::display::Point;
using platform::display::Rectangle;

TEST(Matrix, OperationsApplyInTheOrderCalled)
{
    constexpr double pi = std::numbers::pi;
    struct Row {
        const char* what;
        Matrix m;
        Point in;
        Point out;
    };
    Matrix translated;
    translated.translate(10, 20);
    // The two matrices built from the same steps in opposite order must differ. Point (1, 1) goes
    // to (2, 3) and then (3, 4) here, but to (2, 2) and then (4, 6) when the move comes first.
    Matrix scaledThenMoved;
    scaledThenMoved.scale(2, 3);
    scaledThenMoved.translate(1, 1);
    Matrix movedThenScaled;
    movedThenScaled.translate(1, 1);
    movedThenScaled.scale(2, 3);
    Matrix rotated;
    rotated.rotate(pi / 2);
    Matrix rotatedThenMoved;
    rotatedThenMoved.rotate(pi / 2);
    rotatedThenMoved.translate(5, 0);
    const std::vector<Row> rows = {
        {"identity", Matrix{}, {3, 4}, {3, 4}},
        {"translate", translated, {1, 1}, {11, 21}},
        {"scale then translate", scaledThenMoved, {1, 1}, {3, 4}},
        {"translate then scale", movedThenScaled, {1, 1}, {4, 6}},
        // y grows downwards: a quarter turn takes the x axis onto the y axis.
        {"rotate", rotated, {1, 0}, {0, 1}},
        {"rotate then translate", rotatedThenMoved, {1, 0}, {5, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_POINT_NEAR(row.m.transformPoint(row.in), row.out.x, row.out.y);
    }
}

TEST(Matrix, ConcatIsThisThenTheOther)
{
    // The last two values are the translation. Scaling first takes (1, 1) to (2, 2) and then (7,
    // 2); moving first takes it to (6, 1) and then (12, 2).
    Matrix scale{2, 0, 0, 2, 0, 0};
    Matrix move{1, 0, 0, 1, 5, 0};
    Matrix scaleThenMove = scale;
    scaleThenMove.concat(move);
    Matrix moveThenScale = move;
    moveThenScale.concat(scale);
    EXPECT_POINT_NEAR(scaleThenMove.transformPoint(1, 1), 7, 2);
    EXPECT_POINT_NEAR(moveThenScale.transformPoint(1, 1), 12, 2);
}

TEST(Matrix, InvertUndoesAndFailsWhenFlat)
{
    Matrix m = Matrix::fromTransform(30, -7, 2, 0.5, 0.7, 4, 9);
    Matrix inv = m;
    ASSERT_TRUE(inv.invert());
    for (const Point p : {Point{0, 0}, Point{13, -2}, Point{-100, 55.5}}) {
        const Point back = inv.transformPoint(m.transformPoint(p));
        EXPECT_POINT_NEAR(back, p.x, p.y);
    }
    // A horizontal scale of 0 puts all points on one line, so there is no way back. The failed
    // call must leave the matrix as it was.
    Matrix flat = Matrix::fromTransform(1, 2, 0, 1, 0);
    const Matrix before = flat;
    EXPECT_FALSE(flat.invert());
    EXPECT_EQ(flat, before);
}

TEST(Matrix, FromTransformTurnsAboutThePivot)
{
    constexpr double pi = std::numbers::pi;
    // The pivot lands on (x, y) whatever the scale and rotation.
    const Matrix m = Matrix::fromTransform(100, 50, 3, 2, pi / 3, 10, 20);
    EXPECT_POINT_NEAR(m.transformPoint(10, 20), 100, 50);
    // The corner one unit right of the pivot, scaled by 3 and turned a sixth of a turn.
    EXPECT_POINT_NEAR(m.transformPoint(11, 20), 100 + 3 * std::cos(pi / 3), 50 + 3 * std::sin(pi / 3));
}

TEST(Matrix, TransformRectGivesTheBoundsOfTheTurnedCorners)
{
    Matrix m;
    m.rotate(std::numbers::pi / 4);
    // The corners land on (0, 0), (7.07, 7.07), (-7.07, 7.07) and (0, 14.14), so the bounds start
    // at x = -7.07 and are 14.14 on each side.
    const Rectangle r = m.transformRect({0, 0, 10, 10});
    EXPECT_NEAR(r.x, -10 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(r.width, 20 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(r.y, 0, 1e-9);
    EXPECT_NEAR(r.height, 20 / std::sqrt(2.0), 1e-9);
}

TEST(Rectangle, EdgesAndSetOperations)
{
    const Rectangle r{0, 0, 10, 10};
    EXPECT_TRUE(r.contains(0, 0));
    EXPECT_FALSE(r.contains(10, 5)); // the right edge is outside
    // With no width the inside left edge and the outside right edge coincide, so not even the
    // corner is contained.
    EXPECT_FALSE((Rectangle{0, 0, 0, 10}).contains(0, 0));
    EXPECT_EQ(r.intersection({5, 5, 10, 10}), (Rectangle{5, 5, 5, 5}));
    EXPECT_TRUE(r.intersection({10, 0, 5, 5}).isEmpty()); // only touching
    // The union spans x from 0 to 25 and y from -5 to 10, including the gap between the two.
    EXPECT_EQ(r.unionWith({20, -5, 5, 5}), (Rectangle{0, -5, 25, 15}));
    EXPECT_EQ(r.unionWith({}), r);
}
