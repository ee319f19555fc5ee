#include "platform/display/Sprite.hpp"

#include "DisplayTestSupport.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <gtest/gtest.h>

#include <numbers>

using namespace platform::display;
using display_test::StageTest;

namespace {

bool sameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i].x - b[i].x) > 1e-3f || std::abs(a[i].y - b[i].y) > 1e-3f || a[i].u != b[i].u ||
            a[i].v != b[i].v || a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a)
            return false;
    }
    return true;
}

} // namespace

// A scene of two atlases and plain quads, nested and turned, so that flattening has several
// batches to make.
class Flatten : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        auto first = std::make_shared<TextureAtlas>(Texture::fromColor(64, 64, 0xFFFFFFFF).value());
        ASSERT_TRUE(first->addRegion("a", {0, 0, 32, 32}));
        ASSERT_TRUE(first->addRegion("b", {32, 32, 32, 32}));
        auto second = Texture::fromColor(16, 16, 0xFF0000FF).value();

        sprite = stage->addChild(std::make_shared<Sprite>());
        sprite->setX(40);
        sprite->setY(30);
        sprite->setRotation(std::numbers::pi / 6);
        sprite->setScale(1.5);
        auto a = sprite->addChild(std::make_shared<Image>(first->getTexture("a")));
        a->setAlpha(0.5);
        auto nested = sprite->addChild(std::make_shared<Sprite>());
        nested->setX(20);
        nested->setRotation(0.3);
        nested->addChild(std::make_shared<Image>(first->getTexture("b")))->setColor(0x00FF00);
        nested->addChild(std::make_shared<Image>(second))->setY(40);
        sprite->addChild(std::make_shared<Quad>(5, 5, 0x123456))->setX(-10);
        auto hidden = sprite->addChild(std::make_shared<Image>(second));
        hidden->setVisible(false);
    }

    std::vector<NullRenderer::Batch> frame()
    {
        NullRenderer renderer;
        stage->render(renderer);
        return renderer.frameBatches();
    }

    std::shared_ptr<Sprite> sprite;
};

TEST_F(Flatten, AFlattenedSpriteRendersTheSameVertices)
{
    const auto plain = frame();
    ASSERT_EQ(plain.size(), 3u); // atlas, second texture, untextured
    sprite->flatten();
    EXPECT_TRUE(sprite->isFlattened());
    const auto flat = frame();
    ASSERT_EQ(flat.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(flat[i].texture, plain[i].texture);
        EXPECT_TRUE(sameVertices(flat[i].vertices, plain[i].vertices));
    }
    EXPECT_EQ(sprite->flattenedBatches().size(), 3u);
    // Moving the flattened sprite moves its copy.
    sprite->setX(140);
    const auto moved = frame();
    EXPECT_NEAR(moved[0].vertices[0].x - plain[0].vertices[0].x, 100, 1e-3);
}

TEST_F(Flatten, ChangesShowOnlyAfterFlatteningAgain)
{
    sprite->flatten();
    const auto before = frame();
    sprite->getChildAt(0)->setX(500);
    EXPECT_TRUE(sameVertices(frame()[0].vertices, before[0].vertices));
    sprite->unflatten();
    EXPECT_FALSE(sameVertices(frame()[0].vertices, before[0].vertices));
    sprite->flatten();
    EXPECT_FALSE(sameVertices(frame()[0].vertices, before[0].vertices));
    EXPECT_TRUE(sprite->flattenedBatches().size() > 0);
    sprite->unflatten();
    EXPECT_TRUE(sprite->flattenedBatches().empty());
}

TEST_F(Flatten, TheSpritesAlphaAppliesOnTopOfTheCopy)
{
    sprite->setAlpha(0.5);
    sprite->flatten();
    const auto flat = frame();
    // The half-transparent image, then the sprite's half: a quarter.
    EXPECT_NEAR(flat[0].vertices[0].a, 64, 1);
}

TEST_F(StageTest, FiltersAndClipsSurviveFlattening)
{
    auto holder = stage->addChild(std::make_shared<Sprite>());
    auto grey = holder->addChild(std::make_shared<Sprite>());
    auto filter = std::make_shared<ColorMatrixFilter>();
    filter->adjustSaturation(-1);
    grey->setFilter(filter);
    grey->addChild(std::make_shared<Quad>(10, 10));
    auto clipped = holder->addChild(std::make_shared<Sprite>());
    clipped->setClipRect(Rectangle{0, 0, 5, 5});
    clipped->addChild(std::make_shared<Quad>(10, 10))->setX(50);

    NullRenderer plain;
    stage->render(plain);
    holder->flatten();
    holder->setX(100);
    NullRenderer flat;
    stage->render(flat);
    ASSERT_EQ(plain.frameFilters().size(), 1u);
    ASSERT_EQ(flat.frameFilters().size(), 1u);
    EXPECT_EQ(flat.frameFilters()[0].filter, filter.get());
    EXPECT_NEAR(flat.frameFilters()[0].bounds.x, 100, 1e-9);
    ASSERT_EQ(flat.frameBatches().size(), 2u);
    EXPECT_EQ(flat.frameBatches()[0].filterDepth, 1);
    ASSERT_TRUE(flat.frameBatches()[1].clip);
    EXPECT_EQ(*flat.frameBatches()[1].clip, (Rectangle{100, 0, 5, 5}));
    EXPECT_TRUE(flat.balanced());
}

TEST_F(StageTest, ClipRectLimitsBoundsHitsAndDrawing)
{
    auto sprite = stage->addChild(std::make_shared<Sprite>());
    sprite->addChild(std::make_shared<Quad>(100, 100));
    sprite->setClipRect(Rectangle{10, 10, 20, 20});
    sprite->setX(5);
    EXPECT_EQ(sprite->getBounds(stage.get()), (Rectangle{15, 10, 20, 20}));
    EXPECT_EQ(stage->hitTest({8, 8}, true), stage.get());
    EXPECT_NE(stage->hitTest({20, 20}, true), stage.get());
    NullRenderer renderer;
    stage->render(renderer);
    ASSERT_EQ(renderer.frameBatches().size(), 1u);
    EXPECT_EQ(*renderer.frameBatches()[0].clip, (Rectangle{15, 10, 20, 20}));
    // Clipped to nothing: nothing drawn.
    sprite->setClipRect(Rectangle{0, 0, 0, 0});
    stage->render(renderer);
    EXPECT_TRUE(renderer.frameBatches().empty());
}
