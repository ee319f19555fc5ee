/*
 * Builds layouts of the "ui" fixture document and compares the resulting display trees, log lines
 * and error texts with fixed expectations. The build() helper fills a fresh sprite on the current
 * stage, find() then resolves a dotted path to a typed object, and names() gives the direct
 * children in order. Positions and font sizes depend on the current stage, so a case that changes
 * its size calls useStage() before it builds. Cases that expect a failure call UIBuilder directly,
 * since build() demands success.
 */
#include "vantel/ui/uiBuilder/UIBuilder.hpp"

#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "vantel/view/BasicView.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/TextField.hpp"

#include "game/vantel/ui/LayoutFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace bramble {
namespace {

namespace display = platform::display;

class UIBuilderTest : public ui_test::LayoutFixture {
protected:
    // A failed build is recorded but does not end the test: the caller still gets the sprite with
    // whatever it holds. Layouts with single items that cannot be built pass here too, because
    // skipped items do not fail the status.
    std::shared_ptr<display::Sprite> build(const std::string& layout)
    {
        auto sprite = addSprite();
        EXPECT_TRUE(UIBuilder::buildLayout(sprite.get(), layout).ok()) << layout;
        return sprite;
    }

    // The cast gives null both for an unknown path and for an object of another type. The
    // expectation does not stop the test, so callers assert the result before they use it.
    template <class T> std::shared_ptr<T> find(const display::DisplayObject* root, const std::string& path)
    {
        auto found = std::dynamic_pointer_cast<T>(UtilsDisplay::resolveUI(root, path, false));
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    static std::vector<std::string> names(const display::DisplayObjectContainer& container)
    {
        std::vector<std::string> out;
        for (const auto& child : container.children())
            out.push_back(child->name());
        return out;
    }
};

TEST_F(UIBuilderTest, ConvertsDesignPixelsByTheStageFactors)
{
    struct Case {
        double width, height, x, y;
    };
    // x 960 and y 640 of the 1920 x 1280 frame; 1920 x 1080 is XHD with scale factor 1280 / 1080.
    for (const Case c : {Case{1920, 1280, 960, 640}, Case{960, 640, 480, 320}, Case{480, 320, 240, 160},
                         Case{1920, 1080, 810, 540}}) {
        // Replaces the stage first, because the build converts with the factors of the current
        // one. For 1920 x 1080 that means 960 / (1280 / 1080) = 810 and 640 / (1280 / 1080) = 540;
        // 480 x 320 is a quarter of the frame, so 960 becomes 240.
        useStage(c.width, c.height);
        auto star = find<display::Image>(build("image").get(), "iStar");
        ASSERT_TRUE(star);
        EXPECT_NEAR(star->x(), c.x, 1e-9) << c.width << " x " << c.height;
        EXPECT_NEAR(star->y(), c.y, 1e-9) << c.width << " x " << c.height;
    }
}

TEST_F(UIBuilderTest, AppliesTheCommonAttributes)
{
    auto root = build("image");
    auto star = find<display::Image>(root.get(), "iStar");
    ASSERT_TRUE(star);
    EXPECT_NEAR(star->rotation(), std::numbers::pi / 2, 1e-12) << "degrees become radians";
    EXPECT_DOUBLE_EQ(star->alpha(), 0.5);
    EXPECT_EQ(star->texture(), GetVantelAssets::getTexture("star"));
    // The natural size of the texture, turned a quarter.
    EXPECT_NEAR(star->width(), 20, 1e-9);
    // The "star" region is 40 x 20, and width() and height() measure the object after its
    // rotation, so 90 degrees swap the two numbers.
    EXPECT_NEAR(star->height(), 40, 1e-9);

    auto moon = find<display::Image>(build("mirror").get(), "iMoon");
    ASSERT_TRUE(moon);
    // The sign stays in scaleX and is not turned into a rotation; the angle below comes only from
    // the -45 degrees.
    EXPECT_DOUBLE_EQ(moon->scaleX(), -1) << "a negative scale mirrors";
    EXPECT_DOUBLE_EQ(moon->scaleY(), 2);
    EXPECT_NEAR(moon->rotation(), -std::numbers::pi / 4, 1e-12);
    EXPECT_DOUBLE_EQ(moon->x(), -40);
}

TEST_F(UIBuilderTest, BuildsTextFieldsWithConvertedBoxAndFontSize)
{
    struct Case {
        double width, height, fontSize, boxWidth;
    };
    // Size 40 × 0.85 = 34 design pixels; 1136 x 640 is HD with a font scale factor of 960 / 1136.
    for (const Case c :
         {Case{1920, 1280, 34, 800}, Case{960, 640, 17, 400}, Case{1136, 640, 34 / 2.0 * 1136 / 960, 400}}) {
        // On 1136 x 640 the box is just halved, 800 to 400, while the font is halved and then
        // enlarged: 34 / 2 = 17, times 1136 / 960 gives about 20.12. Box and font therefore do not
        // share one factor.
        useStage(c.width, c.height);
        auto title = find<display::TextField>(build("texts").get(), "txtTitle");
        ASSERT_TRUE(title);
        EXPECT_NEAR(title->fontSize(), c.fontSize, 1e-9) << c.width;
        EXPECT_NEAR(title->boxWidth(), c.boxWidth, 1e-9) << c.width;
    }

    // The loop left a 1136 x 640 stage current; at the design size the factors are 1 and the
    // layout's own numbers can be compared directly.
    useStage(1920, 1280);
    auto root = build("texts");
    auto title = find<display::TextField>(root.get(), "txtTitle");
    auto plain = find<display::TextField>(root.get(), "txtPlain");
    auto noBold = find<display::TextField>(root.get(), "txtNoBold");
    ASSERT_TRUE(title && plain && noBold);
    EXPECT_EQ(title->text(), "");
    EXPECT_EQ(title->fontName(), "KomikaAxis");
    EXPECT_EQ(title->color(), 0xFF8800u) << "hexadecimal colour";
    EXPECT_EQ(plain->color(), 0xFF00FFu) << "decimal colour";
    EXPECT_DOUBLE_EQ(title->boxHeight(), 120);
    EXPECT_DOUBLE_EQ(title->x(), 100);
    EXPECT_TRUE(title->bold());
    // The attribute's value has to be read: taking its mere presence as true would make this field
    // bold.
    EXPECT_FALSE(plain->bold()) << "\"false\"";
    EXPECT_FALSE(noBold->bold()) << "no bold attribute";
    EXPECT_EQ(title->hAlign(), display::HAlign::Center);
    EXPECT_EQ(plain->hAlign(), display::HAlign::Right);
    EXPECT_EQ(noBold->hAlign(), display::HAlign::Left);
    EXPECT_EQ(title->vAlign(), display::VAlign::Top);
}

TEST_F(UIBuilderTest, NestsSpritesInDocumentOrder)
{
    auto root = build("sprite");
    EXPECT_EQ(names(*root), (std::vector<std::string>{"sCloud", "iAbove"})) << "a later item is drawn above";
    auto cloud = find<display::Sprite>(root.get(), "sCloud");
    ASSERT_TRUE(cloud);
    EXPECT_EQ(names(*cloud), (std::vector<std::string>{"iFirst", "iSecond", "sInner"}));
    EXPECT_DOUBLE_EQ(cloud->x(), 200);
    auto deep = find<display::Image>(root.get(), "sCloud.sInner.iDeep");
    ASSERT_TRUE(deep);
    EXPECT_DOUBLE_EQ(deep->x(), 4) << "relative to its own sprite";
    // The global x adds the offsets of the sprites above the image, beginning with the 200 of
    // "sCloud", to its own 4.
    EXPECT_EQ(deep->localToGlobal({0, 0}).x, 224);
}

TEST_F(UIBuilderTest, BakesTheImagesOfABatchIntoQuads)
{
    auto root = build("batch");
    // The images inside a batch become quads, not children, so only the two batches themselves
    // count here.
    ASSERT_EQ(root->numChildren(), 2);
    auto grass = std::dynamic_pointer_cast<display::QuadBatch>(root->getChildAt(0));
    auto empty = std::dynamic_pointer_cast<display::QuadBatch>(root->getChildAt(1));
    ASSERT_TRUE(grass && empty);
    EXPECT_EQ(grass->name(), "qGrass");
    EXPECT_EQ(grass->numQuads(), 2);
    EXPECT_EQ(empty->numQuads(), 0) << "a batch without items stays empty";
    EXPECT_DOUBLE_EQ(grass->x(), 100);
    ASSERT_TRUE(grass->texture());
    EXPECT_EQ(grass->texture()->root(), GetVantelAssets::getTexture("grass")->root())
        << "one atlas, one texture";

    // The second image: at 100, twice as wide as "star" (40), half transparent.
    const display::Rectangle bounds = grass->getBounds(grass.get());
    EXPECT_DOUBLE_EQ(bounds.x, 0);
    // Measured in the batch's own space, so its x of 100 is left out: the second image starts at
    // 100 and is 2 * 40 = 80 wide, which ends at 180.
    EXPECT_DOUBLE_EQ(bounds.width, 180);
    EXPECT_DOUBLE_EQ(bounds.height, 20);
    // Each quad has four vertices, so index 4 is the first corner of the second image; its alpha
    // 0.5 * 255 = 127.5 is stored as 128.
    EXPECT_EQ(grass->vertices()[4].a, 128);
    EXPECT_EQ(grass->vertices()[0].a, 255);
}

TEST_F(UIBuilderTest, SkipsWhatCannotBeBuiltAndBuildsTheRest)
{
    auto root = build("broken");
    // Skipped items leave no gap and the rest keep their order. An unreadable number does not drop
    // its item: "iOdd" is still built, with only its x falling back.
    EXPECT_EQ(names(*root), (std::vector<std::string>{"iBefore", "qPartial", "iOdd", "iAfter"}));
    EXPECT_EQ(std::dynamic_pointer_cast<display::QuadBatch>(root->getChildAt(1))->numQuads(), 1);
    EXPECT_DOUBLE_EQ(root->getChildAt(2)->x(), 0) << "a number that is none reads 0";
    EXPECT_DOUBLE_EQ(root->getChildAt(2)->y(), 8);

    EXPECT_EQ(log->count("e:Error :: _parseImages -> texture = nowhere"), 2u) << "an image and a batch child";
    EXPECT_EQ(log->count("w:UIBuilder :: build -> unknown item type \"MovieClip\""), 1u);
    EXPECT_EQ(log->count("w:UIBuilder :: item \"iOdd\": x = \"ten\" is not a number"), 1u);
}

TEST_F(UIBuilderTest, MissingLayoutsWarnAndBuildNothing)
{
    auto sprite = addSprite();
    const platform::Status unknown = UIBuilder::buildLayout(sprite.get(), "nowhere");
    EXPECT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error(), "UIBuilder :: no layout \"nowhere\" in \"ui\"");
    EXPECT_EQ(log->count("w:UIBuilder :: no layout \"nowhere\""), 1u);

    EXPECT_TRUE(UIBuilder::buildLayout(sprite.get(), "empty").ok())
        << "a layout without items builds nothing";
    EXPECT_EQ(sprite->numChildren(), 0);

    // Uses the same sprite again, which works because the two calls before it added no child.
    EXPECT_TRUE(UIBuilder::buildLayout(sprite.get(), "twice").ok());
    EXPECT_EQ(names(*sprite), (std::vector<std::string>{"iOne"})) << "the first of two layouts of one name";
    EXPECT_EQ(log->count("w:UIBuilder :: 2 layouts are named \"twice\""), 1u);

    // Without the document the build stops earlier than for an unknown layout, and the warning
    // says so; SetUp registers the document anew for the next test.
    XMLManager::CONFIGS.erase("ui");
    EXPECT_FALSE(UIBuilder::buildLayout(sprite.get(), "image").ok());
    EXPECT_EQ(log->count("w:UIBuilder :: the layouts document \"ui\" is not loaded"), 1u);
}

TEST_F(UIBuilderTest, NullArgumentsFailWithTheirTexts)
{
    auto sprite = addSprite();
    const platform::xml::XmlNode layout = UIBuilder::findLayout("image").value();
    const auto& assets = GetVantelAssets::assetManager();
    EXPECT_EQ(UIBuilder::build(nullptr, layout, assets).error(),
              "UIBuilder :: build -> Le paramètre 'DisplayObjectContainer' ne peut être null.");
    EXPECT_EQ(UIBuilder::build(sprite.get(), {}, assets).error(),
              "UIBuilder :: build -> Le paramètre 'XML' ne peut être null.");
    EXPECT_EQ(UIBuilder::build(sprite.get(), layout, nullptr).error(),
              "UIBuilder :: build -> Le paramètre 'AssetManager' ne peut être null.");
    EXPECT_EQ(UIBuilder::build(nullptr, {}, nullptr).error(),
              "UIBuilder :: build -> Le paramètre 'DisplayObjectContainer' ne peut être null.")
        << "the container is checked first";
    EXPECT_EQ(sprite->numChildren(), 0);
    // Each of the four failed calls logs its own warning, the repeated container text included.
    EXPECT_EQ(log->count("w:UIBuilder :: build -> Le paramètre"), 4u);
}

TEST_F(UIBuilderTest, TakesTheCurrentStageOffStageAndFailsWithoutOne)
{
    useStage(960, 640);
    auto loose = std::make_shared<display::Sprite>();
    ASSERT_TRUE(UIBuilder::buildLayout(loose.get(), "image").ok());
    EXPECT_DOUBLE_EQ(loose->getChildAt(0)->x(), 480);

    // The fixture still owns the stage object here; what counts is that none is current.
    display::Stage::setCurrent(nullptr);
    auto orphan = std::make_shared<display::Sprite>();
    EXPECT_FALSE(UIBuilder::buildLayout(orphan.get(), "image").ok());
    EXPECT_EQ(orphan->numChildren(), 0);
}

TEST_F(UIBuilderTest, StopsAtARunawayNesting)
{
    std::string text = "<root><uiBuilder name=\"deep\">";
    const std::string sprite = "<item type=\"Sprite\" name=\"s\" x=\"0\" y=\"0\" scaleX=\"1\" scaleY=\"1\" "
                               "alpha=\"1\" rotation=\"0\">";
    for (int i = 0; i < 100; ++i)
        text += sprite;
    for (int i = 0; i < 100; ++i)
        text += "</item>";
    text += "</uiBuilder></root>";
    // Replaces the whole fixture document, so "deep" is the only layout left in this test.
    XMLManager::CONFIGS["ui"] = platform::xml::XmlDocument::parse(text).value();

    auto root = build("deep");
    int depth = 0;
    // Goes down by the first child and counts one per level. The items are all sprites, so the
    // cast to a container holds on the way.
    for (const display::DisplayObjectContainer* at = root.get(); at->numChildren() > 0; ++depth)
        at = dynamic_cast<const display::DisplayObjectContainer*>(at->getChildAt(0).get());
    // Of the 100 nested sprites 65 are built and the deeper ones dropped, with a single warning;
    // the build still reports success, as build() expects.
    EXPECT_EQ(depth, 65);
    EXPECT_EQ(log->count("w:UIBuilder :: build -> the items under \"s\" are nested deeper"), 1u);
}

TEST_F(UIBuilderTest, BuildingTwiceGivesIndependentTrees)
{
    auto first = build("sprite");
    auto second = build("sprite");
    auto a = find<display::Image>(first.get(), "sCloud.sInner.iDeep");
    auto b = find<display::Image>(second.get(), "sCloud.sInner.iDeep");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    a->setX(99);
    EXPECT_DOUBLE_EQ(b->x(), 4);
}

TEST_F(UIBuilderTest, ScreensAndWidgetsBuildTheirNamedLayouts)
{
    auto view = std::make_shared<BasicView>("sprite");
    stage->addChild(view);
    view->registerView();
    EXPECT_TRUE(view->canResolveUI("sCloud.sInner.iDeep"));

    auto missing = std::make_shared<BasicView>("nowhere");
    stage->addChild(missing);
    missing->registerView();
    EXPECT_EQ(missing->numChildren(), 0);
    EXPECT_EQ(log->count("w:UIBuilder :: no layout \"nowhere\""), 1u) << "the screen goes on without it";

    auto content = std::make_shared<SpriteVantel>();
    stage->addChild(content);
    // The widget has its layout as soon as it is constructed, whereas a view builds in
    // registerView().
    BasicUI widget(content, "batch");
    EXPECT_TRUE(widget.canResolveUI("qGrass"));
    widget.destroy();
}

} // namespace
} // namespace bramble
