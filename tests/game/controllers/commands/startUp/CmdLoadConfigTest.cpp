/*
 * Runs the start-up step that reads the packed configuration, loads the data files it lists and
 * takes over the ticket values. The helpers write real packed files into a temporary folder that
 * serves as the storage folder, and as the application folder for the web case. The loaded
 * documents land in XMLManager and the ticket values in ConfigApplication, both static, and the
 * assertions read them there. Whatever is missing or broken, the step must still ask for the
 * translations exactly once.
 */
#include "controllers/commands/startUp/CmdLoadConfig.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace bramble::test {
namespace {

namespace fs = std::filesystem;

// The storage folder in a temporary folder, with packed files written by the game's own writer.
class CmdLoadConfigTest : public StartUpFixture {
protected:
    void SetUp() override
    {
        StartUpFixture::SetUp();
        // The folder setting is shared by the whole process, so the old value is kept here and put
        // back in TearDown.
        _savedStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setStorageDir(_temp.path());
        ProcessTime::start("CMD_LOAD_CONFIG");
    }
    void TearDown() override
    {
        platform::storage::Folders::setStorageDir(_savedStorage);
        StartUpFixture::TearDown();
    }

    void write(const std::string& relative, const platform::Bytes& bytes)
    {
        // "animals/lamb" becomes xml/animals/lamb.bin below the temporary folder.
        const fs::path path = _temp.path() / "xml" / (relative + ".bin");
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a step can read it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The file's path and the name of the entry inside it are given separately, which lets a test
    // build a file whose entry does not match its path.
    void packed(const std::string& relative, const std::string& entry, const std::string& xml)
    {
        PackedFile file;
        file.add(entry, platform::xml::XmlDocument::parse(xml).value());
        write(relative, file.pack(true));
    }
    // Both arguments are raw XML placed inside the configuration. The default document is always
    // named "levels", whether or not the list contains it.
    void config(const std::string& list,
                const std::string& user = "<ticketPrice>12</ticketPrice><ticketTime>300</ticketTime>")
    {
        packed("config", "config.xml",
               "<root><config default=\"levels\">" + list + "</config><user>" + user + "</user></root>");
    }

    // Destroyed after TearDown, when the storage setting no longer points to it.
    testing_support::TempDir _temp;
    fs::path _savedStorage;
};

TEST_F(CmdLoadConfigTest, LoadsEveryListedFileByIdAndTheTicketValues)
{
    config(R"(<xml id="levels">levels</xml><xml id="lamb">animals/lamb</xml>)");
    packed("levels", "levels.xml", "<root><levels/></root>");
    packed("animals/lamb", "lamb.xml", "<root><animals/></root>");

    run<CmdLoadConfig>(EventStartUp::CMD_LOAD_CONFIG);

    // FW_CONFIG holds the configuration itself, CONFIGS the listed files by id, and CONFIG the
    // document that the "default" attribute names.
    EXPECT_EQ(XMLManager::FW_CONFIG.root().child("config").attribute("default"), "levels");
    ASSERT_EQ(XMLManager::CONFIGS.size(), 2u);
    // The key is the id "lamb", not the path "animals/lamb"; the entry inside the file is named
    // after the last part of the path.
    EXPECT_FALSE(XMLManager::CONFIGS.at("lamb").root().child("animals").empty());
    EXPECT_FALSE(XMLManager::CONFIG.root().child("levels").empty()) << "the default document";
    EXPECT_EQ(ConfigApplication::TICKET_PRICE(), 12);
    EXPECT_EQ(ConfigApplication::TICKET_TIME(), 300);
    EXPECT_EQ(heard, std::vector<std::string>{EventStartUp::CMD_LOAD_TRADS});
    EXPECT_EQ(logger->count("w:"), 0u);
    expectMarks("CMD_LOAD_CONFIG", "CMD_LOAD_TRADS");

    // Running the step once more must not hand on a second time.
    send(EventStartUp::CMD_LOAD_CONFIG);
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_TRADS), 1u);
}

TEST_F(CmdLoadConfigTest, MissingCorruptOrMisnamedFilesAreWarnedAboutAndSkipped)
{
    // Six entries are listed and only the first survives; each of the others fails for a different
    // reason.
    config(
        R"(<xml id="levels">levels</xml><xml id="races">races</xml><xml id="ftu">ftu</xml>)"
        R"(<xml id="worlds">worlds</xml><xml id="escape">../../outside</xml><xml id="levels">levels</xml>)");
    packed("levels", "levels.xml", "<root/>");
    write("races", {'n', 'o', 't', ' ', 'p', 'a', 'c', 'k', 'e', 'd'}); // corrupt
    packed("worlds", "other.xml", "<root/>");                           // no worlds.xml inside
    // "ftu" is missing; "escape" names a path outside the data folder; "levels" comes twice.

    run<CmdLoadConfig>(EventStartUp::CMD_LOAD_CONFIG);

    // The repeated "levels" entry neither adds a second document nor removes the first.
    ASSERT_EQ(XMLManager::CONFIGS.size(), 1u);
    EXPECT_EQ(XMLManager::CONFIGS.count("levels"), 1u);
    // The quotes are part of the search text, so an id is matched as a whole. Exactly one warning
    // is expected for each name; the one for "levels" comes from its second entry.
    for (const char* named : {"\"races\"", "\"ftu\"", "\"worlds\"", "\"escape\"", "\"levels\""})
        EXPECT_EQ(std::count_if(logger->lines.begin(), logger->lines.end(),
                                [&](const std::string& line) {
                                    return line.rfind("w:", 0) == 0 && line.find(named) != std::string::npos;
                                }),
                  1)
            << named;
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_TRADS), 1u);
}

TEST_F(CmdLoadConfigTest, WithoutAConfigurationTheStepStillHandsOn)
{
    run<CmdLoadConfig>(EventStartUp::CMD_LOAD_CONFIG);
    EXPECT_TRUE(XMLManager::CONFIGS.empty());
    // The configuration is reported like any other skipped file, and the ticket values then read
    // as 600 and 10.
    EXPECT_GE(logger->count("w:CmdLoadConfig :: skipped \"config\""), 1u);
    EXPECT_EQ(ConfigApplication::TICKET_TIME(), 600);
    EXPECT_EQ(ConfigApplication::TICKET_PRICE(), 10);
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_TRADS), 1u);
}

TEST_F(CmdLoadConfigTest, TicketValuesMissingOrNotPositiveReadAsTheDefaults)
{
    struct Case {
        const char* user;
        int price;
        int time;
    };
    // Zero, a negative number, text and a missing element all lead to price 10 and time 600; only
    // the last row, with two positive numbers, gets its own values through.
    const Case cases[] = {
        {"", 10, 600},
        {"<ticketPrice>0</ticketPrice><ticketTime>0</ticketTime>", 10, 600},
        {"<ticketPrice>-3</ticketPrice><ticketTime>abc</ticketTime>", 10, 600},
        {"<ticketPrice>7</ticketPrice><ticketTime>900</ticketTime>", 7, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        // Clears the values of the previous row, so each expectation rests on the file written
        // just below.
        ConfigApplication::reset();
        config("", c.user);
        // Each row gets a new step, executed directly and not through run. setContext must come
        // first, as it hands the step its bus and injector.
        auto step = std::make_shared<CmdLoadConfig>();
        step->setContext(bus, injector);
        step->execute();
        EXPECT_EQ(ConfigApplication::TICKET_PRICE(), c.price);
        EXPECT_EQ(ConfigApplication::TICKET_TIME(), c.time);
    }
}

TEST_F(CmdLoadConfigTest, TheWebBuildDownloadsFromTheGameAddressAndFinishesOnTheLastArrival)
{
    // The page's files, served here from the application folder.
    const fs::path savedApp = platform::storage::Folders::appDir();
    // The application folder is pointed at the same temporary folder that the helpers write to, so
    // the simulated downloads find those files.
    platform::storage::Folders::setAppDir(_temp.path());
    // Held in an optional so that the runtime can be ended at a chosen point, before the
    // application folder is restored.
    std::optional<platform::Runtime> runtime;
    runtime.emplace();
    ConfigApplication::PLATFORM_WEB = true;
    config(R"(<xml id="levels">levels</xml><xml id="ftu">ftu</xml><xml id="lamb">animals/lamb</xml>)");
    packed("levels", "levels.xml", "<root/>");
    packed("animals/lamb", "lamb.xml", "<root/>");
    // "ftu" is missing: its failure counts as an arrival.

    run<CmdLoadConfig>(EventStartUp::CMD_LOAD_CONFIG);
    // Downloads progress only while frames run, so the step must return here without having handed
    // on.
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_TRADS), 0u) << "nothing has arrived yet";
    runtime->runFrames(5);

    // Two of the three files arrive. If the failed one were not counted as well, the step would
    // wait for it forever and never hand on.
    EXPECT_EQ(XMLManager::CONFIGS.size(), 2u);
    EXPECT_EQ(ConfigApplication::TICKET_TIME(), 300);
    EXPECT_EQ(count(EventStartUp::CMD_LOAD_TRADS), 1u);
    EXPECT_GE(logger->count("w:CmdLoadConfig :: skipped \"ftu\""), 1u);

    // The shared loader is reset while the runtime still exists, and only then is the runtime
    // ended.
    BinManager::getInstance().reset();
    runtime.reset();
    platform::storage::Folders::setAppDir(savedApp);
}

TEST(CmdLoadConfigPath, OnlyPlainRelativePathsAreTaken)
{
    // Dots, dashes and underscores are allowed within a name, and a slash between names.
    for (const char* good : {"ftu", "animals/lamb", "a-b_c.d"})
        EXPECT_TRUE(CmdLoadConfig::isSafeDataPath(good)) << good;
    // Covers the empty path, absolute paths, "." and ".." as path parts, empty parts from a
    // doubled or trailing slash, backslashes, colons and spaces. A dot is refused only when it
    // forms a whole part, so "b_c.d" passes and "./a" does not.
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../b", "a//b", "a/", "./a", "a\\b", "c:x", "a b"})
        EXPECT_FALSE(CmdLoadConfig::isSafeDataPath(bad)) << bad;
}

} // namespace
} // namespace bramble::test
