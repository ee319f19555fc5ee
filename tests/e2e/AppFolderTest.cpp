// Opens everything the build wrote into the application folder with the game's own readers.
#include "fw/tools/loaders/SWFLoader.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "models/SQLConsts.hpp"
#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/skeleton/SkeletonData.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bramble::PackedFile;
using platform::Bytes;
using platform::Value;
using platform::storage::Files;

// Paths below the xml folder, without extension. The list is fixed so that a pack is missed even
// when its source is gone too; the loop over the sources could not notice that.
const std::vector<std::string> kDataFiles = {"ftu",    "version",      "config",       "players",
                                             "races",  "sponsors",     "ui",           "worlds",
                                             "levels", "animals/lamb", "animals/sheep"};
// Folder names under textures. XHD is the full size against which the other two are measured.
const std::vector<std::string> kTextureSets = {"XHD", "HD", "SD"};

fs::path app()
{
    return testing_support::appDir();
}

fs::path assets()
{
    return testing_support::assetsDir();
}

// An unreadable file is recorded as a failure, yet the test goes on with empty bytes: gtest's
// ASSERT macros return without a value and so cannot be used in a function that returns one.
Bytes read(const fs::path& file)
{
    auto bytes = Files::readFile(file);
    EXPECT_TRUE(bytes.ok()) << file << ": " << bytes.error();
    return bytes ? bytes.value() : Bytes{};
}

// Every file below a folder, relative to it, sorted.
std::vector<fs::path> filesBelow(const fs::path& dir, const std::string& extension)
{
    std::vector<fs::path> found;
    // recursive_directory_iterator would throw for a missing folder; an empty list lets the
    // caller's loop simply not run.
    if (!fs::is_directory(dir))
        return found;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            found.push_back(fs::relative(entry.path(), dir));
    // Directory order is unspecified, so sorting gives the same order of checks on each machine.
    std::sort(found.begin(), found.end());
    return found;
}

// Checks presence from the fixed list first, then content from the sources found on disk, so a
// source that is not in the list is covered as well.
TEST(AppFolderTest, EveryDataFileOpensAsSecureAndHoldsItsSourceText)
{
    for (const std::string& name : kDataFiles)
        EXPECT_TRUE(fs::is_regular_file(app() / "xml" / (name + ".bin"))) << name << ".bin is missing";

    std::vector<fs::path> sources = filesBelow(assets() / "xml", ".xml");
    if (!fs::exists(assets() / "xml/ui.xml"))
        sources.push_back("ui.xml"); // the build packs a layouts file without layouts
    for (const fs::path& source : sources) {
        SCOPED_TRACE(source.string());
        // The pack keeps the source's subfolder but its entry does not: animals/lamb.xml is packed
        // as xml/animals/lamb.bin with the single entry lamb.xml.
        const fs::path bin = app() / "xml" / fs::path(source).replace_extension(".bin");
        const Bytes file = read(bin);
        auto opened = PackedFile::open(file, true);
        ASSERT_TRUE(opened.ok()) << opened.error();
        const std::string entry = source.stem().string() + ".xml";
        EXPECT_EQ(opened.value().names(), std::vector<std::string>{entry});
        ASSERT_NE(opened.value().xml(entry), nullptr);
        // The same bytes must fail to open as a plain pack, which shows that the flag passed above
        // matters for this file.
        EXPECT_FALSE(PackedFile::open(file, false).ok()) << "a data file must be scrambled";

        // The authored text itself, comments and all.
        auto raw = PackedFile::decode(file, true);
        ASSERT_TRUE(raw.ok());
        if (fs::exists(assets() / "xml" / source)) {
            // Compared as exact text. Parsing drops comments and trims white space, so two parsed
            // documents could agree where the texts differ.
            EXPECT_EQ(raw.value().get(entry).asString(), Files::readText(assets() / "xml" / source).value());
        } else {
            // No source exists to compare with, so the name of the root element is what can be
            // checked.
            EXPECT_EQ(opened.value().xml(entry)->root().name(), "root");
        }
    }
}

TEST(AppFolderTest, EveryTranslationSourceIsACatalogue)
{
    for (const fs::path& po : filesBelow(assets() / "locale", ".po")) {
        SCOPED_TRACE(po.string());
        // The catalogue's folder is named after its source file: fr.po is looked for at
        // locale/fr/strings.mo.
        auto catalogue =
            platform::text::MoCatalogue::parse(read(app() / "locale" / po.stem() / "strings.mo"));
        ASSERT_TRUE(catalogue.ok()) << catalogue.error();
        EXPECT_GT(catalogue.value().size(), 0u);
    }
}

// Points the process-wide folders at the built application and at a temporary storage folder, then
// puts the old ones back. gtest makes a new fixture object for each test, so each gets its own
// TempDir and its own copy of the database.
class AppFolderDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the setters below replace them, for TearDown to restore.
        _oldApp = platform::storage::Folders::appDir();
        _oldStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setAppDir(app());
        platform::storage::Folders::setStorageDir(_temp.path());
        // Comes after both folder changes, so the settings are read again with the new folders in
        // place.
        platform::storage::Settings::reload();
        // A copy: a database the key cannot read is moved aside, and the build's must stay.
        fs::copy_file(app() / "db/DBBrambleSprint.db", _temp.path() / "DBBrambleSprint.db");
    }

    void TearDown() override
    {
        // Without this the wrong key that IsEncrypted sets would still apply in later tests.
        platform::storage::Settings::clearTestOverrides();
        platform::storage::Folders::setAppDir(_oldApp);
        platform::storage::Folders::setStorageDir(_oldStorage);
        platform::storage::Settings::reload();
    }

    // A failed request and one without matches both come back as an empty list. Tests that need
    // rows therefore assert the size before they index, and IsEncrypted can accept either outcome.
    std::vector<Value> rows(bramble::SQLStorage& storage, const std::string& sql, const Value& values = {})
    {
        auto result = storage.request(sql, values);
        return result ? *result : std::vector<Value>{};
    }

    testing_support::TempDir _temp;
    fs::path _oldApp;
    fs::path _oldStorage;
};

// Compares in both directions: each table in SQLConsts must exist with its exact definition, and
// the set of tables found must equal the expected set, so an extra table fails too.
TEST_F(AppFolderDatabaseTest, OpensWithTheSettingsKeyAndHoldsTheNineTablesAndSaveRowZero)
{
    using bramble::SQLConsts;
    bramble::SQLStorage storage;
    storage.openDB("DBBrambleSprint", _temp.path());

    std::set<std::string> expected;
    for (const auto& [name, columns] : SQLConsts::TABLES) {
        const std::string table = name;
        SCOPED_TRACE(table);
        expected.insert(table);
        auto schema = rows(storage, "SELECT sql FROM sqlite_master WHERE type='table' AND name=:name",
                           Value::object({{"name", table}}));
        ASSERT_EQ(schema.size(), 1u);
        // SQLite keeps the text of the statement that created a table, so the order of columns and
        // the spacing inside the brackets must match SQLConsts.
        EXPECT_EQ(schema[0].get("sql").asString(), "CREATE TABLE " + table + " (" + columns + ")");
        // The save table is left out because it ships with one row, which is checked at the end;
        // the others must be empty.
        if (table != SQLConsts::TABLE_SAVE) {
            EXPECT_TRUE(rows(storage, "SELECT * FROM " + table).empty());
        }
    }
    std::set<std::string> found;
    // SQLite creates sqlite_sequence by itself for AUTOINCREMENT columns, so it is not counted as
    // a table of the game.
    for (const Value& row :
         rows(storage, "SELECT name FROM sqlite_master WHERE type='table' AND name<>'sqlite_sequence'"))
        found.insert(row.get("name").asString());
    EXPECT_EQ(found, expected);

    auto save = rows(storage, "SELECT * FROM save");
    // Stops the test here if the row is missing, since the lines below read save[0].
    ASSERT_EQ(save.size(), 1u);
    EXPECT_EQ(save[0].get("id").asInt(), 0);
    EXPECT_EQ(save[0].get("saveType").asString(), "local");
    for (const char* counter : {"ui", "v", "uiServer", "vServer"})
        EXPECT_EQ(save[0].get(counter).asInt(), 0) << counter;
    EXPECT_GT(save[0].get("ts").asInt(), 1700000000);
}

TEST_F(AppFolderDatabaseTest, IsEncrypted)
{
    // Set before the storage opens the database, so that the opening uses this key instead of the
    // one in the settings.
    platform::storage::Settings::overrideForTest(bramble::SQLStorage::KEY_SETTING, "notTheShippedKey");
    bramble::SQLStorage storage;
    storage.openDB("DBBrambleSprint", _temp.path());
    // Another key finds no game tables.
    EXPECT_TRUE(rows(storage, "SELECT name FROM sqlite_master WHERE name='save'").empty());
}

// The sub-textures of an atlas layout by name, as region rectangles.
struct Box {
    double x, y, width, height;
};

// Boxes are keyed by name, so a name written twice leaves one entry. An attribute that is missing
// reads as 0.
std::map<std::string, Box> boxes(const platform::xml::XmlDocument& layout)
{
    std::map<std::string, Box> out;
    for (const auto& sub : layout.root().children("SubTexture"))
        out[sub.attribute("name")] = {sub.attributeNumber("x"), sub.attributeNumber("y"),
                                      sub.attributeNumber("width"), sub.attributeNumber("height")};
    return out;
}

// Opens each atlas in the three sets, checks it against its source pictures, and gathers boxes and
// skeleton numbers per set. The comparison of sizes needs all three sets, so it follows after the
// inner loop.
TEST(AppFolderTest, EveryTexturePackOpensWithItsAtlasInEachSet)
{
    // Every atlas folder of the art sources gives one pack per texture set.
    std::set<fs::path> atlases;
    // Atlases lie two levels down: art/x/y is stored as x/y, which is also the pack's path inside
    // each set's folder.
    for (const auto& folder : fs::directory_iterator(assets() / "art"))
        if (folder.is_directory())
            for (const auto& atlas : fs::directory_iterator(folder.path()))
                if (atlas.is_directory())
                    atlases.insert(fs::relative(atlas.path(), assets() / "art"));
    // With no atlas found the loop below would check nothing and the test would pass.
    ASSERT_FALSE(atlases.empty());

    for (const fs::path& atlas : atlases) {
        std::map<std::string, std::map<std::string, Box>> perSet;
        // Pivots, positions and lengths of a figure's skeleton, in file order.
        std::map<std::string, std::vector<double>> lengths;
        for (const std::string& set : kTextureSets) {
            SCOPED_TRACE(set + "/" + atlas.string());
            const std::string name = atlas.filename().string();
            // The atlas x/y in the HD set is read from textures/HD/x/y.bin. Texture packs are
            // opened as plain, unlike the data files.
            auto opened = PackedFile::open(read(app() / "textures" / set / (atlas.string() + ".bin")), false);
            ASSERT_TRUE(opened.ok()) << opened.error();
            const PackedFile& pack = opened.value();

            // A skeleton.xml in the pack marks a figure, and the sources must agree. Figures use
            // the fixed entry names texture.xml and texture.atf; other atlases name both entries
            // after their folder.
            const bool figure = pack.has("skeleton.xml");
            EXPECT_EQ(figure, fs::exists(assets() / "art" / atlas / "skeleton.xml"));
            const std::string layoutName = figure ? "texture.xml" : name + ".xml";
            const std::string textureName = figure ? "texture.atf" : name + ".atf";
            ASSERT_NE(pack.xml(layoutName), nullptr);
            ASSERT_NE(pack.bytes(textureName), nullptr);

            // The entry is named .atf, but its bytes are read as a PNG picture.
            auto texture = platform::display::Texture::fromPngBytes(*pack.bytes(textureName));
            ASSERT_TRUE(texture.ok()) << texture.error();
            // The limit holds for each set, so the XHD sheet, with the largest pictures, is the
            // one likely to reach it.
            EXPECT_LE(texture.value()->width(), 2048);
            EXPECT_LE(texture.value()->height(), 2048);
            auto built = platform::display::TextureAtlas::fromXml(texture.value(), *pack.xml(layoutName));
            ASSERT_TRUE(built.ok()) << built.error();
            // A region outside the sheet would have been skipped.
            perSet[set] = boxes(*pack.xml(layoutName));
            EXPECT_EQ(built.value()->size(), perSet[set].size());

            // Each SVG file of the source folder must give one region of the same name: hero.svg
            // gives "hero". Comparing whole sets reports a picture left out as well as a region
            // without a source.
            std::set<std::string> pictures;
            for (const auto& svg : fs::directory_iterator(assets() / "art" / atlas))
                if (svg.path().extension() == ".svg")
                    pictures.insert(svg.path().stem().string());
            std::set<std::string> regions;
            for (const auto& [region, box] : perSet[set])
                regions.insert(region);
            EXPECT_EQ(regions, pictures);

            if (figure) {
                auto skeleton = platform::skeleton::SkeletonData::fromXml(*pack.xml("skeleton.xml"));
                ASSERT_TRUE(skeleton.ok()) << skeleton.error();
                // Every picture the skeleton shows is on the sheet.
                const auto armature = pack.xml("skeleton.xml")->root().child("armature");
                for (const auto& slot : armature.children("slot"))
                    for (const auto& display : slot.children("display")) {
                        EXPECT_TRUE(regions.contains(display.attribute("image")))
                            << display.attribute("image");
                        // Values are pushed in file order, pivots first and bones after them, so
                        // that one index means the same value in each set.
                        lengths[set].push_back(display.attributeNumber("pivotX"));
                        lengths[set].push_back(display.attributeNumber("pivotY"));
                    }
                // Each bone adds three values, with 0 for an attribute it leaves out, so the
                // indexes of later bones do not shift.
                for (const auto& bone : armature.children("bone"))
                    for (const char* attribute : {"x", "y", "length"})
                        lengths[set].push_back(bone.hasAttribute(attribute) ? bone.attributeNumber(attribute)
                                                                            : 0);
            }
        }
        // A figure's skeleton shrinks with its pictures.
        for (const auto& [set, factor] : std::map<std::string, double>{{"HD", 0.5}, {"SD", 0.25}}) {
            // Equal sizes make the shared index below valid. An atlas without a skeleton has empty
            // lists here and passes with 0 on both sides. A pivot of 120 in XHD must be 60 in HD
            // and 30 in SD.
            ASSERT_EQ(lengths[set].size(), lengths["XHD"].size());
            for (std::size_t i = 0; i < lengths[set].size(); ++i)
                EXPECT_NEAR(lengths[set][i], lengths["XHD"][i] * factor, 1e-3) << set << " value " << i;
        }
        // HD is drawn at half the XHD size and SD at a quarter.
        for (const auto& [region, xhd] : perSet["XHD"]) {
            SCOPED_TRACE(atlas.string() + ": " + region);
            for (const auto& [set, factor] : std::map<std::string, double>{{"HD", 0.5}, {"SD", 0.25}}) {
                // operator[] would add a 0 by 0 box for a region this set lacks; the comparison of
                // names above has reported that case already.
                const Box& box = perSet[set][region];
                // The tolerance of one pixel leaves room for rounding: an XHD width of 101 expects
                // 50.5 in HD, so 50 and 51 both pass. Sheet positions are not compared.
                EXPECT_NEAR(box.width, xhd.width * factor, 1.0) << set;
                EXPECT_NEAR(box.height, xhd.height * factor, 1.0) << set;
            }
        }
    }
}

// Whether 16-bit PCM bytes after the "data" chunk id hold anything but silence.
bool audible(std::span<const std::uint8_t> wav)
{
    const std::string text(wav.begin(), wav.end());
    const std::size_t data = text.find("data");
    // Bytes without a data chunk count as silence.
    if (data == std::string::npos)
        return false;
    int loudest = 0;
    // Skips the four bytes of the id and the four of the chunk size, then reads little-endian
    // pairs; an odd last byte is left out. The bytes F0 D8 make 0xD8F0, which is -10000 as a
    // signed sample and counts as 10000. Widening to int before abs keeps -32768 in range.
    for (std::size_t i = data + 8; i + 1 < wav.size(); i += 2)
        loudest = std::max(loudest,
                           std::abs(static_cast<int>(static_cast<std::int16_t>(wav[i] | wav[i + 1] << 8))));
    // A peak of exactly 3000 still counts as silence, so faint noise does not pass for a sound.
    return loudest > 3000;
}

// Starts from the packed configuration, not from the sound folder, so it shows that each sound
// listed there can be found under its id and decoded.
TEST(AppFolderTest, EverySoundOfTheConfigurationDecodesFromItsLibrary)
{
    auto config = PackedFile::open(read(app() / "xml/config.bin"), true);
    ASSERT_TRUE(config.ok()) << config.error();
    const platform::xml::XmlDocument* document = config.value().xml("config.xml");
    ASSERT_NE(document, nullptr);
    const auto sounds = document->root().child("sounds").children("sound");
    // An empty list would let the loop pass without a single check.
    ASSERT_FALSE(sounds.empty());

    // Libraries already read, by file name, so that a file shared by many sounds is loaded once.
    std::map<std::string, bramble::SWFManager::Library> libraries;
    platform::audio::SilentMixer mixer;
    for (const auto& sound : sounds) {
        const std::string id = sound.attribute("id");
        SCOPED_TRACE(id);
        ASSERT_EQ(sound.attribute("type"), "library");
        std::string file = sound.text();
        // The configuration may give the file with or without its extension: "effects" becomes
        // "effects.lib", and "effects.lib" stays as it is.
        if (file.find(".lib") == std::string::npos)
            file += ".lib";
        if (!libraries.contains(file)) {
            auto library = bramble::SWFLoader::readLibrary(read(app() / "sounds" / file));
            ASSERT_TRUE(library.ok()) << file << ": " << library.error();
            libraries[file] = library.value();
        }
        const auto bytes = libraries[file]->find(id);
        // Stops before the dereference below when the library has no entry for this id.
        ASSERT_TRUE(bytes) << file << " has no sound " << id;
        auto decoded = mixer.loadSound(*bytes, id);
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        // Looks at the samples themselves, because a silent recording would decode without an
        // error.
        EXPECT_TRUE(audible(*bytes));
        // Music is a few bars that loop; effects are short.
        if (sound.attribute("channel") == "music") {
            EXPECT_GT(decoded.value()->lengthMs(), 8000);
        } else {
            // Any channel other than "music" falls under this limit, including a sound that names
            // no channel.
            EXPECT_LT(decoded.value()->lengthMs(), 5000);
        }
    }
}

} // namespace
