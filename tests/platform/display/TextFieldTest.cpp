#include "platform/display/TextField.hpp"

#include "platform/core/Logger.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform::display;

namespace {

// Text fields measure with SDL2_ttf alone: no window, no video driver.
class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontRegistry::instance().reset();
        platform::setLogSink([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Warning)
                warnings.emplace_back(text);
        });
    }
    void TearDown() override
    {
        platform::setLogSink(nullptr);
        FontRegistry::instance().reset();
    }

    static std::shared_ptr<TextField> field(double w, double h, const std::string& text, double size = 20)
    {
        return std::make_shared<TextField>(w, h, text, "", size);
    }

    std::vector<std::string> warnings;
};

std::string joined(const std::vector<std::string>& lines, const std::string& glue)
{
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i ? glue : "") + lines[i];
    return out;
}

TEST_F(TextFieldTest, MeasuresTextWithoutAnyWindow)
{
    auto small = field(1000, 200, "Hello there");
    auto large = field(1000, 200, "Hello there", 40);
    const Rectangle a = small->textBounds();
    const Rectangle b = large->textBounds();
    EXPECT_GT(a.width, 40);
    EXPECT_GE(a.height, 20);
    EXPECT_LT(a.height, 32);
    // Twice the size is about twice as wide and tall.
    EXPECT_NEAR(b.width / a.width, 2.0, 0.2);
    EXPECT_NEAR(b.height / a.height, 2.0, 0.2);
    EXPECT_EQ(small->drawnFontSize(), 20);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(TextFieldTest, AlignsTheTextInsideTheBox)
{
    struct Row {
        HAlign h;
        VAlign v;
        double expectX; // as a fraction of the free room
        double expectY;
    };
    const std::vector<Row> rows = {
        {HAlign::Left, VAlign::Top, 0, 0},     {HAlign::Center, VAlign::Center, 0.5, 0.5},
        {HAlign::Right, VAlign::Bottom, 1, 1}, {HAlign::Left, VAlign::Bottom, 0, 1},
        {HAlign::Right, VAlign::Top, 1, 0},
    };
    for (const Row& row : rows) {
        auto text = field(300, 100, "Hi");
        text->setHAlign(row.h);
        text->setVAlign(row.v);
        const Rectangle r = text->textBounds();
        EXPECT_NEAR(r.x, (300 - r.width) * row.expectX, 1.0) << static_cast<int>(row.h);
        EXPECT_NEAR(r.y, (100 - r.height) * row.expectY, 1.0) << static_cast<int>(row.v);
    }
    EXPECT_EQ(hAlignFromName("center"), HAlign::Center);
    EXPECT_EQ(hAlignFromName("right"), HAlign::Right);
    EXPECT_EQ(hAlignFromName("middle"), std::nullopt);
    EXPECT_EQ(vAlignFromName("bottom"), VAlign::Bottom);
}

TEST_F(TextFieldTest, BreaksLinesAtLineFeedsAndWrapsAtTheBoxWidth)
{
    auto feeds = field(1000, 400, "one\ntwo\r\nthree\rfour\n");
    EXPECT_EQ(feeds->lines(), (std::vector<std::string>{"one", "two", "three", "four", ""}));

    const std::string sentence = "the quick brown fox jumps over the lazy dog again and again";
    auto wrapped = field(120, 400, sentence);
    wrapped->setHAlign(HAlign::Left);
    const auto lines = wrapped->lines();
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(joined(lines, " "), sentence);
    EXPECT_LE(wrapped->textBounds().width, 120);
    auto oneLine = field(1000, 400, "x");
    EXPECT_NEAR(wrapped->textBounds().height,
                oneLine->textBounds().height +
                    (lines.size() - 1) * FontRegistry::instance().font("", 20, false)->lineSkip(),
                1.0);
}

TEST_F(TextFieldTest, CutsAWordWiderThanTheBoxBetweenCharacters)
{
    const std::string word = "ééééééééééééééééééééééééééééééé"; // two bytes a character
    auto text = field(60, 400, "ab " + word + " cd");
    const auto lines = text->lines();
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "ab");
    std::string all;
    for (const std::string& line : lines) {
        // Never half a character: no line starts inside one or ends on a lead byte.
        ASSERT_FALSE(line.empty());
        EXPECT_NE(static_cast<unsigned char>(line.front()) & 0xC0, 0x80) << line;
        EXPECT_NE(static_cast<unsigned char>(line.back()) & 0xC0, 0xC0) << line;
        all += line;
    }
    std::erase(all, ' ');
    EXPECT_EQ(all, "ab" + word + "cd");
    EXPECT_LE(text->textBounds().width, 60);
}

TEST_F(TextFieldTest, AutoSizeFitsTheBoxToTheText)
{
    const std::string long_text = "a line that is much longer than the box";
    struct Row {
        TextFieldAutoSize mode;
        bool wraps;
        bool widthFollows;
        bool heightFollows;
    };
    const std::vector<Row> rows = {
        {TextFieldAutoSize::None, true, false, false},
        {TextFieldAutoSize::Horizontal, false, true, false},
        {TextFieldAutoSize::Vertical, true, false, true},
        {TextFieldAutoSize::BothDirections, false, true, true},
    };
    for (const Row& row : rows) {
        auto text = field(100, 300, long_text);
        text->setAutoSize(row.mode);
        const Rectangle bounds = text->textBounds();
        EXPECT_EQ(text->lines().size() > 1, row.wraps) << static_cast<int>(row.mode);
        EXPECT_DOUBLE_EQ(text->boxWidth(), row.widthFollows ? bounds.width : 100)
            << static_cast<int>(row.mode);
        EXPECT_DOUBLE_EQ(text->boxHeight(), row.heightFollows ? bounds.height : 300)
            << static_cast<int>(row.mode);
        EXPECT_DOUBLE_EQ(text->width(), text->boxWidth());
        if (row.widthFollows && row.heightFollows) {
            EXPECT_DOUBLE_EQ(bounds.x, 0);
            EXPECT_DOUBLE_EQ(bounds.y, 0);
        }
    }
    // Following the text both ways, the box grows and shrinks with it.
    auto loading = std::make_shared<TextField>(500, 200, "Loading", "", 60);
    loading->setAutoSize(TextFieldAutoSize::BothDirections);
    const double wide = loading->width();
    loading->setText("L");
    EXPECT_LT(loading->width(), wide / 3);
}

TEST_F(TextFieldTest, AutoScaleShrinksTheFontUntilTheTextFits)
{
    auto fits = field(400, 100, "short", 30);
    fits->setAutoScale(true);
    EXPECT_EQ(fits->drawnFontSize(), 30);

    auto shrunk = field(150, 40, "a good deal of text to squeeze in", 40);
    shrunk->setAutoScale(true);
    const int size = shrunk->drawnFontSize();
    EXPECT_LT(size, 40);
    EXPECT_GE(size, TextField::kMinAutoScaleSize);
    EXPECT_LE(shrunk->textBounds().width, 150);
    EXPECT_LE(shrunk->textBounds().height, 40);
    // The largest size that fits: one more would not.
    auto bigger = field(150, 40, "a good deal of text to squeeze in", size + 1);
    const Rectangle over = bigger->textBounds();
    EXPECT_TRUE(over.width > 150 || over.height > 40);

    auto hopeless = field(3, 3, "nothing fits here", 40);
    hopeless->setAutoScale(true);
    EXPECT_EQ(hopeless->drawnFontSize(), TextField::kMinAutoScaleSize);
    hopeless->setAutoScale(false);
    EXPECT_EQ(hopeless->drawnFontSize(), 40);
}

TEST_F(TextFieldTest, DrawsTheTextOnceUntilSomethingChanges)
{
    auto stage = Stage::create(400, 300);
    auto text = stage->addChild(std::make_shared<TextField>(200, 50, "Score", "", 24, 0x336699));
    NullRenderer renderer;
    stage->render(renderer);
    stage->render(renderer);
    EXPECT_EQ(text->redrawCount(), 1);
    ASSERT_EQ(renderer.frameBatches().size(), 1u);
    const auto& batch = renderer.frameBatches()[0];
    EXPECT_EQ(batch.texture, text->texture().get());
    // The colour is in the pixels, the glyphs in their alpha; the quad itself is untinted.
    EXPECT_EQ(batch.vertices[0].r, 0xFF);
    EXPECT_EQ(batch.vertices[0].b, 0xFF);
    const auto texture = text->texture();
    int covered = 0;
    int clear = 0;
    for (int y = 0; y < texture->pixelHeight(); ++y)
        for (int x = 0; x < texture->pixelWidth(); ++x) {
            const std::uint32_t p = texture->pixelAt(x, y);
            EXPECT_EQ(p >> 8, 0x336699u);
            covered += (p & 0xFF) == 0xFF;
            clear += (p & 0xFF) == 0;
        }
    EXPECT_GT(covered, 50);
    EXPECT_GT(clear, 50);

    text->setText("Score");
    text->setColor(0x336699);
    text->setX(30);
    text->setAlpha(0.5);
    stage->render(renderer);
    EXPECT_EQ(text->redrawCount(), 1);

    for (auto change : std::vector<std::function<void()>>{
             [&] { text->setText("Score 2"); }, [&] { text->setFontSize(30); }, [&] { text->setBold(true); },
             [&] { text->setHAlign(HAlign::Right); }, [&] { text->setWidth(300); },
             [&] { text->setColor(0xFF0000); }}) {
        const int before = text->redrawCount();
        change();
        stage->render(renderer);
        EXPECT_EQ(text->redrawCount(), before + 1);
    }
    EXPECT_EQ(text->texture()->pixelAt(0, 0) >> 8, 0xFF0000u);
}

TEST_F(TextFieldTest, ResizingTheBoxKeepsTheScale)
{
    auto text = field(100, 40, "Hi");
    text->setScale(2);
    text->setWidth(300);
    text->setHeight(60);
    EXPECT_DOUBLE_EQ(text->scaleX(), 2);
    EXPECT_DOUBLE_EQ(text->boxWidth(), 150);
    EXPECT_DOUBLE_EQ(text->boxHeight(), 30);
    EXPECT_DOUBLE_EQ(text->width(), 300);
    EXPECT_TRUE(text->setProperty("width", 80));
    EXPECT_DOUBLE_EQ(text->boxWidth(), 40);
    EXPECT_DOUBLE_EQ(text->getProperty("height").value(), 60);
    // Touches land on the box (40 by 30 now), not only on the glyphs.
    EXPECT_EQ(text->hitTest({38, 28}), text.get());
    EXPECT_EQ(text->hitTest({42, 10}), nullptr);
    EXPECT_EQ(text->hitTest({10, 32}), nullptr);
}

TEST_F(TextFieldTest, BoldAndRegisteredFontsChangeTheMeasure)
{
    auto regular = field(1000, 100, "Bramble race", 30);
    auto bold = field(1000, 100, "Bramble race", 30);
    bold->setBold(true);
    EXPECT_GT(bold->textBounds().width, regular->textBounds().width);

    FontRegistry::instance().registerEmbeddedFonts();
    for (const char* name : {"MrBubbleFont", "KomikaAxis", "SegoePrint"})
        EXPECT_TRUE(FontRegistry::instance().isRegistered(name)) << name;
    auto comic = std::make_shared<TextField>(1000, 100, "Bramble race", "MrBubbleFont", 30);
    EXPECT_NE(comic->textBounds().width, regular->textBounds().width);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(TextFieldTest, MissingFontsFallBackToTheDefaultWithOneWarning)
{
    auto reference = field(1000, 100, "Fallback", 24);
    const double width = reference->textBounds().width;

    auto unknown = std::make_shared<TextField>(1000, 100, "Fallback", "NoSuchFont", 24);
    auto again = std::make_shared<TextField>(1000, 100, "Fallback", "NoSuchFont", 24);
    EXPECT_DOUBLE_EQ(unknown->textBounds().width, width);
    EXPECT_DOUBLE_EQ(again->textBounds().width, width);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("NoSuchFont"), std::string::npos);

    testing_support::TempDir dir;
    const auto missing = dir.path() / "missing.ttf";
    const auto garbage = dir.path() / "garbage.ttf";
    std::ofstream(garbage) << "this is not a font file";
    EXPECT_FALSE(FontRegistry::instance().registerFont("Gone", missing));
    EXPECT_TRUE(FontRegistry::instance().registerFont("Garbage", garbage));
    warnings.clear();
    for (const char* name : {"Gone", "Garbage"}) {
        auto text = std::make_shared<TextField>(1000, 100, "Fallback", name, 24);
        EXPECT_DOUBLE_EQ(text->textBounds().width, width) << name;
    }
    // The unreadable file said so when registered; the broken one when first opened.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Garbage"), std::string::npos);

    // A broken bold file: bold is thickened from the regular one.
    ASSERT_TRUE(
        FontRegistry::instance().registerFont("HalfBroken", FontRegistry::systemDefaultRegular(), garbage));
    warnings.clear();
    auto thick = std::make_shared<TextField>(1000, 100, "Fallback", "HalfBroken", 24);
    thick->setBold(true);
    auto thickAgain = std::make_shared<TextField>(1000, 100, "Fallback", "HalfBroken", 24);
    thickAgain->setBold(true);
    EXPECT_GT(thick->textBounds().width, width);
    EXPECT_DOUBLE_EQ(thickAgain->textBounds().width, thick->textBounds().width);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(TextFieldTest, WithoutAnyUsableFontNothingIsDrawn)
{
    testing_support::TempDir dir;
    EXPECT_FALSE(FontRegistry::instance().setDefaultFont(dir.path() / "none.ttf"));
    auto stage = Stage::create(400, 300);
    auto text = stage->addChild(std::make_shared<TextField>(200, 50, "Invisible", "NoSuchFont", 24));
    text->setAutoScale(true);
    EXPECT_EQ(text->textBounds().width, 0);
    EXPECT_EQ(text->texture(), nullptr);
    EXPECT_TRUE(text->lines().empty());
    NullRenderer renderer;
    stage->render(renderer);
    EXPECT_EQ(renderer.frameQuads(), 0);
    EXPECT_DOUBLE_EQ(text->width(), 200);
}

TEST_F(TextFieldTest, EmptyTextAndOddSizesDrawNothingAndStayCalm)
{
    auto empty = field(100, 40, "");
    EXPECT_EQ(empty->texture(), nullptr);
    EXPECT_DOUBLE_EQ(empty->textBounds().height, 0);
    auto zero = field(0, 0, "text");
    EXPECT_EQ(zero->texture(), nullptr);
    for (double size : {0.0, -5.0, 1e9, std::nan("")}) {
        auto odd = field(100, 40, "size", size);
        const int drawn = odd->drawnFontSize();
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, 512);
    }
}

TEST_F(TextFieldTest, AFlattenedCopyKeepsItsTextureWhenTheTextChanges)
{
    auto sprite = std::make_shared<Sprite>();
    auto text = sprite->addChild(field(200, 50, "Before"));
    sprite->flatten();
    const auto batches = sprite->flattenedBatches();
    ASSERT_EQ(batches.size(), 1u);
    const auto baked = batches[0]->texture();
    text->setText("After");
    EXPECT_NE(text->texture(), baked);
    EXPECT_FALSE(baked->disposed());
}

} // namespace
