/*
 * Checks the geometry, properties and events of display objects through small trees of sprites and
 * quads. The nested fixture chains a scaled and moved sprite, a rotated one and a quad, and its
 * tests read the same quad through different target spaces, so that the parent chain and its
 * inverses are exercised together. Plain tests cover what the setters do to their input: sizes
 * become scales, angles are wrapped and alpha is clamped. The last two tests follow the chain
 * upwards, to the root and stage and along the route of an event.
 */
#include "platform/display/DisplayObject.hpp"

#include "DisplayTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

#include <gtest/gtest.h>

#include <numbers>

using namespace platform::display;
using display_test::StageTest;

namespace {
constexpr double pi = std::numbers::pi;

// The tolerance is needed because cos(pi / 2) is not exactly 0 in doubles, so a quarter turn
// leaves tiny remainders in each edge.
void expectRect(const Rectangle& r, double x, double y, double w, double h)
{
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}
} // namespace

// outer (moved, scaled) > inner (rotated a quarter turn about a pivot) > quad 10 x 20.
class NestedSpaces : public ::testing::Test {
protected:
    // Pivot and position of inner are both (5, 10), so the rotation turns the quad about its own
    // centre and leaves that centre in place. The quad's origin, for example, is (-5, -10) from
    // the pivot, turns to (10, -5) and lands at (15, 5) in outer. The expected numbers in the
    // tests below rest on these values.
    void SetUp() override
    {
        outer = std::make_shared<Sprite>();
        outer->setX(100);
        outer->setY(50);
        outer->setScale(2);
        inner = outer->addChild(std::make_shared<Sprite>());
        inner->setPivotX(5);
        inner->setPivotY(10);
        inner->setRotation(pi / 2);
        inner->setX(5);
        inner->setY(10);
        quad = inner->addChild(std::make_shared<Quad>(10, 20));
    }
    std::shared_ptr<Sprite> outer;
    std::shared_ptr<Sprite> inner;
    std::shared_ptr<Quad> quad;
};

TEST_F(NestedSpaces, BoundsInEachTargetSpace)
{
    // Turned about its centre (5, 10), the 10 x 20 quad covers x -5..15, y 5..15 in outer.
    expectRect(quad->getBounds(quad.get()), 0, 0, 10, 20);
    expectRect(quad->getBounds(inner.get()), 0, 0, 10, 20);
    expectRect(quad->getBounds(outer.get()), -5, 5, 20, 10);
    // The root's space: outer's scale 2 and position.
    expectRect(quad->getBounds(nullptr), 90, 60, 40, 20);
    // The quad is the only thing drawn inside outer, so both share one box: x is -5 × 2 + 100 =
    // 90, y is 5 × 2 + 50 = 60, and the 20 x 10 box doubles to 40 x 20.
    expectRect(outer->getBounds(nullptr), 90, 60, 40, 20);
    // From the top down: the outer sprite in the quad's space undoes everything.
    const Rectangle back = outer->getBounds(quad.get());
    expectRect(back, 0, 0, 10, 20);
    // A width is measured in the parent's space, after the object's own scale and rotation: outer
    // gives 20 × 2, and inner gives 20 because the quarter turn lays the quad's height along x.
    EXPECT_NEAR(outer->width(), 40, 1e-9);
    EXPECT_NEAR(inner->width(), 20, 1e-9);
}

TEST_F(NestedSpaces, LocalAndGlobalRoundTrip)
{
    // A round trip alone would still pass if both directions shared the same mistake, which is why
    // a fixed stage position is checked after the loop.
    for (const Point p : {Point{0, 0}, Point{10, 0}, Point{3.5, 17}}) {
        const Point global = quad->localToGlobal(p);
        EXPECT_POINT_NEAR(quad->globalToLocal(global), p.x, p.y);
    }
    // The quad's top right corner, turned a quarter turn about the pivot, lands at (15, 15) in
    // outer, (130, 80) on the stage.
    EXPECT_POINT_NEAR(quad->localToGlobal({10, 0}), 130, 80);
}

TEST_F(NestedSpaces, MatrixBetweenSiblingsGoesThroughTheCommonAncestor)
{
    // The sibling is neither above nor below the quad, so the matrix has to climb to outer and
    // come down again by the inverse of the sibling's own. Outer's scale and position must cancel
    // out of the result.
    auto other = outer->addChild(std::make_shared<Quad>(4, 4));
    other->setX(-5);
    other->setY(5);
    const Matrix m = quad->getTransformationMatrix(other.get());
    // The quad's origin is at (15, 5) in outer, so (20, 0) in the sibling's space.
    EXPECT_POINT_NEAR(m.transformPoint(0, 0), 20, 0);
}

TEST(DisplayObject, SettingWidthAndHeightChangesTheScale)
{
    Quad quad(50, 20);
    quad.setWidth(100);
    quad.setHeight(5);
    // The scale is the wanted size over the unscaled one: 100 / 50 = 2 and 5 / 20 = 0.25.
    EXPECT_DOUBLE_EQ(quad.scaleX(), 2);
    EXPECT_DOUBLE_EQ(quad.scaleY(), 0.25);
    EXPECT_DOUBLE_EQ(quad.width(), 100);
    Quad empty(0, 0);
    // A zero width cannot reach 10 by any factor, and dividing by it would put an infinity in the
    // scale, so the old scale of 1 has to stay.
    empty.setWidth(10); // nothing to scale
    EXPECT_DOUBLE_EQ(empty.scaleX(), 1);
}

TEST(DisplayObject, RotationStaysWithinOneTurnAndAlphaWithinOne)
{
    Quad quad(1, 1);
    quad.setRotation(3 * pi);
    EXPECT_NEAR(quad.rotation(), pi, 1e-9);
    // Two whole turns come off here, which leaves -pi / 2 with its sign.
    quad.setRotation(-pi / 2 - 4 * pi);
    EXPECT_NEAR(quad.rotation(), -pi / 2, 1e-9);
    // At this size one turn is far smaller than the gap between neighbouring doubles, so a loop
    // that subtracts 2 pi would never get anywhere.
    quad.setRotation(1e300); // must not hang
    EXPECT_LE(std::abs(quad.rotation()), pi);
    quad.setAlpha(2);
    EXPECT_EQ(quad.alpha(), 1);
    quad.setAlpha(-1);
    EXPECT_EQ(quad.alpha(), 0);
}

TEST(DisplayObject, PropertiesByName)
{
    Quad quad(10, 10, 0x112233);
    struct Row {
        const char* name;
        double value;
        double readBack;
    };
    const std::vector<Row> rows = {
        {"x", 5, 5},         {"y", -3, -3},      {"scaleX", 2, 2},
        {"scaleY", 3, 3},    {"rotation", 1, 1}, {"alpha", 0.5, 0.5},
        {"pivotX", 4, 4},    {"pivotY", 6, 6},   {"color", 0xABCDEF, 0xABCDEF},
        {"scale", 1.5, 1.5},
    };
    // The rows act on one quad in turn. The "scale" row has to come after "scaleX" and "scaleY",
    // because the check after the loop expects its 1.5 in place of the 3 set earlier.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(quad.setProperty(row.name, row.value));
        EXPECT_NEAR(*quad.getProperty(row.name), row.readBack, 1e-9);
    }
    EXPECT_DOUBLE_EQ(quad.scaleY(), 1.5); // "scale" sets both
    // The table left the quad turned by 1 radian, where its width is that of a slanted box.
    // Upright again, a width of 30 is purely a matter of the x scale.
    quad.setRotation(0);
    EXPECT_TRUE(quad.setProperty("width", 30));
    EXPECT_NEAR(quad.width(), 30, 1e-9);
    // An unknown name is answered with false or an empty result, not with an exception.
    EXPECT_FALSE(quad.setProperty("nothing", 1));
    EXPECT_FALSE(quad.getProperty("nothing"));
}

TEST_F(StageTest, RootAndStage)
{
    auto a = stage->addChild(std::make_shared<Sprite>());
    auto b = a->addChild(std::make_shared<Sprite>());
    auto c = b->addChild(std::make_shared<Quad>(1, 1));
    EXPECT_EQ(c->stage(), stage.get());
    // The root is the topmost object below the stage, not the stage itself. In a tree without a
    // stage it is simply the topmost ancestor, as with loose.
    EXPECT_EQ(c->root(), a.get());
    auto loose = std::make_shared<Sprite>();
    auto child = loose->addChild(std::make_shared<Quad>(1, 1));
    EXPECT_EQ(child->stage(), nullptr);
    EXPECT_EQ(child->root(), loose.get());
}

TEST(DisplayObject, EventsBubbleThroughTheParentChain)
{
    auto top = std::make_shared<Sprite>();
    auto middle = top->addChild(std::make_shared<Sprite>());
    auto leaf = middle->addChild(std::make_shared<Quad>(1, 1));
    std::vector<std::string> heard;
    top->addEventListener(
        "ping", [&](platform::Event&) { heard.push_back("top capture"); }, true);
    top->addEventListener("ping", [&](platform::Event&) { heard.push_back("top"); });
    middle->addEventListener("ping", [&](platform::Event&) { heard.push_back("middle"); });
    leaf->addEventListener("ping", [&](platform::Event&) { heard.push_back("leaf"); });
    platform::Event bubbling("ping", true);
    // The capture listener hears the event on its way down to the leaf, then the target does, then
    // the parents from the inside out.
    leaf->dispatchEvent(bubbling);
    EXPECT_EQ(heard, (std::vector<std::string>{"top capture", "leaf", "middle", "top"}));
    heard.clear();
    platform::Event flat("ping", false);
    leaf->dispatchEvent(flat);
    // Without bubbling the way up is dropped, but the way down still takes place, so the capture
    // listener is called all the same.
    EXPECT_EQ(heard, (std::vector<std::string>{"top capture", "leaf"}));
}
