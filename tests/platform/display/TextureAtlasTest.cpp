/*
 * Builds atlases from XML text over blank white textures and checks what they hand back: regions
 * and frames by name, sub-textures, and name lists by prefix. Layouts that are broken as a whole
 * must fail to load, while a single bad entry costs only itself and a warning. The last test skips
 * the XML and manages regions directly. Warnings are caught through the shared log sink, so a
 * Warnings object has to exist before the parse it listens to.
 */
#include "platform/display/TextureAtlas.hpp"

#include "platform/core/Logger.hpp"
#include "platform/display/ConcreteTexture.hpp"

#include <gtest/gtest.h>

using namespace platform::display;

namespace {

std::shared_ptr<ConcreteTexture> texture(int w, int h, double scale = 1)
{
    return Texture::fromColor(w, h, 0xFFFFFFFF, scale).value();
}

// Collects warnings for the life of the object.
struct Warnings {
    Warnings()
    {
        // The sink captures this, so the object must stay where it is while it listens: a copy or
        // move would leave the sink filling the old one.
        platform::setLogSink([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Warning)
                lines.emplace_back(text);
        });
    }
    // Without this reset, a later log line would write into a destroyed vector.
    ~Warnings() { platform::setLogSink(nullptr); }
    std::vector<std::string> lines;
};

} // namespace

TEST(TextureAtlas, ParsesRegionsAndFrames)
{
    const char* layout = R"(<TextureAtlas imagePath="a.png">
        <SubTexture name="b" x="64" y="0" width="32" height="16"/>
        <SubTexture name="a" x="0" y="0" width="64" height="32" frameX="-4" frameY="-2" frameWidth="72" frameHeight="40"/>
        <SubTexture name="a2" x="0" y="32" width="8" height="8" frameWidth="0" frameHeight="0"/>
    </TextureAtlas>)";
    auto atlas = TextureAtlas::fromXmlText(texture(128, 64, 2), layout);
    ASSERT_TRUE(atlas) << atlas.error();
    const auto& a = *atlas.value();
    EXPECT_EQ(a.size(), 3u);
    // In points: pixels over the texture's scale of 2.
    EXPECT_EQ(*a.getRegion("b"), (Rectangle{32, 0, 16, 8}));
    // The layout's -4, -2, 72, 40 halved; the origin is negative because the frame starts left of
    // and above the region.
    EXPECT_EQ(*a.getFrame("a"), (Rectangle{-2, -1, 36, 20}));
    EXPECT_FALSE(a.getFrame("b"));
    EXPECT_FALSE(a.getFrame("a2")); // a frame of no size is no frame
    auto sub = a.getTexture("a");
    ASSERT_TRUE(sub);
    EXPECT_DOUBLE_EQ(sub->width(), 32);
    EXPECT_DOUBLE_EQ(sub->frameWidth(), 36);
    // The layout lists b first, so names come back sorted, not in document order.
    EXPECT_EQ(a.getNames(), (std::vector<std::string>{"a", "a2", "b"}));
    EXPECT_EQ(a.getNames("a"), (std::vector<std::string>{"a", "a2"}));
    const auto textures = a.getTextures("a");
    ASSERT_EQ(textures.size(), 2u);
    // Pointers are compared: both calls must give the same sub-texture object.
    EXPECT_EQ(textures[0], a.getTexture("a"));
    EXPECT_EQ(a.getTexture("none"), nullptr);
}

TEST(TextureAtlas, BadRegionsAreSkippedWithAWarning)
{
    const char* layout = R"(<TextureAtlas>
        <SubTexture name="ok" x="0" y="0" width="10" height="10"/>
        <SubTexture x="0" y="0" width="10" height="10"/>
        <SubTexture name="noWidth" x="0" y="0" height="10"/>
        <SubTexture name="words" x="left" y="0" width="10" height="10"/>
        <SubTexture name="outside" x="60" y="0" width="10" height="10"/>
        <SubTexture name="negative" x="-1" y="0" width="10" height="10"/>
        <SubTexture name="empty" x="0" y="0" width="0" height="10"/>
        <SubTexture name="badFrame" x="0" y="0" width="4" height="4" frameX="nope" frameY="0" frameWidth="8" frameHeight="8"/>
    </TextureAtlas>)";
    Warnings warnings;
    auto atlas = TextureAtlas::fromXmlText(texture(64, 64), layout);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas.value()->getNames(), (std::vector<std::string>{"badFrame", "ok"}));
    EXPECT_FALSE(atlas.value()->getFrame("badFrame"));
    // Six entries are dropped, the nameless one included; the seventh warning is for badFrame,
    // which loses its frame but keeps its region.
    EXPECT_EQ(warnings.lines.size(), 7u);
}

TEST(TextureAtlas, MalformedLayoutsFail)
{
    for (const char* layout : {"", "<TextureAtlas>", "<Atlas><SubTexture name='a'/></Atlas>", "not xml"}) {
        SCOPED_TRACE(layout);
        EXPECT_FALSE(TextureAtlas::fromXmlText(texture(8, 8), layout));
    }
    // The layout is well formed here, so the null texture alone causes the failure.
    EXPECT_FALSE(TextureAtlas::fromXmlText(nullptr, "<TextureAtlas/>"));
}

TEST(TextureAtlas, AddRemoveAndDispose)
{
    auto t = texture(32, 32);
    TextureAtlas atlas(t);
    EXPECT_TRUE(atlas.addRegion("r", {0, 0, 16, 16}));
    EXPECT_FALSE(atlas.addRegion("big", {0, 0, 33, 16}));
    EXPECT_TRUE(atlas.addRegion("r", {16, 16, 16, 16})); // replaces
    EXPECT_EQ(*atlas.getRegion("r"), (Rectangle{16, 16, 16, 16}));
    atlas.removeRegion("r");
    // Removing a name that was not added is harmless.
    atlas.removeRegion("never");
    EXPECT_EQ(atlas.size(), 0u);
    // The atlas disposes the texture it was given, even though t still shares it.
    atlas.dispose();
    EXPECT_TRUE(t->disposed());
}
