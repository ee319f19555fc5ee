/*
 * Checks a store that keeps textures, atlases, XML, bytes, objects and sounds under names. Texture
 * lookups cover both single textures and the regions of each atlas. Removing a texture or an atlas
 * also disposes it by default, so the tests keep their own pointers and look at the disposed flag
 * afterwards.
 */
#include "platform/display/AssetManager.hpp"

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include <gtest/gtest.h>

using namespace platform::display;

namespace {
// Places the regions side by side in one row, 8 units each. The texture is 64 wide, so up to eight
// names fit; the third region starts at x = 16.
std::shared_ptr<TextureAtlas> atlasWith(std::initializer_list<const char*> names)
{
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromColor(64, 64, 0xFFFFFFFF).value());
    double x = 0;
    for (const char* name : names) {
        EXPECT_TRUE(atlas->addRegion(name, {x, 0, 8, 8}));
        x += 8;
    }
    return atlas;
}
} // namespace

TEST(AssetManager, TexturesAreFoundAloneOrInAnyAtlas)
{
    AssetManager assets;
    auto splash = Texture::fromColor(4, 4, 0xFFFFFFFF).value();
    assets.addTexture("splash", splash);
    auto home = atlasWith({"btnPlay", "btnShop", "iSheep"});
    assets.addTextureAtlas("homeScreen", home);
    assets.addTextureAtlas("header", atlasWith({"btnBack", "iCoin"}));

    EXPECT_EQ(assets.getTexture("splash"), splash);
    // The store must return the very object that the atlas returns, not a new texture for the same
    // region.
    EXPECT_EQ(assets.getTexture("btnShop"), home->getTexture("btnShop"));
    EXPECT_NE(assets.getTexture("iCoin"), nullptr);
    EXPECT_EQ(assets.getTexture("none"), nullptr);
    // Names from all atlases are merged and sorted: btnBack comes first although its atlas was
    // added last.
    EXPECT_EQ(assets.getTextureNames("btn"), (std::vector<std::string>{"btnBack", "btnPlay", "btnShop"}));
    // The prefix i matches iSheep in one atlas and iCoin in the other.
    EXPECT_EQ(assets.getTextures("i").size(), 2u);
    EXPECT_EQ(assets.getTextureAtlas("homeScreen"), home);
}

TEST(AssetManager, RemovingAnAtlasDisposesItsTextureUnlessAskedNotTo)
{
    AssetManager assets;
    auto a = atlasWith({"x"});
    auto b = atlasWith({"y"});
    assets.addTextureAtlas("a", a);
    assets.addTextureAtlas("b", b);
    assets.removeTextureAtlas("a");
    // Passing false removes the atlas from the store but leaves its texture usable for other
    // holders.
    assets.removeTextureAtlas("b", false);
    // Removing a name that was never added does nothing.
    assets.removeTextureAtlas("never");
    EXPECT_TRUE(a->texture()->disposed());
    EXPECT_FALSE(b->texture()->disposed());
    EXPECT_EQ(assets.getTextureAtlas("a"), nullptr);
    // The region was reachable only through its atlas, so it goes away with it.
    EXPECT_EQ(assets.getTexture("x"), nullptr);

    auto t = Texture::fromColor(1, 1, 0).value();
    assets.addTexture("t", t);
    assets.removeTexture("t");
    EXPECT_TRUE(t->disposed());
    EXPECT_EQ(assets.getTexture("t"), nullptr);
}

TEST(AssetManager, XmlBytesObjectsAndSoundsByName)
{
    AssetManager assets(0.8);
    EXPECT_DOUBLE_EQ(assets.scaleFactor(), 0.8);
    assets.addXml("popupRate", platform::xml::XmlDocument::parse("<TextureAtlas/>").value());
    assets.addByteArray("atf_popupRate", {1, 2, 3});
    assets.addObject("xml_popupRate", std::any(std::string("layout")));
    auto sound = std::make_shared<int>(5);
    assets.addSound("sndPress", sound);

    // The lookup gives a pointer that is null when the name is missing, so it is checked before it
    // is followed.
    ASSERT_NE(assets.getXml("popupRate"), nullptr);
    EXPECT_EQ(assets.getXml("popupRate")->root().name(), "TextureAtlas");
    EXPECT_EQ(*assets.getByteArray("atf_popupRate"), (platform::Bytes{1, 2, 3}));
    EXPECT_EQ(std::any_cast<std::string>(*assets.getObject("xml_popupRate")), "layout");
    // The sound is compared by pointer: the store hands back the same shared object.
    EXPECT_EQ(assets.getSound("sndPress"), sound);
    // Adding again replaces.
    assets.addByteArray("atf_popupRate", {9});
    // The new bytes take the place of the old ones and are not appended to them.
    EXPECT_EQ(*assets.getByteArray("atf_popupRate"), (platform::Bytes{9}));

    assets.removeXml("popupRate");
    assets.removeByteArray("atf_popupRate");
    assets.removeObject("xml_popupRate");
    assets.removeSound("sndPress");
    EXPECT_EQ(assets.getXml("popupRate"), nullptr);
    EXPECT_EQ(assets.getByteArray("atf_popupRate"), nullptr);
    EXPECT_EQ(assets.getObject("xml_popupRate"), nullptr);
    EXPECT_EQ(assets.getSound("sndPress"), nullptr);
}

TEST(AssetManager, PurgeDropsAndDisposesEverything)
{
    AssetManager assets;
    auto atlas = atlasWith({"a"});
    auto t = Texture::fromColor(1, 1, 0).value();
    assets.addTextureAtlas("atlas", atlas);
    assets.addTexture("t", t);
    assets.addByteArray("b", {1});
    assets.purge();
    // The local pointers keep both objects alive after the purge, so their disposed state can
    // still be read.
    EXPECT_TRUE(atlas->texture()->disposed());
    EXPECT_TRUE(t->disposed());
    EXPECT_EQ(assets.getByteArray("b"), nullptr);
    EXPECT_TRUE(assets.getTextureNames().empty());
}
