/*
 * Checks how GetVantelAssets stores layouts, texture bytes, bitmaps and atlases by name, and how
 * it makes atlases on request. Requests answer through a callback, which catcher() records in
 * `calls` and `got`. A registered atlas or a held bitmap answers within the call, held texture
 * bytes answer after runtime.step(), and anything read from a file after runtime.advance(), so the
 * point at which `calls` is compared matters. SetUp fixes the texture type "HD" and the scale
 * factor 0.8, on which the expected paths and sizes rest.
 */
#include "vantel/utils/GetVantelAssets.hpp"

#include "fw/tools/Consts.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include "game/vantel/VantelFixture.hpp"
#include "platform/display/DisplayTestSupport.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bramble {
namespace {

using Atlas = GetVantelAssets::Atlas;

// Two regions of 4 x 2 side by side, which together cover exactly the 8 x 2 picture that png()
// makes.
const char* kLayout = R"(<TextureAtlas imagePath="t.png">
  <SubTexture name="button" x="0" y="0" width="4" height="2"/>
  <SubTexture name="icon" x="4" y="0" width="4" height="2"/>
</TextureAtlas>)";

platform::xml::XmlDocument layout()
{
    return platform::xml::XmlDocument::parse(kLayout).value();
}

// An 8 x 2 picture.
platform::Bytes png()
{
    // Four bytes for each pixel, 8 * 2 * 4 = 64 in all.
    return display_test::makePng(8, 2, platform::Bytes(8 * 2 * 4, 0x80));
}

class GetVantelAssetsTest : public vantel_test::VantelFixture {
protected:
    void SetUp() override
    {
        VantelFixture::SetUp();
        GetVantelAssets::setTextureType("HD");
        GetVantelAssets::setTextureFactor(2);
        GetVantelAssets::setScaleFactor(0.8);
    }

    // Remembers what reached the callback; `calls` counts them.
    GetVantelAssets::Async catcher()
    {
        // The callback holds `this`, so it must run while the fixture lives. `got` shares
        // ownership and keeps an atlas usable after the registry has dropped it.
        return [this](const Atlas& atlas) {
            ++calls;
            got = atlas;
        };
    }

    // Registers all that an atlas needs, so a request can be met without a file. The bytes are a
    // PNG picture even though they are stored through addATF().
    void hold(const std::string& name)
    {
        GetVantelAssets::addXML(name, layout());
        GetVantelAssets::addATF(name, png());
    }

    // A screen's texture pack in the application folder.
    void writePack(const std::string& name, bool withXml = true, bool withAtf = true)
    {
        // The flags leave out one of the two needed entries to make a pack that cannot give an
        // atlas. The extra entry is there in each pack, to show that entries not named after the
        // pack are ignored.
        PackedFile pack;
        if (withXml)
            pack.add(name + ".xml", layout());
        if (withAtf)
            pack.add(name + ".atf", png());
        pack.add("extra.xml", platform::xml::XmlDocument::parse("<ignored/>").value());
        // The path has to match what loadTexturePack() asks for with type "HD" and folder "views".
        writeFile("textures/HD/views/" + name + ".bin", pack.pack(false));
    }

    int calls = 0;
    Atlas got;
};

TEST_F(GetVantelAssetsTest, EachKindOfAssetHasItsOwnKey)
{
    auto bitmap = std::make_shared<const platform::display::BitmapData>(
        platform::display::BitmapData{1, 1, platform::Bytes(4, 0)});
    GetVantelAssets::addXML("popupRate", layout());
    GetVantelAssets::addATF("popupRate", platform::Bytes{1, 2, 3});
    GetVantelAssets::addBitmap("popupRate", bitmap);

    auto& manager = *GetVantelAssets::assetManager();
    // Looks past the accessors into the asset manager: the prefix before the name is what lets the
    // kinds share one name without replacing each other.
    EXPECT_NE(manager.getXml("xml_popupRate"), nullptr);
    EXPECT_NE(manager.getByteArray("atf_popupRate"), nullptr);
    EXPECT_NE(manager.getObject("bitmap_popupRate"), nullptr);

    EXPECT_TRUE(GetVantelAssets::existXML("popupRate"));
    EXPECT_EQ(GetVantelAssets::getXML("popupRate")->root().name(), "TextureAtlas");
    EXPECT_TRUE(GetVantelAssets::existATF("popupRate"));
    EXPECT_EQ(*GetVantelAssets::getATF("popupRate"), (platform::Bytes{1, 2, 3}));
    EXPECT_TRUE(GetVantelAssets::existBitmap("popupRate"));
    // Compares pointers, so the registry must hand back the very object it was given, not an equal
    // copy.
    EXPECT_EQ(GetVantelAssets::getBitmap("popupRate"), bitmap);
    EXPECT_FALSE(GetVantelAssets::existTextureAtlas("popupRate")) << "one name, four kinds";

    GetVantelAssets::removeXML("popupRate");
    EXPECT_FALSE(GetVantelAssets::existXML("popupRate"));
    EXPECT_TRUE(GetVantelAssets::existATF("popupRate"));
    GetVantelAssets::removeByteATF("popupRate");
    EXPECT_FALSE(GetVantelAssets::existATF("popupRate"));
    GetVantelAssets::removeBitmap("popupRate");
    EXPECT_FALSE(GetVantelAssets::existBitmap("popupRate"));

    // An object of another kind under the bitmap key is no bitmap.
    manager.addObject("bitmap_other", std::string("text"));
    // The lookup checks the type of the stored object and answers null for a wrong one, just as
    // for a missing one.
    EXPECT_EQ(GetVantelAssets::getBitmap("other"), nullptr);
}

TEST_F(GetVantelAssetsTest, NamesWithoutAnAssetGiveNothingAndRemoveNothing)
{
    EXPECT_EQ(GetVantelAssets::getTextureAtlas("none"), nullptr);
    EXPECT_EQ(GetVantelAssets::getTexture("none"), nullptr);
    EXPECT_EQ(GetVantelAssets::getATF("none"), nullptr);
    EXPECT_EQ(GetVantelAssets::getXML("none"), nullptr);
    EXPECT_EQ(GetVantelAssets::getBitmap("none"), nullptr);
    // The five functions share one signature, so the list deduces a single pointer type and one
    // loop covers them.
    for (auto exists :
         {&GetVantelAssets::existTextureAtlas, &GetVantelAssets::existTexture, &GetVantelAssets::existATF,
          &GetVantelAssets::existXML, &GetVantelAssets::existBitmap})
        EXPECT_FALSE(exists("none"));
    // Nothing is asserted here: it is enough that removing an unknown name returns normally.
    GetVantelAssets::removeTextureAtlas("none");
    GetVantelAssets::removeTexture("none");
    GetVantelAssets::removeByteATF("none");
    GetVantelAssets::removeXML("none");
    GetVantelAssets::removeBitmap("none");
}

TEST_F(GetVantelAssetsTest, ARegisteredAtlasComesBeforeTheCallReturns)
{
    auto texture = platform::display::Texture::fromColor(8, 2, 0xFFFFFFFF).value();
    auto atlas = platform::display::TextureAtlas::fromXml(texture, layout()).value();
    GetVantelAssets::addTextureAtlas("header", atlas);
    GetVantelAssets::getTextureAtlasAsync("header", catcher());
    // No runtime.step() comes before this, so the callback ran inside the request.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, atlas);
    EXPECT_EQ(GetVantelAssets::getTexture("button"), atlas->getTexture("button")) << "regions are textures";
}

TEST_F(GetVantelAssetsTest, AnAtlasFromHeldBytesComesAfterTheUpload)
{
    hold("homeScreen");
    GetVantelAssets::getTextureAtlasAsync("homeScreen", catcher());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(GetVantelAssets::existTextureAtlas("homeScreen"));
    // Lets the pending upload finish; until then neither the callback nor the registry sees the
    // atlas.
    runtime.step();
    ASSERT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(GetVantelAssets::existTextureAtlas("homeScreen"));
    EXPECT_EQ(GetVantelAssets::getTextureAtlas("homeScreen"), got);
    EXPECT_DOUBLE_EQ(got->texture()->scale(), 0.8) << "the registry's scale factor by default";
    EXPECT_TRUE(GetVantelAssets::existTexture("icon"));
}

TEST_F(GetVantelAssetsTest, ARemovedAtlasIsRebuiltFromTheHeldBytes)
{
    hold("homeScreen");
    GetVantelAssets::getTextureAtlasAsync("homeScreen", catcher());
    runtime.step();
    ASSERT_NE(got, nullptr);
    // This second owner keeps the old atlas alive after its removal, so that its texture can still
    // be asked whether it is disposed.
    const Atlas first = got;

    GetVantelAssets::removeTextureAtlas("homeScreen");
    EXPECT_FALSE(GetVantelAssets::existTextureAtlas("homeScreen"));
    EXPECT_TRUE(first->texture()->disposed()) << "removing frees the GPU texture";
    EXPECT_TRUE(GetVantelAssets::existXML("homeScreen"));
    EXPECT_TRUE(GetVantelAssets::existATF("homeScreen"));

    // Nothing in the application folder: a download would fail.
    GetVantelAssets::getTextureAtlasAsync("homeScreen", catcher());
    runtime.step();
    // The counter runs on through the whole test: one answer for the first build, one for the
    // rebuild.
    ASSERT_EQ(calls, 2);
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got, first);
    EXPECT_FALSE(got->texture()->disposed());
    EXPECT_EQ(log->count("w:"), 0u);

    GetVantelAssets::removeTextureAtlas("homeScreen", false);
    EXPECT_FALSE(got->texture()->disposed()) << "kept when not asked to dispose";
}

TEST_F(GetVantelAssetsTest, TheScaleGivenSetsTheDisplayedSize)
{
    hold("lamb_farmer");
    hold("popupBase");
    Atlas animal;
    Atlas screen;
    // The last argument replaces the registry's scale factor for this atlas alone; the next
    // request gives none and falls back to 0.8.
    GetVantelAssets::getTextureAtlasAsync(
        "lamb_farmer", [&](const Atlas& atlas) { animal = atlas; }, true, GetVantelAssets::PATH_BASE, 1);
    GetVantelAssets::getTextureAtlasAsync("popupBase", [&](const Atlas& atlas) { screen = atlas; });
    runtime.step();
    ASSERT_NE(animal, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_DOUBLE_EQ(animal->getTexture("button")->width(), 4);
    // The displayed width is the region's pixels divided by the scale: 4 / 1 = 4 for the animal, 4
    // / 0.8 = 5 for the screen.
    EXPECT_DOUBLE_EQ(screen->getTexture("button")->width(), 5);
}

TEST_F(GetVantelAssetsTest, AnAtlasThatCannotBeMadeStillAnswers)
{
    struct Case {
        std::string label;
        std::optional<platform::xml::XmlDocument> xml;
        platform::Bytes bytes;
    };
    const std::vector<Case> cases = {
        {"no layout held", std::nullopt, png()},
        {"bytes that are no picture", layout(), platform::Bytes{'A', 'T', 'F', 0}},
        {"a layout that is no atlas", platform::xml::XmlDocument::parse("<skeleton/>").value(), png()},
    };
    for (const Case& c : cases) {
        // Each round adds one call, so the names run "broken0", "broken1", "broken2" and no case
        // finds what an earlier one registered.
        const std::string name = "broken" + std::to_string(calls);
        if (c.xml)
            GetVantelAssets::addXML(name, *c.xml);
        GetVantelAssets::addATF(name, c.bytes);
        const int before = calls;
        // Starts from an atlas that is not null; otherwise the null check below would also pass if
        // the callback never set it.
        got = std::make_shared<platform::display::TextureAtlas>(nullptr);
        // Cleared so that the one warning counted below belongs to this case.
        log->lines.clear();
        GetVantelAssets::getTextureAtlasAsync(name, catcher());
        runtime.step();
        EXPECT_EQ(calls, before + 1) << c.label;
        EXPECT_EQ(got, nullptr) << c.label;
        EXPECT_FALSE(GetVantelAssets::existTextureAtlas(name)) << c.label;
        EXPECT_EQ(log->count("w:GetVantelAssets :: the atlas \"" + name + "\" cannot be made"), 1u)
            << c.label;
    }
}

TEST_F(GetVantelAssetsTest, MissingBytesAreDownloadedFromThePath)
{
    // Only the layout is registered, so the request has to fetch the bytes, and the default path
    // leads it to the "HD" folder.
    GetVantelAssets::addXML("hud", layout());
    writeFile("HD/hud.atf", png());
    GetVantelAssets::getTextureAtlasAsync("hud", catcher());
    EXPECT_EQ(calls, 0);
    runtime.advance(0.2);
    ASSERT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(GetVantelAssets::existATF("hud")) << "the downloaded bytes are held";
    EXPECT_DOUBLE_EQ(got->texture()->scale(), 0.8);

    // A failed download answers null.
    GetVantelAssets::addXML("gone", layout());
    GetVantelAssets::loadFromATF("gone", catcher(), "{device}/{textureType}/");
    runtime.advance(0.2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(got, nullptr);
    EXPECT_FALSE(GetVantelAssets::existATF("gone"));
}

TEST_F(GetVantelAssetsTest, TheBitmapRouteMakesAtlasesAtScaleOne)
{
    GetVantelAssets::addXML("buttons", layout());
    writeFile("HD/buttons.png", png());
    // The false picks the bitmap route, which looks for a .png file instead of .atf.
    GetVantelAssets::getTextureAtlasAsync("buttons", catcher(), false);
    runtime.advance(0.2);
    ASSERT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    // This route ignores the registry's 0.8, unlike the one through texture bytes.
    EXPECT_DOUBLE_EQ(got->texture()->scale(), 1);
    ASSERT_TRUE(GetVantelAssets::existBitmap("buttons"));
    EXPECT_EQ(GetVantelAssets::getBitmap("buttons")->width, 8);

    // From the held bitmap, at once.
    GetVantelAssets::removeTextureAtlas("buttons");
    GetVantelAssets::getTextureAtlasAsync("buttons", catcher(), false);
    // Removing the atlas left the bitmap in place, so the second request is answered without the
    // runtime advancing.
    EXPECT_EQ(calls, 2);
    EXPECT_NE(got, nullptr);

    GetVantelAssets::addXML("nothing", layout());
    GetVantelAssets::loadFromBITMAP("nothing", catcher());
    runtime.advance(0.2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(got, nullptr);
}

TEST_F(GetVantelAssetsTest, PathTemplatesResolve)
{
    using testing_support::DeviceCase;
    struct Row {
        DeviceCase device;
        std::string type;
        std::string path;
        std::string resolved;
    };
    const std::vector<Row> rows = {
        {DeviceCase::Linux, "HD", GetVantelAssets::PATH_DEVICE, "desktop/HD/"},
        {DeviceCase::Windows, "XHD", GetVantelAssets::PATH_DEVICE, "desktop/XHD/"},
        {DeviceCase::IPhone, "SD", GetVantelAssets::PATH_DEVICE, "ios/SD/"},
        {DeviceCase::Android, "HD", GetVantelAssets::PATH_DEVICE, "android/HD/"},
        {DeviceCase::WebPlugIn, "HD", GetVantelAssets::PATH_DEVICE, "web/HD/"},
        {DeviceCase::Linux, "HD", GetVantelAssets::PATH_BASE, "HD/"},
        {DeviceCase::Linux, "SD", "{textureType}/{textureType}", "SD/SD"},
        {DeviceCase::Linux, "SD", "plain/", "plain/"},
        {DeviceCase::Linux, "SD", "", ""},
    };
    for (const Row& row : rows) {
        // The rows switch the device within one test, so the state of the previous row is dropped
        // before the new facts go in.
        SystemProperties::reset();
        platform::device::Device::setFacts(testing_support::deviceFacts(row.device));
        GetVantelAssets::setTextureType(row.type);
        // Each placeholder is replaced wherever it stands, twice in one path if need be, and
        // nothing is added: "{textureType}/{textureType}" gives "SD/SD" without a closing slash,
        // and text without placeholders stays as it is.
        EXPECT_EQ(GetVantelAssets::resolvePath(row.path), row.resolved) << row.path;
    }
}

TEST_F(GetVantelAssetsTest, TexturePackAddresses)
{
    struct Row {
        std::string base, type, folder, name, url;
    };
    const std::vector<Row> rows = {
        {"", "HD", "views", "homeScreen", "textures/HD/views/homeScreen.bin"},
        {"", "SD", "sponsors", "sponsor_world0", "textures/SD/sponsors/sponsor_world0.bin"},
        {"", "XHD", "animals", "lamb_farmer", "textures/XHD/animals/lamb_farmer.bin"},
        {"https://cdn.example/game/", "HD", "items", "items_head",
         "https://cdn.example/game/textures/HD/items/items_head.bin"},
    };
    for (const Row& row : rows) {
        Consts::BASE_URL = row.base;
        GetVantelAssets::setTextureType(row.type);
        // The base is put in front unchanged, so it has to bring its own trailing slash.
        EXPECT_EQ(GetVantelAssets::texturePackUrl(row.folder, row.name), row.url);
    }
}

TEST_F(GetVantelAssetsTest, AScreenAtlasComesFromItsTexturePack)
{
    writePack("homeScreen");
    GetVantelAssets::loadTexturePack("homeScreen", "views", catcher());
    runtime.advance(0.2);
    ASSERT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->getNames(), (std::vector<std::string>{"button", "icon"}));
    EXPECT_DOUBLE_EQ(got->texture()->scale(), 0.8);
    EXPECT_TRUE(GetVantelAssets::existXML("homeScreen"));
    EXPECT_TRUE(GetVantelAssets::existATF("homeScreen"));
    EXPECT_FALSE(GetVantelAssets::existXML("extra")) << "other entries are not taken";
    // By now the layout and the bytes are held in the registry under the screen's name, so the
    // pack itself is no longer needed.
    EXPECT_FALSE(BinManager::getInstance().binExist("homeScreen")) << "the pack is released";

    // Built again after the screen went: from memory, with the pack gone from the folder.
    std::filesystem::remove(appDir() / "textures/HD/views/homeScreen.bin");
    // Removes only the atlas. The layout and bytes taken from the first pack remain, and the next
    // call builds from them without needing the deleted file.
    GetVantelAssets::removeTextureAtlas("homeScreen");
    GetVantelAssets::loadTexturePack("homeScreen", "views", catcher());
    runtime.advance(0.2);
    ASSERT_EQ(calls, 2);
    EXPECT_NE(got, nullptr);
    EXPECT_EQ(log->count("w:"), 0u);
}

TEST_F(GetVantelAssetsTest, ATexturePackThatFailsStillAnswers)
{
    writePack("noTexture", true, false);
    writePack("noLayout", false, true);
    writeFile("textures/HD/views/corrupt.bin", "not a packed file");
    // No file is written for "missing"; the other three exist but lack an entry or cannot be
    // unpacked.
    for (const std::string name : {"missing", "noTexture", "noLayout", "corrupt"}) {
        const int before = calls;
        got = std::make_shared<platform::display::TextureAtlas>(nullptr);
        GetVantelAssets::loadTexturePack(name, "views", catcher());
        runtime.advance(0.2);
        EXPECT_EQ(calls, before + 1) << name;
        EXPECT_EQ(got, nullptr) << name;
        EXPECT_FALSE(BinManager::getInstance().binExist(name)) << name;
        // One half may stay registered, such as the layout of "noTexture"; what must not happen is
        // that both are held, since that would be enough to build an atlas.
        EXPECT_FALSE(GetVantelAssets::existXML(name) && GetVantelAssets::existATF(name)) << name;
    }
    // One warning for each of the four names, as the log is not cleared between the rounds.
    EXPECT_EQ(log->count("w:GetVantelAssets :: the atlas"), 4u);
}

} // namespace
} // namespace bramble
