/*
 * Checks the shipped view atlases against their written index, draws each sheet and verifies the
 * size of the splash picture. The index is parsed into a map from atlas to picture names, while
 * the atlases themselves are found from the start-up lists and the folders on disk. The two are
 * compared in both directions, so neither a stale entry nor an unlisted picture gets through.
 * Atlases loaded by one round are still wanted by the next, as a name must be unique across both
 * folders.
 */
#include "consts/TexturesList.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/SdlRenderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"

#include "render/ArtFixture.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::display::SdlRenderer;

// The pictures that assets/art/<folder>/INDEX.md promises, by atlas: each "## atlas" section's
// table rows name their pictures in backticks in the first cell.
std::map<std::string, std::vector<std::string>> indexedPictures(const std::string& folder)
{
    std::map<std::string, std::vector<std::string>> atlases;
    std::ifstream in(testing_support::assetsDir() / "art" / folder / "INDEX.md");
    std::string line, atlas;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            // The name runs from the fourth character to the next space: "## hud (start)" gives
            // "hud". For a heading without a second space find returns npos, and the huge count
            // that results makes substr take the rest of the line.
            atlas = line.substr(3, line.find(' ', 3) - 3);
            // Creates the entry even when no rows follow, so that an empty section can be told
            // from a missing one.
            atlases[atlas];
            continue;
        }
        // Passes over rows before the first heading and those whose first cell does not open with
        // a backtick, such as a table's titles and its ruler.
        if (atlas.empty() || line.rfind("| `", 0) != 0)
            continue;
        const std::string cell = line.substr(1, line.find('|', 1) - 1);
        // Takes the names pair by pair. In " `a`, `b` " the first pair is at 1 and 3; the search
        // resumes at 4, finds 6 and 8, and then ends. Resuming at the closing backtick itself
        // would take it for the next opening one.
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

// The start-up's view atlases, as the HD set of the built application folder holds them, at the
// design size.
class ViewArtTest : public art_test::ArtFixture {
protected:
    ViewArtTest() : ArtFixture(1) {}

    static std::vector<std::string> startUpAtlases()
    {
        std::vector<std::string> names;
        for (auto name : bramble::TexturesList::BASE_LIST)
            names.emplace_back(name);
        for (auto name : bramble::TexturesList::STARTUP_LIST)
            names.emplace_back(name);
        return names;
    }

    // Every atlas of a folder; of "views" the start-up's first, then the screens' own.
    static std::vector<std::string> atlasesOf(const std::string& folder)
    {
        std::vector<std::string> names = folder == "views" ? startUpAtlases() : std::vector<std::string>{};
        std::vector<std::string> screens;
        for (const auto& entry :
             std::filesystem::directory_iterator(testing_support::assetsDir() / "art" / folder))
            if (entry.is_directory() &&
                std::find(names.begin(), names.end(), entry.path().filename().string()) == names.end())
                screens.push_back(entry.path().filename().string());
        // A directory iterator promises no order, so the names are sorted to keep the runs alike.
        std::sort(screens.begin(), screens.end());
        names.insert(names.end(), screens.begin(), screens.end());
        return names;
    }

    bramble::GetVantelAssets::Atlas loadAtlas(const std::string& folder, const std::string& name)
    {
        // A failed load is recorded but does not end the test here, so callers assert that the
        // returned atlas is not null.
        EXPECT_TRUE(loadPacks(folder, Kind::View, {name}));
        return bramble::GetVantelAssets::getTextureAtlas(name);
    }

    // The screens' pictures, and the race's billboards shown with them.
    static constexpr const char* kFolders[] = {"views", "sponsors"};
};

TEST_F(ViewArtTest, TheIndexListsEveryPictureOfEveryViewAtlas)
{
    // getTexture looks in every loaded atlas, those of both folders: one name, one picture.
    std::set<std::string> seen;
    for (const std::string folder : kFolders) {
        const auto indexed = indexedPictures(folder);
        for (const std::string& name : atlasesOf(folder)) {
            SCOPED_TRACE(folder + "/" + name);
            // Comes before the at() below, which would throw for an atlas without a section.
            ASSERT_TRUE(indexed.count(name)) << folder << "/INDEX.md has no section for " << name;
            const auto atlas = loadAtlas(folder, name);
            ASSERT_NE(atlas, nullptr);
            const std::vector<std::string>& pictures = indexed.at(name);
            EXPECT_FALSE(pictures.empty());
            for (const std::string& picture : pictures) {
                EXPECT_TRUE(seen.insert(picture).second) << picture << " is listed twice";
                const auto region = atlas->getRegion(picture);
                // Reported without stopping, so that one missing picture does not hide the others;
                // the continue keeps the size checks off a null region.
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
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Each sheet drawn on a sky-blue stage; with BRAMBLE_ART_SHOTS set, saved there as PNG.
TEST_F(ViewArtTest, EverySheetDraws)
{
    for (const std::string folder : kFolders)
        for (const std::string& name : atlasesOf(folder)) {
            SCOPED_TRACE(folder + "/" + name);
            const auto atlas = loadAtlas(folder, name);
            ASSERT_NE(atlas, nullptr);
            const int width = static_cast<int>(atlas->texture()->width());
            const int height = static_cast<int>(atlas->texture()->height());
            // The stage takes the sheet's own size, so a texture pixel falls on a stage pixel; it
            // is dropped at the end of the round because the next sheet may differ.
            makeStage(width, height);
            stage->addChild(std::make_shared<platform::display::Image>(atlas->texture()));
            const SdlRenderer::Frame frame = draw();
            // At least a fortieth of the sheet must be painted: for 1024 x 1024 that is more than
            // 26214 pixels.
            EXPECT_GT(art_test::drawnPixels(frame, 0, 0, width, height, 2), width * height / 40)
                << name << " draws next to nothing";
            writeShot(folder + "_" + name);
            dropStage();
        }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// Reads the size straight from the PNG header without decoding the picture. Eight bytes of
// signature, four of chunk length and four of chunk type come first, so the width starts at byte
// 16 and the height at 20, and 24 bytes are enough.
TEST_F(ViewArtTest, TheSplashPictureIsDrawnAtTheDesignSize)
{
    std::ifstream in(testing_support::appDir() / "splash.png", std::ios::binary);
    ASSERT_TRUE(in) << "the application folder has no splash.png";
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_EQ(in.gcount(), 24);
    // PNG stores its numbers with the highest byte first, and putting them together by shifts
    // works on any machine: 00 00 07 80 is 7 * 256 + 128 = 1920. The casts come before the shifts
    // so that a high byte does not run into the sign bit of an int.
    const auto be32 = [&](int at) {
        return (std::uint32_t(header[at]) << 24) | (std::uint32_t(header[at + 1]) << 16) |
               (std::uint32_t(header[at + 2]) << 8) | header[at + 3];
    };
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(be32(16), 1920u);
    EXPECT_EQ(be32(20), 1280u);
}

} // namespace
