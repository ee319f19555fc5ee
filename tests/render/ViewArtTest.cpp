#include "consts/TexturesList.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/core/Logger.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/SdlRenderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/storage/Folders.hpp"

#include "support/ManualRuntime.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::display::SdlRenderer;

const std::uint32_t kBackground = 0x8FD3F4;

// The pictures that assets/art/views/INDEX.md promises, by atlas: each "## atlas" section's
// table rows name their pictures in backticks in the first cell.
std::map<std::string, std::vector<std::string>> indexedPictures()
{
    std::map<std::string, std::vector<std::string>> atlases;
    std::ifstream in(testing_support::assetsDir() / "art" / "views" / "INDEX.md");
    std::string line, atlas;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            atlas = line.substr(3, line.find(' ', 3) - 3);
            atlases[atlas];
            continue;
        }
        if (atlas.empty() || line.rfind("| `", 0) != 0)
            continue;
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        for (std::size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
            const std::size_t close = cell.find('`', open + 1);
            if (close == std::string::npos)
                break;
            atlases[atlas].push_back(cell.substr(open + 1, close - open - 1));
            open = close + 1;
        }
    }
    return atlases;
}

// The start-up's view atlases, as the HD set of the built application folder holds them.
class ViewArtTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        _savedAppDir = platform::storage::Folders::appDir();
        platform::storage::Folders::setAppDir(testing_support::appDir());
        bramble::BinManager::getInstance().reset();
        platform::display::Stage::setCurrent(nullptr);
        platform::display::FontRegistry::instance().reset();
        bramble::GetVantelAssets::reset();
        bramble::GetVantelAssets::setTextureType("HD");
        bramble::GetVantelAssets::setScaleFactor(1);
        platform::setLogSink([this](platform::LogLevel level, std::string_view text) {
            if (level >= platform::LogLevel::Warning)
                warnings.emplace_back(text);
        });
    }
    void TearDown() override
    {
        platform::setLogSink(nullptr);
        if (stage)
            stage->detachFromRuntime();
        stage.reset();
        platform::display::Stage::setCurrent(nullptr);
        renderer.reset();
        bramble::GetVantelAssets::reset();
        bramble::BinManager::getInstance().reset();
        platform::storage::Folders::setAppDir(_savedAppDir);
    }

    static std::vector<std::string> startUpAtlases()
    {
        std::vector<std::string> names;
        for (auto name : bramble::TexturesList::BASE_LIST)
            names.emplace_back(name);
        for (auto name : bramble::TexturesList::STARTUP_LIST)
            names.emplace_back(name);
        return names;
    }

    // As the start-up steps do: the pack, its layout and texture, then the atlas.
    bramble::GetVantelAssets::Atlas loadAtlas(const std::string& name)
    {
        auto& pool = bramble::BinManager::getInstance();
        bool opened = false;
        pool.loadBin(bramble::GetVantelAssets::texturePackUrl("views", name), name, [&] { opened = true; });
        for (int i = 0; i < 10 && !opened; ++i)
            runtime.step();
        const bramble::BinManager::Object pack = pool.getObject(name);
        if (!pack) {
            ADD_FAILURE() << "textures/HD/views/" << name << ".bin did not open";
            return nullptr;
        }
        const auto* layout = pack->xml(name + ".xml");
        const auto* texture = pack->bytes(name + ".atf");
        if (!layout || !texture) {
            ADD_FAILURE() << name << " lacks " << name << ".xml or " << name << ".atf";
            return nullptr;
        }
        bramble::GetVantelAssets::addXML(name, *layout);
        bramble::GetVantelAssets::addATF(name, *texture);
        pool.removeObject(name);

        bramble::GetVantelAssets::Atlas made;
        bramble::GetVantelAssets::getTextureAtlasAsync(
            name, [&](const bramble::GetVantelAssets::Atlas& atlas) { made = atlas; });
        for (int i = 0; i < 10 && !made; ++i)
            runtime.step();
        EXPECT_NE(made, nullptr) << name << ": the atlas was not made";
        return made;
    }

    std::unique_ptr<SdlRenderer> renderer;
    std::shared_ptr<platform::display::Stage> stage;
    std::vector<std::string> warnings;

private:
    std::filesystem::path _savedAppDir;
};

TEST_F(ViewArtTest, TheIndexListsEveryPictureOfEveryStartUpAtlas)
{
    const auto indexed = indexedPictures();
    std::set<std::string> seen;
    for (const std::string& name : startUpAtlases()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(indexed.count(name)) << "INDEX.md has no section for " << name;
        const auto atlas = loadAtlas(name);
        ASSERT_NE(atlas, nullptr);
        const std::vector<std::string>& pictures = indexed.at(name);
        EXPECT_FALSE(pictures.empty());
        for (const std::string& picture : pictures) {
            // getTexture looks in every atlas: one name, one picture.
            EXPECT_TRUE(seen.insert(picture).second) << picture << " is listed twice";
            const auto region = atlas->getRegion(picture);
            if (!region) {
                ADD_FAILURE() << picture << " is not in " << name;
                continue;
            }
            EXPECT_GT(region->width, 8) << picture;
            EXPECT_GT(region->height, 8) << picture;
        }
        // And the index leaves nothing out, so later screens know what exists.
        for (const std::string& picture : atlas->getNames())
            EXPECT_NE(std::find(pictures.begin(), pictures.end(), picture), pictures.end())
                << picture << " of " << name << " is missing from INDEX.md";
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Each sheet drawn on a sky-blue stage; with BRAMBLE_ART_SHOTS set, saved there as PNG.
TEST_F(ViewArtTest, EverySheetDraws)
{
    const char* shots = std::getenv("BRAMBLE_ART_SHOTS");
    for (const std::string& name : startUpAtlases()) {
        SCOPED_TRACE(name);
        const auto atlas = loadAtlas(name);
        ASSERT_NE(atlas, nullptr);
        const int width = static_cast<int>(atlas->texture()->width());
        const int height = static_cast<int>(atlas->texture()->height());
        auto made = SdlRenderer::createOffscreen(width, height);
        ASSERT_TRUE(made) << made.error();
        renderer = std::move(made.value());
        renderer->setKeepLastFrame(true);
        platform::display::Renderer::install(renderer.get());
        stage = platform::display::Stage::create(width, height, kBackground);
        platform::display::Stage::setCurrent(stage.get());
        stage->addChild(std::make_shared<platform::display::Image>(atlas->texture()));
        stage->render(*renderer);

        const SdlRenderer::Frame frame = renderer->lastFrame();
        int drawn = 0;
        for (int y = 0; y < height; y += 2)
            for (int x = 0; x < width; x += 2)
                if ((frame.pixelAt(x, y) >> 8) != kBackground)
                    ++drawn;
        EXPECT_GT(drawn, width * height / 40) << name << " draws next to nothing";
        if (shots && *shots) {
            std::filesystem::create_directories(shots);
            EXPECT_TRUE(renderer->screenshot(std::filesystem::path(shots) / ("views_" + name + ".png")).ok());
        }
        stage.reset();
        platform::display::Stage::setCurrent(nullptr);
        renderer.reset();
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(ViewArtTest, TheSplashPictureIsDrawnAtTheDesignSize)
{
    std::ifstream in(testing_support::appDir() / "splash.png", std::ios::binary);
    ASSERT_TRUE(in) << "the application folder has no splash.png";
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_EQ(in.gcount(), 24);
    const auto be32 = [&](int at) {
        return (std::uint32_t(header[at]) << 24) | (std::uint32_t(header[at + 1]) << 16) |
               (std::uint32_t(header[at + 2]) << 8) | header[at + 3];
    };
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(be32(16), 1920u);
    EXPECT_EQ(be32(20), 1280u);
}

} // namespace
