#include "platform/display/SubTexture.hpp"

#include "platform/display/ConcreteTexture.hpp"

#include <gtest/gtest.h>

using namespace platform::display;

TEST(SubTexture, TextureCoordinatesMapIntoTheRoot)
{
    auto root = Texture::fromColor(200, 100, 0xFFFFFFFF).value();
    auto region = SubTexture::create(root, {50, 25, 100, 50}).value();
    // A region of a region: the middle half of the first.
    auto inner = SubTexture::create(region, {25, 0, 50, 50}).value();
    struct Row {
        const Texture* texture;
        Point in;
        Point out;
    };
    const std::vector<Row> rows = {
        {region.get(), {0, 0}, {0.25, 0.25}},   {region.get(), {1, 1}, {0.75, 0.75}},
        {region.get(), {0.5, 0.5}, {0.5, 0.5}}, {inner.get(), {0, 0}, {0.375, 0.25}},
        {inner.get(), {1, 1}, {0.625, 0.75}},
    };
    for (const auto& row : rows) {
        const Point p = row.texture->rootTexCoord(row.in.x, row.in.y);
        EXPECT_DOUBLE_EQ(p.x, row.out.x);
        EXPECT_DOUBLE_EQ(p.y, row.out.y);
    }
    EXPECT_EQ(inner->root(), root.get());
    EXPECT_DOUBLE_EQ(inner->width(), 50);
}

TEST(SubTexture, RegionsMustLieInsideTheParent)
{
    auto root = Texture::fromColor(10, 10, 0).value();
    EXPECT_TRUE(SubTexture::create(root, {0, 0, 10, 10}));
    EXPECT_FALSE(SubTexture::create(root, {1, 0, 10, 10}));
    EXPECT_FALSE(SubTexture::create(root, {0, 0, 0, 10}));
    EXPECT_FALSE(SubTexture::create(root, {NAN, 0, 1, 1}));
    EXPECT_FALSE(SubTexture::create(nullptr, {0, 0, 1, 1}));
}

TEST(SubTexture, DisposingTheParentReachesItsRegions)
{
    auto root = Texture::fromColor(10, 10, 0).value();
    auto region = SubTexture::create(root, {0, 0, 5, 5}).value();
    region->dispose(); // the parent's pixels are not the region's to free
    EXPECT_FALSE(root->disposed());
    root->dispose();
    EXPECT_TRUE(region->disposed());
}
