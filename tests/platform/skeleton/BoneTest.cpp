#include "platform/skeleton/Bone.hpp"

#include "SkeletonTestSupport.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/skeleton/Armature.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

using namespace platform::skeleton;
using platform::display::Matrix;
using platform::display::Vertex;
using skeleton_test::FigureTest;

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// The figure on a stage, drawn into a null renderer.
class DrawnFigureTest : public FigureTest {
protected:
    void SetUp() override
    {
        FigureTest::SetUp();
        platform::display::Stage::setCurrent(nullptr);
        stage = platform::display::Stage::create(400, 400);
        armature = build();
        stage->addChild(armature->display());
    }
    void TearDown() override
    {
        stage.reset();
        platform::display::Stage::setCurrent(nullptr);
        FigureTest::TearDown();
    }

    std::vector<Vertex> draw()
    {
        stage->render(renderer);
        std::vector<Vertex> out;
        for (const auto& batch : renderer.frameBatches())
            out.insert(out.end(), batch.vertices.begin(), batch.vertices.end());
        return out;
    }

    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<Armature> armature;
    platform::display::NullRenderer renderer;
};

void expectQuad(const std::vector<Vertex>& v, std::size_t quad, double x0, double y0, double x3, double y3)
{
    ASSERT_GE(v.size(), quad * 4 + 4);
    EXPECT_NEAR(v[quad * 4].x, x0, 1e-3);
    EXPECT_NEAR(v[quad * 4].y, y0, 1e-3);
    EXPECT_NEAR(v[quad * 4 + 3].x, x3, 1e-3);
    EXPECT_NEAR(v[quad * 4 + 3].y, y3, 1e-3);
}

void expectColor(const std::vector<Vertex>& v, std::size_t quad, std::uint32_t rgb)
{
    ASSERT_GE(v.size(), quad * 4 + 4);
    for (std::size_t i = quad * 4; i < quad * 4 + 4; ++i) {
        EXPECT_EQ(v[i].r, (rgb >> 16) & 0xFF);
        EXPECT_EQ(v[i].g, (rgb >> 8) & 0xFF);
        EXPECT_EQ(v[i].b, rgb & 0xFF);
    }
}

} // namespace

TEST_F(DrawnFigureTest, PicturesSitOnTheirBonesByTheirPivots)
{
    const auto v = draw();
    ASSERT_EQ(v.size(), 8u);
    // The body (drawn first, z 0): 60 × 40 with its pivot (30, 20) on (100, 150).
    expectQuad(v, 0, 70, 130, 130, 170);
    EXPECT_FLOAT_EQ(v[0].u, 0);
    // The head, turned a quarter clockwise about its pivot (10, 10) on (160, 150).
    expectQuad(v, 1, 170, 140, 150, 160);
    EXPECT_FLOAT_EQ(v[4].u, 0.5f);
    expectColor(v, 0, 0xFFFFFF);
}

TEST_F(DrawnFigureTest, ChangesToBonesReachTheDrawnVertices)
{
    struct Case {
        const char* what;
        std::function<void(Armature&, ArmatureFactory&)> change;
        std::function<void(const std::vector<Vertex>&)> check;
    };
    const std::vector<Case> cases = {
        {"a tint multiplies the bone's picture only",
         [](Armature& a, ArmatureFactory&) { a.getBone("body")->setColor(0x336699); },
         [](const std::vector<Vertex>& v) {
             expectColor(v, 0, 0x336699);
             expectColor(v, 1, 0xFFFFFF);
         }},
        {"every bone black, then white again",
         [](Armature& a, ArmatureFactory&) {
             for (const auto& bone : a.bones())
                 bone->setColor(0x000000);
             for (const auto& bone : a.bones())
                 bone->setColor(0xFFFFFF);
         },
         [](const std::vector<Vertex>& v) {
             expectColor(v, 0, 0xFFFFFF);
             expectColor(v, 1, 0xFFFFFF);
         }},
        {"a scale grows the bone and carries its children along, on a figure that stands still",
         [](Armature& a, ArmatureFactory&) { a.getBone("body")->setScale(2); },
         [](const std::vector<Vertex>& v) {
             expectQuad(v, 0, 40, 110, 160, 190);
             expectQuad(v, 1, 240, 130, 200, 170);
         }},
        {"a hidden bone draws nothing, its children still do",
         [](Armature& a, ArmatureFactory&) { a.getBone("body")->setVisible(false); },
         [](const std::vector<Vertex>& v) {
             ASSERT_EQ(v.size(), 4u);
             expectQuad(v, 0, 170, 140, 150, 160);
         }},
        {"a replaced picture takes the new texture and its pivot, and keeps the tint",
         [](Armature& a, ArmatureFactory& f) {
             a.getBone("body")->setColor(0xFF0000);
             a.getBone("body")->setDisplay(f.getTextureDisplay("head_blink", "lamb_test"));
         },
         [](const std::vector<Vertex>& v) {
             ASSERT_EQ(v.size(), 8u);
             expectQuad(v, 0, 90, 140, 110, 160);
             EXPECT_FLOAT_EQ(v[0].u, 0.75f);
             expectColor(v, 0, 0xFF0000);
         }},
        {"a released picture draws nothing",
         [](Armature& a, ArmatureFactory&) {
             a.getBone("head")->setDisplay(nullptr);
             EXPECT_EQ(a.getBone("head")->display(), nullptr);
         },
         [](const std::vector<Vertex>& v) { EXPECT_EQ(v.size(), 4u); }},
        {"a bone without a slot gets one on top",
         [](Armature& a, ArmatureFactory& f) {
             EXPECT_FALSE(a.getBone("tail")->hasSlot());
             a.getBone("tail")->setDisplay(f.getTextureDisplay("head"));
             EXPECT_TRUE(a.getBone("tail")->hasSlot());
         },
         // Its pivot comes from the skeleton's slot that shows the same picture.
         [](const std::vector<Vertex>& v) { expectQuad(v, 2, 50, 150, 90, 170); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage->removeChildren();
        armature = build();
        stage->addChild(armature->display());
        c.change(*armature, factory);
        c.check(draw());
    }
}

TEST_F(DrawnFigureTest, AReplacedPictureLeavesTheDisplay)
{
    auto body = armature->getBone("body");
    const auto old = body->display();
    ASSERT_TRUE(old);
    auto kept = factory.getTextureDisplay("head");
    body->setDisplay(kept, false);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(body->display(), kept);
    EXPECT_NE(kept->parent(), nullptr);
}

TEST_F(DrawnFigureTest, TheUserScaleMultipliesTheAnimatedOne)
{
    ASSERT_TRUE(armature->gotoAndPlay("idle", 0).ok());
    armature->advanceTime(1);
    auto body = armature->getBone("body");
    body->setScale(2);
    const auto axis = body->worldMatrix().deltaTransformPoint({0, 1});
    EXPECT_XY_NEAR(axis, 0, 3);
    EXPECT_DOUBLE_EQ(body->scaleX(), 2);
}

TEST_F(DrawnFigureTest, AScaleThatIsNotANumberIsRefused)
{
    skeleton_test::Warnings warnings;
    auto body = armature->getBone("body");
    body->setScale(std::numeric_limits<double>::quiet_NaN());
    body->setScaleY(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(body->scaleX(), 1);
    EXPECT_DOUBLE_EQ(body->scaleY(), 1);
    EXPECT_TRUE(warnings.contains("not a number"));
    expectQuad(draw(), 0, 70, 130, 130, 170);
}

TEST(Bone, PicturesFollowAnyWorldTransformSkewedOnesToo)
{
    struct Case {
        const char* what;
        double px, py, prot, psx, psy;
        double cx, cy, crot, csx, csy;
    };
    const std::vector<Case> cases = {
        {"plain", 10, 20, 0, 1, 1, 5, 0, 0, 1, 1},
        {"a stretched parent and a turned child", 50, 50, 0, 2, 1, 10, 0, 45, 1, 1},
        {"both turned and stretched", 30, 40, 30, 1, 3, 5, 5, -60, 0.5, 1},
        {"a mirrored parent", 0, 0, 0, -1, 1, 10, 0, 20, 1, 1},
        {"mirrored and squashed", 20, 0, 10, 0.5, -2, 3, 4, 70, 3, 0.25},
    };
    auto atlas = skeleton_test::makeAtlas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string xml =
            "<skeleton><armature name=\"s\">"
            "<bone name=\"p\" x=\"" +
            std::to_string(c.px) + "\" y=\"" + std::to_string(c.py) + "\" rotation=\"" +
            std::to_string(c.prot) + "\" scaleX=\"" + std::to_string(c.psx) + "\" scaleY=\"" +
            std::to_string(c.psy) +
            "\"/>"
            "<bone name=\"c\" parent=\"p\" x=\"" +
            std::to_string(c.cx) + "\" y=\"" + std::to_string(c.cy) + "\" rotation=\"" +
            std::to_string(c.crot) + "\" scaleX=\"" + std::to_string(c.csx) + "\" scaleY=\"" +
            std::to_string(c.csy) +
            "\"/><slot bone=\"c\"><display image=\"head\" pivotX=\"5\" pivotY=\"7\"/></slot>"
            "</armature></skeleton>";
        auto data = SkeletonData::parse(xml);
        ASSERT_TRUE(data.ok()) << data.error();
        auto armature = Armature::create("s", data.value(), *atlas, nullptr);

        Matrix expected = Matrix::fromTransform(c.cx, c.cy, c.csx, c.csy, c.crot * kDeg);
        expected.concat(Matrix::fromTransform(c.px, c.py, c.psx, c.psy, c.prot * kDeg));
        const Matrix& world = armature->getBone("c")->worldMatrix();
        for (double Matrix::*field :
             {&Matrix::a, &Matrix::b, &Matrix::c, &Matrix::d, &Matrix::tx, &Matrix::ty})
            EXPECT_NEAR(world.*field, expected.*field, 1e-9);

        platform::display::NullRenderer renderer;
        auto stage = platform::display::Stage::create(100, 100);
        stage->addChild(armature->display());
        stage->render(renderer);
        ASSERT_EQ(renderer.frameBatches().size(), 1u);
        const auto& v = renderer.frameBatches()[0].vertices;
        ASSERT_EQ(v.size(), 4u);
        const double corners[4][2] = {{0, 0}, {20, 0}, {0, 20}, {20, 20}};
        for (int i = 0; i < 4; ++i) {
            const auto p = expected.transformPoint(corners[i][0] - 5, corners[i][1] - 7);
            EXPECT_NEAR(v[static_cast<std::size_t>(i)].x, p.x, 1e-3) << i;
            EXPECT_NEAR(v[static_cast<std::size_t>(i)].y, p.y, 1e-3) << i;
        }
    }
}

TEST(Bone, OutlivesItsArmatureSafely)
{
    skeleton_test::Warnings warnings;
    auto atlas = skeleton_test::makeAtlas();
    auto armature =
        Armature::create("lamb_test", skeleton_test::loadSkeleton("skeleton.xml"), *atlas, nullptr);
    auto head = armature->getBone("head");
    auto tail = armature->getBone("tail");
    auto display = armature->display();
    armature.reset();
    EXPECT_EQ(head->armature(), nullptr);
    EXPECT_XY_NEAR(head->worldMatrix().transformPoint(0, 0), 160, 150);
    head->setScale(3);
    head->setDisplay(nullptr);
    tail->setDisplay(nullptr);
    EXPECT_TRUE(warnings.contains("armature is gone"));
    platform::display::NullRenderer renderer;
    auto stage = platform::display::Stage::create(100, 100);
    stage->addChild(display);
    stage->render(renderer);
}

// Item bones carry a slot without pictures, which the game fills: the picture shows in the slot's
// place in the draw order and stays while animations play.
TEST(Bone, AnEmptySlotShowsThePictureItIsGiven)
{
    auto atlas = skeleton_test::makeAtlas();
    auto data = SkeletonData::parse(
        "<skeleton><armature name=\"s\"><bone name=\"under\"/><bone name=\"item\" x=\"40\"/>"
        "<bone name=\"over\"/><slot bone=\"under\" z=\"0\"><display image=\"head\"/></slot>"
        "<slot bone=\"item\" z=\"1\"/><slot bone=\"over\" z=\"2\"><display image=\"head\"/></slot>"
        "<animation name=\"idle\" duration=\"1\" loop=\"0\"><bone name=\"under\"><frame time=\"0\"/>"
        "<frame time=\"1\" x=\"5\"/></bone></animation></armature></skeleton>");
    ASSERT_TRUE(data.ok()) << data.error();
    auto armature = Armature::create("s", data.value(), *atlas, nullptr);
    auto item = armature->getBone("item");
    ASSERT_TRUE(item->hasSlot());
    EXPECT_EQ(item->display(), nullptr);

    auto picture = std::make_shared<platform::display::Image>(atlas->getTexture("head_blink"));
    item->setDisplay(picture);
    EXPECT_EQ(item->display(), picture);
    ASSERT_TRUE(armature->gotoAndPlay("idle", 0).ok());
    armature->advanceTime(0.5);
    EXPECT_EQ(item->display(), picture);

    platform::display::NullRenderer renderer;
    auto stage = platform::display::Stage::create(100, 100);
    stage->addChild(armature->display());
    stage->render(renderer);
    std::vector<Vertex> v;
    for (const auto& batch : renderer.frameBatches())
        v.insert(v.end(), batch.vertices.begin(), batch.vertices.end());
    ASSERT_EQ(v.size(), 12u);
    EXPECT_NEAR(v[4].x, 40, 1e-3);

    item->setDisplay(nullptr);
    EXPECT_EQ(item->display(), nullptr);
}
