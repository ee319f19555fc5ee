/*
 * Draws small scenes with SDL's software renderer and compares single pixels of the finished frame
 * with colours worked out by hand. The fixture owns one 200 x 100 off-screen renderer and a black
 * stage; a test adds objects to the stage, calls draw() and reads the result through at(). Nothing
 * changed on the stage is visible to at() until the next draw(). Blended or filtered colours are
 * compared with a tolerance through near(), plain ones often exactly. Renderer and stage are
 * global state as well as members, so set-up and tear-down clear the current stage and check that
 * no renderer stays installed.
 */
#include "platform/display/SdlRenderer.hpp"

#include "platform/display/BlurFilter.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"

#include "render/NearColour.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using namespace platform::display;

namespace {

using render_test::near;
using render_test::Rgb;
using render_test::rgbOf;

// SDL's software renderer on an off-screen surface, installed for render textures.
class SdlRendererTest : public ::testing::Test {
protected:
    // SDL's dummy video driver needs no display. The variable is set before the first renderer is
    // made, because SDL reads it when its video part starts.
    void SetUp() override
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The current stage and the font registry are shared by the whole process, so what an
        // earlier test left there is dropped before anything new is built.
        Stage::setCurrent(nullptr);
        FontRegistry::instance().reset();
        auto made = SdlRenderer::createOffscreen(200, 100);
        ASSERT_TRUE(made) << made.error();
        renderer = std::move(made.value());
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->name(), "software");
        // Install takes a plain pointer and the fixture keeps the ownership, so the renderer has
        // to stay alive as long as it is installed. Code that is handed no renderer, such as
        // RenderTexture::create, depends on this step.
        Renderer::install(renderer.get());
        stage = Stage::create(200, 100, 0x000000);
    }
    void TearDown() override
    {
        // The stage and its objects go first, while the renderer they were drawn with still
        // exists. Destroying the renderer must also uninstall it, which the last check confirms;
        // otherwise the next test would start with a dangling pointer.
        stage.reset();
        Stage::setCurrent(nullptr);
        renderer.reset();
        EXPECT_EQ(Renderer::installed(), nullptr);
    }

    // Pixels come packed as 0xRRGGBBAA, while stage and quad colours are 0xRRGGBB: a stage of
    // 0x336699 reads back as 0x336699FF.
    std::uint32_t at(int x, int y) const { return renderer->lastFrame().pixelAt(x, y); }
    void draw() { stage->render(*renderer); }

    std::unique_ptr<SdlRenderer> renderer;
    std::shared_ptr<Stage> stage;
};

TEST_F(SdlRendererTest, ClearsToTheStageColourAndKeepsTheFrame)
{
    stage->setColor(0x336699);
    draw();
    const auto& frame = renderer->lastFrame();
    ASSERT_EQ(frame.width, 200);
    ASSERT_EQ(frame.height, 100);
    // The four outermost pixels and the middle show that the clear reaches every edge of the
    // frame.
    for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 99}, {199, 99}, {100, 50}})
        EXPECT_EQ(at(x, y), 0x336699FFu) << x << "," << y;
}

TEST_F(SdlRendererTest, BlendsTheCornerColoursOfAQuad)
{
    // Corners count 0 top left, 1 top right, 2 bottom left, 3 bottom right, as the checks near
    // each corner show. One pixel in, the other corners already add a little, hence the tolerance
    // of 8.
    auto quad = stage->addChild(std::make_shared<Quad>(100, 100));
    quad->setVertexColor(0, 0xFF0000);
    quad->setVertexColor(1, 0x00FF00);
    quad->setVertexColor(2, 0x0000FF);
    quad->setVertexColor(3, 0xFFFFFF);
    draw();
    EXPECT_TRUE(near(at(1, 1), {253, 2, 0}, 8));
    EXPECT_TRUE(near(at(98, 1), {3, 252, 0}, 8));
    EXPECT_TRUE(near(at(1, 98), {3, 0, 252}, 8));
    EXPECT_TRUE(near(at(98, 98), {252, 252, 255}, 8));
    // On the shared diagonal: half green, half blue.
    EXPECT_TRUE(near(at(50, 50), {0, 127, 127}, 10));
    EXPECT_EQ(at(150, 50), 0x000000FFu);
}

TEST_F(SdlRendererTest, DrawsAtlasRegionsTintedAndTransparent)
{
    // Four 16 × 16 quadrants: red, green, blue, half-transparent white.
    platform::Bytes pixels(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Gives the quadrant number, row first: x 20, y 5 gives 0 * 2 + 1 = 1, green; x 20, y
            // 20 gives 1 * 2 + 1 = 3, the glass.
            const int q = (y / 16) * 2 + x / 16;
            const std::uint32_t c = q == 0   ? 0xFF0000FF
                                    : q == 1 ? 0x00FF00FF
                                    : q == 2 ? 0x0000FFFF
                                             : 0xFFFFFF80;
            // Shifts by 24, 16, 8 and 0 store the bytes as R, G, B, A whatever the byte order of
            // the machine.
            for (int i = 0; i < 4; ++i)
                pixels[static_cast<std::size_t>((y * 32 + x) * 4 + i)] =
                    static_cast<std::uint8_t>(c >> (24 - 8 * i));
        }
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromPixels(32, 32, pixels).value());
    // Regions are x, y, width and height in atlas pixels. Red gets no region but borders on green
    // and blue, so sampling outside a region would show up as a wrong colour.
    ASSERT_TRUE(atlas->addRegion("green", {16, 0, 16, 16}));
    ASSERT_TRUE(atlas->addRegion("blue", {0, 16, 16, 16}));
    ASSERT_TRUE(atlas->addRegion("glass", {16, 16, 16, 16}));

    auto green = stage->addChild(std::make_shared<Image>(atlas->getTexture("green")));
    green->setX(10);
    green->setY(10);
    auto blue = stage->addChild(std::make_shared<Image>(atlas->getTexture("blue")));
    blue->setX(40);
    blue->setY(10);
    blue->setScale(2);
    auto tinted = stage->addChild(std::make_shared<Image>(atlas->getTexture("green")));
    tinted->setX(100);
    tinted->setY(10);
    tinted->setColor(0x808080);
    auto glass = stage->addChild(std::make_shared<Image>(atlas->getTexture("glass")));
    glass->setX(140);
    glass->setY(10);
    glass->setColor(0xFF0000);
    draw();

    // The image covers 10 to 26 in both directions, so 11 and 24 lie just inside its ends and 27
    // just outside.
    EXPECT_TRUE(near(at(11, 11), {0, 255, 0}));
    EXPECT_TRUE(near(at(24, 24), {0, 255, 0}));
    EXPECT_TRUE(near(at(27, 27), {0, 0, 0}));
    // Scaled twice: 32 pixels of blue.
    EXPECT_TRUE(near(at(41, 11), {0, 0, 255}));
    // From 40 the doubled image reaches x 72, and from 10 it reaches y 42: (70, 40) is still blue
    // and (74, 44) is past the corner.
    EXPECT_TRUE(near(at(70, 40), {0, 0, 255}));
    EXPECT_TRUE(near(at(74, 44), {0, 0, 0}));
    // Texture colour times the tint.
    EXPECT_TRUE(near(at(108, 18), {0, 128, 0}));
    // Half-transparent white tinted red over black.
    EXPECT_TRUE(near(at(148, 18), {128, 0, 0}));
}

TEST_F(SdlRendererTest, MirroredAndTurnedImagesShowTheirPixelsThatWay)
{
    // Left half red, right half blue; top row of the right half white.
    platform::Bytes pixels(20 * 20 * 4);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // The picture has no symmetry, so a mirrored, flipped or turned copy can't be mistaken
            // for the plain one.
            const std::uint32_t c = x < 10 ? 0xFF0000FF : y < 2 ? 0xFFFFFFFF : 0x0000FFFF;
            for (int i = 0; i < 4; ++i)
                pixels[static_cast<std::size_t>((y * 20 + x) * 4 + i)] =
                    static_cast<std::uint8_t>(c >> (24 - 8 * i));
        }
    auto texture = Texture::fromPixels(20, 20, pixels).value();
    auto plain = stage->addChild(std::make_shared<Image>(texture));
    plain->setX(10);
    plain->setY(10);
    auto mirrored = stage->addChild(std::make_shared<Image>(texture));
    mirrored->setX(60);
    mirrored->setY(10);
    mirrored->setScaleX(-1);
    auto flipped = stage->addChild(std::make_shared<Image>(texture));
    flipped->setX(70);
    flipped->setY(60);
    flipped->setScaleY(-1);
    auto turned = stage->addChild(std::make_shared<Image>(texture));
    turned->setX(130);
    turned->setY(10);
    // The turn takes a picture point (x, y) to (130 - y, 10 + x). The white row, y 0 to 2 and x
    // from 10, therefore becomes a strip at the right edge, from stage y 20 down, which is why
    // (129, 25) is white.
    turned->setRotation(3.14159265358979 / 2); // clockwise: the left half ends on top
    draw();

    EXPECT_TRUE(near(at(12, 15), {255, 0, 0}));
    EXPECT_TRUE(near(at(25, 15), {0, 0, 255}));
    EXPECT_TRUE(near(at(25, 10), {255, 255, 255}));
    // Mirrored about x 60: from 40 to 60, blue on the left.
    EXPECT_TRUE(near(at(45, 15), {0, 0, 255}));
    EXPECT_TRUE(near(at(45, 10), {255, 255, 255}));
    EXPECT_TRUE(near(at(57, 15), {255, 0, 0}));
    // Flipped about y 60: from 40 to 60, the white row at the bottom.
    EXPECT_TRUE(near(at(85, 59), {255, 255, 255}));
    EXPECT_TRUE(near(at(85, 50), {0, 0, 255}));
    EXPECT_TRUE(near(at(75, 50), {255, 0, 0}));
    // Turned a quarter about (130, 10): from x 110 to 130, red above blue.
    EXPECT_TRUE(near(at(120, 14), {255, 0, 0}));
    EXPECT_TRUE(near(at(120, 25), {0, 0, 255}));
    EXPECT_TRUE(near(at(129, 25), {255, 255, 255}));
    EXPECT_TRUE(near(at(111, 25), {0, 0, 255}));
}

TEST_F(SdlRendererTest, AppliesAlphaAndBlendModes)
{
    auto half = stage->addChild(std::make_shared<Quad>(40, 40, 0xFFFFFF));
    half->setAlpha(0.5);
    auto red = stage->addChild(std::make_shared<Quad>(40, 40, 0xFF0000));
    red->setX(50);
    auto green = stage->addChild(std::make_shared<Quad>(40, 40, 0x00FF00));
    green->setX(50);
    // Later children are drawn over earlier ones, so the blend mode belongs on the second quad of
    // each pair. Adding green to red gives yellow; normal blending would leave plain green.
    green->setBlendMode(BlendMode::Add);
    auto base = stage->addChild(std::make_shared<Quad>(40, 40, 0x80FF40));
    base->setX(100);
    auto multiply = stage->addChild(std::make_shared<Quad>(40, 40, 0x808080));
    multiply->setX(100);
    // Multiply works per channel: 0x80 * 0x80 / 255 is 64, 0xFF * 0x80 / 255 is 128 and 0x40 *
    // 0x80 / 255 is 32.
    multiply->setBlendMode(BlendMode::Multiply);
    auto grey = stage->addChild(std::make_shared<Quad>(40, 40, 0x404040));
    grey->setX(150);
    auto none = stage->addChild(std::make_shared<Quad>(40, 40, 0x00FFFF));
    none->setX(150);
    // With normal blending this alpha would give about (48, 112, 112) over the grey, far from the
    // full cyan expected below.
    none->setAlpha(0.25);
    none->setBlendMode(BlendMode::None);
    draw();

    EXPECT_TRUE(near(at(20, 20), {128, 128, 128}, 3));
    EXPECT_TRUE(near(at(70, 20), {255, 255, 0}, 3));
    EXPECT_TRUE(near(at(120, 20), {64, 128, 32}, 3));
    // No blending: the colour replaces what was there, whatever its alpha.
    EXPECT_TRUE(near(at(170, 20), {0, 255, 255}, 3));
}

TEST_F(SdlRendererTest, ClipsToASpritesClipRectangle)
{
    auto sprite = stage->addChild(std::make_shared<Sprite>());
    sprite->setX(20);
    sprite->setY(10);
    // The rectangle is in the sprite's own coordinates. With the sprite at (20, 10) it covers x 30
    // to 60 and y 20 to 40 on the stage; the child is larger than that on every side, so each edge
    // seen is the clip's.
    sprite->setClipRect(Rectangle{10, 10, 30, 20});
    sprite->addChild(std::make_shared<Quad>(200, 100, 0xFFFF00));
    draw();
    EXPECT_TRUE(near(at(31, 21), {255, 255, 0}));
    EXPECT_TRUE(near(at(59, 39), {255, 255, 0}));
    EXPECT_EQ(at(29, 25), 0x000000FFu);
    EXPECT_EQ(at(61, 25), 0x000000FFu);
    EXPECT_EQ(at(40, 19), 0x000000FFu);
    EXPECT_EQ(at(40, 41), 0x000000FFu);
}

TEST_F(SdlRendererTest, UploadsATextureOnceAndAgainOnlyWhenItChanges)
{
    auto texture = Texture::fromColor(8, 8, 0xFF0000FF).value();
    auto a = stage->addChild(std::make_shared<Image>(texture));
    auto b = stage->addChild(std::make_shared<Image>(texture));
    b->setX(20);
    draw();
    draw();
    // Two images over two frames share one upload, because the copy belongs to the texture and not
    // to the image.
    EXPECT_EQ(renderer->uploads(), 1);
    EXPECT_TRUE(near(at(4, 4), {255, 0, 0}));

    ASSERT_TRUE(texture->setPixels(platform::Bytes(8 * 8 * 4, 0xFF)));
    draw();
    // The new pixels are sent once, at the next draw. The check at x 24 reads the second image, so
    // both users of the texture see the change.
    EXPECT_EQ(renderer->uploads(), 2);
    EXPECT_TRUE(near(at(24, 4), {255, 255, 255}));

    // A disposed texture draws nothing and frees its GPU copy.
    texture->dispose();
    // The handle is gone at once, before another frame is drawn, although two images on the stage
    // still refer to the texture.
    EXPECT_EQ(texture->rendererHandle(), nullptr);
    draw();
    EXPECT_EQ(at(4, 4), 0x000000FFu);
}

TEST_F(SdlRendererTest, TexturesMayOutliveTheRendererAndMoveToANewOne)
{
    auto texture = Texture::fromColor(8, 8, 0x00FF00FF).value();
    stage->addChild(std::make_shared<Image>(texture));
    draw();
    EXPECT_NE(texture->rendererHandle(), nullptr);
    // The stage and the texture are still alive here and the texture was last drawn by this
    // renderer, so its handle must not be used or freed through the destroyed renderer later.
    renderer.reset();
    // A new renderer uploads again; the old handle goes quietly.
    renderer = std::move(SdlRenderer::createOffscreen(200, 100).value());
    Renderer::install(renderer.get());
    draw();
    // The count belongs to the new renderer and starts from zero. The picture comes back because
    // the texture still has its pixels to upload.
    EXPECT_EQ(renderer->uploads(), 1);
    EXPECT_TRUE(near(at(2, 2), {0, 255, 0}));
}

TEST_F(SdlRendererTest, DrawsIntoARenderTextureAndReadsItBack)
{
    auto target = RenderTexture::create(50, 40).value();
    Quad red(20, 20, 0xFF0000);
    red.setX(5);
    red.setY(5);
    // The quads are on no stage; their own x and y place them inside the target.
    target->draw(red);
    Quad glass(10, 10, 0x0000FF);
    glass.setX(30);
    glass.setY(5);
    glass.setAlpha(0.5);
    target->draw(glass);

    EXPECT_EQ(target->pixelAt(10, 10), 0xFF0000FFu);
    EXPECT_EQ(target->pixelAt(45, 35), 0u);
    // Straight alpha, as every texture keeps it: not darkened by the blend.
    const std::uint32_t g = target->pixelAt(35, 10);
    // Colour multiplied by alpha would read back as blue 128 instead of 255. Shown on the black
    // stage below, it would then be darkened twice, to about 64, where 128 is expected.
    EXPECT_TRUE(near(g, {0, 0, 255}, 3));
    EXPECT_NEAR(static_cast<int>(g & 0xFF), 128, 3);

    auto shown = stage->addChild(std::make_shared<Image>(target));
    shown->setX(100);
    draw();
    EXPECT_TRUE(near(at(110, 10), {255, 0, 0}));
    EXPECT_TRUE(near(at(135, 10), {0, 0, 128}, 4));
    EXPECT_EQ(at(140, 30), 0x000000FFu);

    // Drawing again adds to what is there; clear empties it.
    Quad more(10, 10, 0x00FF00);
    more.setX(35);
    more.setY(25);
    target->draw(more);
    EXPECT_EQ(target->pixelAt(10, 10), 0xFF0000FFu);
    EXPECT_EQ(target->pixelAt(40, 30), 0x00FF00FFu);
    target->clear();
    EXPECT_EQ(target->pixelAt(10, 10), 0u);
    target->draw(more);
    EXPECT_EQ(target->pixelAt(10, 10), 0u);
    EXPECT_EQ(target->pixelAt(40, 30), 0x00FF00FFu);
}

TEST_F(SdlRendererTest, FiltersTurnTheObjectGreyOrBlurIt)
{
    auto red = stage->addChild(std::make_shared<Quad>(40, 40, 0xFF0000));
    red->setX(10);
    red->setY(10);
    auto grey = std::make_shared<ColorMatrixFilter>();
    // Full desaturation leaves each channel with the brightness of red, about 0.3 * 255 = 76.
    grey->adjustSaturation(-1);
    red->setFilter(grey);

    auto white = stage->addChild(std::make_shared<Quad>(20, 20, 0xFFFFFF));
    white->setX(120);
    white->setY(40);
    white->setFilter(std::make_shared<BlurFilter>(9, 9, 2));
    draw();

    EXPECT_TRUE(near(at(30, 30), {76, 76, 76}, 3));
    EXPECT_EQ(at(60, 30), 0x000000FFu);
    // The blur keeps the middle bright, softens the edge and spills past the bounds.
    EXPECT_GT(rgbOf(at(130, 50)).r, 200);
    // This column is the first inside the quad's left edge, so it mixes white and black. x 117
    // lies three pixels outside and still gets some light; x 100 is beyond the blur's reach.
    const int edge = rgbOf(at(120, 50)).r;
    EXPECT_GT(edge, 60);
    EXPECT_LT(edge, 200);
    EXPECT_GT(rgbOf(at(117, 50)).r, 5);
    EXPECT_EQ(at(100, 50), 0x000000FFu);

    // A filter on a sprite covers its children; nested filters compose.
    auto group = stage->addChild(std::make_shared<Sprite>());
    group->setX(60);
    group->setY(60);
    auto inner = group->addChild(std::make_shared<Quad>(20, 20, 0x00FF00));
    // Each row of five numbers makes one output channel, so this halves red, green and blue and
    // keeps alpha.
    auto darker = std::make_shared<ColorMatrixFilter>(
        FilterMath::ColorMatrix{0.5f, 0, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0, 1, 0});
    inner->setFilter(darker);
    // The inner filter runs first: green 255 becomes about 128, then grey at about 0.59 of that,
    // 75. Without the inner filter it would be about 150. The same filter object also serves the
    // red quad.
    group->setFilter(grey);
    draw();
    EXPECT_TRUE(near(at(70, 70), {75, 75, 75}, 4));
}

TEST_F(SdlRendererTest, DrawsTextFieldsInTheirColourAndPlace)
{
    stage->setColor(0xFFFFFF);
    auto text = stage->addChild(std::make_shared<TextField>(180, 60, "Race!", "", 40, 0xC00000, true));
    text->setX(10);
    text->setY(20);
    text->setHAlign(HAlign::Right);
    draw();

    // The bounds are relative to the field, so the loop adds the field's position, 10 and 20. The
    // extra pixel on each side allows for smoothed glyph edges.
    const Rectangle bounds = text->textBounds();
    int inked = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            const Rgb c = rgbOf(at(x, y));
            if (c.r == 255 && c.g == 255 && c.b == 255)
                continue;
            // Ink only inside the text's bounds, and only shades of the text's colour.
            EXPECT_GE(x, 10 + bounds.x - 1);
            EXPECT_LE(x, 10 + bounds.right() + 1);
            EXPECT_GE(y, 20 + bounds.y - 1);
            EXPECT_LE(y, 20 + bounds.bottom() + 1);
            // Mixing 0xC00000 with the white stage moves red between 255 and 192 and green between
            // 255 and 0, so red can't fall below green.
            EXPECT_GE(c.r, c.g);
            ++inked;
            if (c.g < 4) { // fully covered
                EXPECT_TRUE(near(at(x, y), {0xC0, 0, 0}, 12));
            }
        }
    // Without this count a field that draws nothing would pass the loop above.
    EXPECT_GT(inked, 200);
    // Right-aligned: the text ends at the box's right edge.
    EXPECT_NEAR(bounds.right(), 180, 1);
}

TEST_F(SdlRendererTest, AFlattenedSpriteDrawsTheSamePixels)
{
    auto texture = Texture::fromColor(16, 16, 0x2080FFFF).value();
    auto sprite = stage->addChild(std::make_shared<Sprite>());
    sprite->setX(15);
    sprite->setY(5);
    // The slight turn, the clipped child, the text and the half-clear image give flattening a mix
    // of cases that must come out the same to the last byte.
    sprite->setRotation(0.1);
    auto quad = sprite->addChild(std::make_shared<Quad>(60, 30));
    quad->setVertexColor(0, 0xFF0000);
    quad->setVertexColor(3, 0x0000FF);
    auto image = sprite->addChild(std::make_shared<Image>(texture));
    image->setX(70);
    image->setY(10);
    image->setAlpha(0.6);
    auto label = sprite->addChild(std::make_shared<TextField>(100, 40, "flat", "", 28, 0xFFFF00));
    label->setX(20);
    label->setY(40);
    auto inner = sprite->addChild(std::make_shared<Sprite>());
    inner->setClipRect(Rectangle{0, 0, 20, 20});
    inner->setX(120);
    inner->setY(30);
    inner->addChild(std::make_shared<Quad>(50, 50, 0x00FF00));

    draw();
    // A copy, not a reference, since the next draws replace the renderer's last frame.
    const auto before = renderer->lastFrame().rgba;
    sprite->flatten();
    draw();
    EXPECT_TRUE(renderer->lastFrame().rgba == before);
    // Goes back to drawing the children one by one, which must again match the first frame.
    sprite->unflatten();
    draw();
    EXPECT_TRUE(renderer->lastFrame().rgba == before);
}

TEST_F(SdlRendererTest, WritesTheLastFrameAsAPng)
{
    testing_support::TempDir dir;
    const auto file = dir.path() / "frame.png";
    EXPECT_FALSE(renderer->screenshot(file)); // nothing drawn yet

    auto quad = stage->addChild(std::make_shared<Quad>(50, 50, 0xFF8000));
    quad->setX(100);
    quad->setY(25);
    draw();
    ASSERT_TRUE(renderer->screenshot(file));
    std::ifstream in(file, std::ios::binary);
    const platform::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto decoded = Texture::fromPngBytes(bytes);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded.value()->pixelWidth(), 200);
    EXPECT_EQ(decoded.value()->pixelHeight(), 100);
    // The quad covers x 100 to 150 and y 25 to 75. The empty stage must come out as opaque black,
    // not transparent.
    EXPECT_EQ(decoded.value()->pixelAt(120, 50), 0xFF8000FFu);
    EXPECT_EQ(decoded.value()->pixelAt(20, 50), 0x000000FFu);

    // Neither parent folder exists, and the call reports failure instead of creating them.
    EXPECT_FALSE(renderer->screenshot(dir.path() / "no" / "such" / "folder.png"));
}

// Needs no fixture, since no renderer comes into being: a zero width, a height one past the
// texture limit and a null window are each refused with a failed result.
TEST(SdlRendererSetup, RefusesSizesItCannotDraw)
{
    EXPECT_FALSE(SdlRenderer::createOffscreen(0, 10));
    EXPECT_FALSE(SdlRenderer::createOffscreen(10, Texture::kMaxSize + 1));
    EXPECT_FALSE(SdlRenderer::createForWindow(nullptr, true));
}

} // namespace
