/*
 * Exercises how UtilsDisplay finds, tears down and copies display objects. The fixture makes a 200
 * x 100 stage current and installs a NullRenderer, whose recorded batches show what was drawn into
 * a texture without a real screen. The order of a teardown is read from sprites that add their
 * names to one log from their onPreDestroy hook. The other tests look at the objects themselves
 * afterwards, at their bounds, child counts and disposed flags.
 */
#include "vantel/utils/UtilsDisplay.hpp"

#include "support/ManualRuntime.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "platform/display/BlurFilter.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bramble {
namespace {

namespace display = platform::display;

// Writes its name down when its teardown hook runs, with whether tweens were still on it.
class LoggingSprite : public SpriteVantel {
public:
    LoggingSprite(std::string name, std::vector<std::string>& log) : _log(log) { setName(std::move(name)); }

protected:
    void onPreDestroy() override
    {
        // Without a current stage the sprite counts as free of tweens, and the plain name is
        // logged.
        const display::Stage* stage = display::Stage::current();
        const bool tweened = stage && const_cast<display::Stage*>(stage)->juggler().containsTweens(this);
        _log.push_back(name() + (tweened ? "+tween" : ""));
    }

private:
    // Held by reference, so the test's vector must outlive the sprites whose hooks may still write
    // to it.
    std::vector<std::string>& _log;
};

class UtilsDisplayTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        stage = display::Stage::create(200, 100, 0x336699);
        display::Stage::setCurrent(stage.get());
        display::Renderer::install(&renderer);
    }
    void TearDown() override
    {
        // The renderer is a member of the fixture and was installed by address, so it has to be
        // taken out before the fixture goes.
        display::Renderer::install(nullptr);
        display::Stage::setCurrent(nullptr);
    }

    // Hands the object back in its own type, so that it can be named right inside an addChild
    // call.
    template <class T> std::shared_ptr<T> named(std::shared_ptr<T> object, const std::string& name)
    {
        object->setName(name);
        return object;
    }

    std::shared_ptr<display::Stage> stage;
    display::NullRenderer renderer;
};

TEST_F(UtilsDisplayTest, ResolvesDottedPaths)
{
    auto root = std::make_shared<display::Sprite>();
    auto a = root->addChild(named(std::make_shared<display::Sprite>(), "a"));
    auto b = a->addChild(named(std::make_shared<display::Sprite>(), "b"));
    a->addChild(named(std::make_shared<display::Quad>(1, 1), "q"));
    a->addChild(std::make_shared<display::Quad>(1, 1)); // unnamed

    EXPECT_EQ(UtilsDisplay::resolveUI(root.get(), "a.b"), b);
    EXPECT_EQ(UtilsDisplay::resolveUI(root.get(), "a"), a);
    // Each label breaks at a different step: "a.c" at a missing last name, "z.b" at the first
    // name, "a.q.x" at a quad, which has no children to search. "a." and "a..b" contain an empty
    // step, which must not be matched by the unnamed quad under a.
    for (const std::string label : {"a.c", "", "a.", "a..b", "a.q.x", "z.b"})
        EXPECT_EQ(UtilsDisplay::resolveUI(root.get(), label, false), nullptr) << label;

    try {
        // With the flag left out a failed search throws, and the message carries the whole path
        // and the class of the object searched.
        UtilsDisplay::resolveUI(root.get(), "a.c");
        // Reached only when nothing was thrown; without it a silent null would pass the test.
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), ".resolveUI(a.c) failed on platform.display::Sprite");
    }
}

TEST_F(UtilsDisplayTest, SpriteResolveAndCanResolve)
{
    auto sprite = std::make_shared<SpriteVantel>();
    auto child = sprite->addChild(named(std::make_shared<display::Sprite>(), "panel"));
    EXPECT_EQ(sprite->resolveUI("panel"), child);
    // The sprite's own method has the opposite default: it returns null unless asked to throw,
    // while the static call throws unless told not to.
    EXPECT_EQ(sprite->resolveUI("nope"), nullptr);
    EXPECT_THROW(sprite->resolveUI("nope", true), std::invalid_argument);
    EXPECT_TRUE(sprite->canResolveUI("panel"));
    EXPECT_FALSE(sprite->canResolveUI("panel.nope"));
}

TEST_F(UtilsDisplayTest, TeardownGoesDepthFirstLastChildFirstAndDropsTweensFirst)
{
    std::vector<std::string> log;
    auto root = stage->addChild(std::make_shared<LoggingSprite>("R", log));
    auto a = root->addChild(std::make_shared<LoggingSprite>("A", log));
    a->addChild(std::make_shared<LoggingSprite>("A1", log));
    root->addChild(std::make_shared<LoggingSprite>("B", log));
    // Only R gets a tween. Its hook would log "R+tween" if the tween were still there, so the
    // plain "R" below shows that tweens go before the hook runs.
    stage->juggler().tween(root, 1, {{"x", 10}});
    ASSERT_TRUE(stage->juggler().containsTweens(root.get()));

    UtilsDisplay::destroy(root);
    // The second call must find nothing left to do; a repeated teardown would add names to the
    // log.
    UtilsDisplay::destroy(root);

    // R's last child B goes first, then A, whose own child A1 has to go before it, and R comes
    // last.
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A1", "A", "R"}));
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_TRUE(root->destroyed());
}

TEST_F(UtilsDisplayTest, NullDoesNothing)
{
    // destroy takes textures and filters too, so the null is given a type to say which kind is
    // meant.
    UtilsDisplay::destroy(std::shared_ptr<display::DisplayObject>());
    UtilsDisplay::destroyChildren(nullptr);
    EXPECT_EQ(UtilsDisplay::copyAsImage(nullptr), nullptr);
    EXPECT_EQ(UtilsDisplay::copyAsSprite(nullptr), nullptr);
    EXPECT_EQ(UtilsDisplay::copyAsRenderTexture(nullptr), nullptr);
    EXPECT_EQ(UtilsDisplay::copyAsTexture(nullptr), nullptr);
}

TEST_F(UtilsDisplayTest, QuadBatchKeepsItsTextureUnlessDisposing)
{
    for (const bool dispose : {false, true}) {
        // Made anew in each pass, because the pass with the flag set disposes it.
        auto texture = display::Texture::fromColor(4, 4, 0xFF0000FF).value();
        display::Image image(texture);
        auto batch = std::make_shared<display::QuadBatch>();
        // The batch must really hold a quad, or the count of 0 after the teardown would prove
        // nothing.
        ASSERT_TRUE(batch->addQuad(image));

        UtilsDisplay::destroy(batch, dispose);

        EXPECT_EQ(batch->numQuads(), 0);
        EXPECT_EQ(texture->disposed(), dispose);
    }
}

TEST_F(UtilsDisplayTest, TexturesAndFiltersAreDisposedWhateverTheFlag)
{
    auto texture = display::Texture::fromColor(2, 2, 0xFFFFFFFF).value();
    // For a quad batch false spares the texture; a texture handed over directly is disposed all
    // the same.
    UtilsDisplay::destroy(texture, false);
    EXPECT_TRUE(texture->disposed());

    auto target = display::RenderTexture::create(4, 4).value();
    UtilsDisplay::destroy(target, false);
    EXPECT_TRUE(target->disposed());

    auto colour = std::make_shared<display::ColorMatrixFilter>();
    auto blur = std::make_shared<display::BlurFilter>();
    UtilsDisplay::destroy(colour, false);
    UtilsDisplay::destroy(blur);
    EXPECT_TRUE(colour->disposed());
    EXPECT_TRUE(blur->disposed());
}

TEST_F(UtilsDisplayTest, StageSnapshotCoversTheStageAtTheScale)
{
    stage->addChild(std::make_shared<display::Quad>(20, 10, 0xFF0000));

    // The scale applies to both sides: 200 x 100 at 0.5 gives 100 x 50 pixels with four bytes
    // each, 20000 bytes in all.
    auto bitmap = UtilsDisplay::copyStageAsBitmapData(0.5);

    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width, 100);
    EXPECT_EQ(bitmap->height, 50);
    EXPECT_EQ(bitmap->rgba.size(), 100u * 50u * 4u);
    // The stage colour first, then the content.
    ASSERT_EQ(renderer.targetBatches().size(), 2u);
    const auto& background = renderer.targetBatches()[0].vertices;
    ASSERT_EQ(background.size(), 4u);
    // The fourth vertex is the corner opposite the origin, so it shows that the background reaches
    // the far edge of the scaled bitmap and not only part of it.
    EXPECT_DOUBLE_EQ(background[3].x, 100);
    EXPECT_DOUBLE_EQ(background[3].y, 50);
}

TEST_F(UtilsDisplayTest, ImageCopyLiesExactlyOverTheObject)
{
    auto holder = stage->addChild(std::make_shared<display::Sprite>());
    auto figure = holder->addChild(std::make_shared<display::Sprite>());
    auto part = figure->addChild(std::make_shared<display::Quad>(30, 40));
    // The offset puts the content's top left corner at (10, -20) in the figure, away from the
    // figure's origin. A copy simply placed at the figure's own position would therefore miss it.
    part->setX(10);
    part->setY(-20);

    for (const bool useRenderTexture : {true, false}) {
        auto image = UtilsDisplay::copyAsImage(figure.get(), useRenderTexture);
        ASSERT_NE(image, nullptr);
        // The copy joins the same parent, so both bounds are measured in one coordinate space.
        holder->addChild(image);
        EXPECT_EQ(image->getBounds(holder.get()), figure->getBounds(holder.get())) << useRenderTexture;
        // The texture covers just the content, 30 x 40; the offset belongs in the image's
        // placement and not in empty pixels.
        EXPECT_DOUBLE_EQ(image->texture()->width(), 30);
        EXPECT_DOUBLE_EQ(image->texture()->height(), 40);
        image->removeFromParent();
    }

    auto sprite = UtilsDisplay::copyAsSprite(figure.get());
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sprite->numChildren(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<display::Image>(sprite->getChildAt(0)), nullptr);
}

TEST_F(UtilsDisplayTest, GetQuadMakesAColouredQuad)
{
    auto quad = UtilsDisplay::getQuad(200, 100, 0);
    EXPECT_DOUBLE_EQ(quad->width(), 200);
    EXPECT_DOUBLE_EQ(quad->height(), 100);
    EXPECT_EQ(quad->color(), 0u);
    // The default colour is white, so the black quad above also shows that a colour of 0 is taken
    // as given and not as left out.
    EXPECT_EQ(UtilsDisplay::getQuad(1, 1)->color(), 0xFFFFFFu);
}

} // namespace
} // namespace bramble
