#include "platform/skeleton/ArmatureFactory.hpp"

#include "SkeletonTestSupport.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::skeleton;
using skeleton_test::FigureTest;

TEST_F(FigureTest, ArmaturesPlayTheAnimationsOfAnotherSkeleton)
{
    skeleton_test::Warnings warnings;
    auto armature = build("lamb_set");
    ASSERT_TRUE(armature);
    EXPECT_EQ(armature->animationNames(), std::vector<std::string>{"jump"});
    EXPECT_FALSE(armature->gotoAndPlay("walk").ok());
    ASSERT_TRUE(armature->gotoAndPlay("jump").ok());
    armature->advanceTime(0.25);
    // Offsets on the figure's own rest pose; a bone the set leaves alone stays at rest, and the
    // set's bone the figure lacks changes nothing.
    EXPECT_XY_NEAR(armature->getBone("body")->worldMatrix().transformPoint(0, 0), 100, 140);
    EXPECT_XY_NEAR(armature->getBone("head")->worldMatrix().transformPoint(0, 0), 160, 140);
    EXPECT_XY_NEAR(armature->getBone("head")->worldMatrix().deltaTransformPoint({1, 0}), 0, 1);
    EXPECT_EQ(armature->getBone("head")->displayIndex(), 1);
    // Its own skeleton still gives the bones and pictures.
    EXPECT_EQ(armature->bones().size(), 4u);
}

TEST_F(FigureTest, ArmaturesAreFoundByTheirNameOrTheNameTheirSkeletonIsKeptUnder)
{
    ArmatureFactory other;
    other.addSkeletonData(skeleton_test::loadSkeleton("skeleton.xml"), "pack");
    other.addTextureAtlas(atlas, "pack");
    EXPECT_TRUE(other.hasSkeletonData("pack"));
    EXPECT_FALSE(other.hasSkeletonData("lamb_test"));
    auto byPack = other.buildArmature("pack");
    ASSERT_TRUE(byPack.ok()) << byPack.error();
    EXPECT_EQ(byPack.value()->name(), "pack");
    auto byArmature = other.buildArmature("lamb_test");
    ASSERT_TRUE(byArmature.ok()) << byArmature.error();
    EXPECT_EQ(byArmature.value()->bones().size(), 4u);
}

TEST_F(FigureTest, MissingSkeletonsOrAtlasesFailTheBuild)
{
    struct Case {
        const char* what;
        std::string armature;
        std::string animationsFrom;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no skeleton", "lamb_ghost", "", "no skeleton for the armature 'lamb_ghost'"},
        {"no atlas", "lamb_set", "", "no texture atlas named 'lamb_set'"},
        {"no animation set", "lamb_test", "lamb_ghost", "no skeleton for the animations of 'lamb_ghost'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto built = factory.buildArmature(c.armature, c.animationsFrom);
        ASSERT_FALSE(built.ok());
        EXPECT_NE(built.error().find(c.error), std::string::npos) << built.error();
    }
}

TEST_F(FigureTest, PicturesTheAtlasLacksAreWarnedAboutAndDrawNothing)
{
    skeleton_test::Warnings warnings;
    auto texture = platform::display::Texture::fromColor(128, 64, 0xFFFFFFFF).value();
    auto partial = std::make_shared<platform::display::TextureAtlas>(texture);
    ASSERT_TRUE(partial->addRegion("body", {0, 0, 60, 40}).ok());
    ArmatureFactory f;
    f.addSkeletonData(skeleton_test::loadSkeleton("skeleton.xml"));
    f.addTextureAtlas(partial, "lamb_test");
    auto built = f.buildArmature("lamb_test");
    ASSERT_TRUE(built.ok()) << built.error();
    EXPECT_TRUE(warnings.contains("no image 'head'"));
    EXPECT_TRUE(warnings.contains("no image 'head_blink'"));
    auto armature = built.value();
    EXPECT_EQ(armature->getBone("head")->display(), nullptr);
    ASSERT_TRUE(armature->gotoAndPlay("walk", 0).ok());
    armature->advanceTime(0.8);

    platform::display::NullRenderer renderer;
    auto stage = platform::display::Stage::create(400, 400);
    stage->addChild(armature->display());
    stage->render(renderer);
    EXPECT_EQ(renderer.frameQuads(), 1);
}

TEST_F(FigureTest, TextureDisplaysTakeThePivotOfTheSkeleton)
{
    auto image = factory.getTextureDisplay("head_blink", "lamb_test");
    ASSERT_TRUE(image);
    EXPECT_DOUBLE_EQ(image->pivotX(), 10);
    EXPECT_DOUBLE_EQ(image->width(), 20);
    EXPECT_EQ(factory.getTextureDisplay("ghost"), nullptr);

    // A texture no skeleton places has its pivot at its corner.
    ASSERT_TRUE(atlas->addRegion("spare", {0, 44, 10, 10}).ok());
    auto spare = factory.getTextureDisplay("spare");
    ASSERT_TRUE(spare);
    EXPECT_DOUBLE_EQ(spare->pivotX(), 0);
}

TEST_F(FigureTest, DisposingTheFactoryKeepsTheTexturesWhenAsked)
{
    auto armature = build();
    factory.dispose(false);
    EXPECT_FALSE(atlas->texture()->disposed());
    EXPECT_FALSE(factory.hasSkeletonData("lamb_test"));
    EXPECT_EQ(factory.getTextureAtlas("lamb_test"), nullptr);
    // Armatures built earlier keep what they need.
    ASSERT_TRUE(armature->gotoAndPlay("walk", 0).ok());
    armature->advanceTime(0.25);

    ArmatureFactory owner;
    owner.addTextureAtlas(atlas, "lamb_test");
    owner.dispose();
    EXPECT_TRUE(atlas->texture()->disposed());
}
