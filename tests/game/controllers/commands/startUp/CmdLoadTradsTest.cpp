/*
 * Checks how CmdLoadTrads picks a language and installs the matching catalogue of translated
 * texts. The first test calls chooseLanguage() directly; the others run the step in a temporary
 * application folder, with catalogues under locale/<language>/ and a runtime whose frames deliver
 * the loads. The language comes from the device, or from Consts::LOCALE in a web build, and has to
 * be among those the configuration lists. Whether or not a catalogue is found, the step must hand
 * on to CMD_FILL_MODELS once.
 */
#include "controllers/commands/startUp/CmdLoadTrads.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/text/Translations.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "support/MoFile.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace bramble::test {
namespace {

namespace fs = std::filesystem;

TEST(CmdLoadTradsLanguage, TakesTheLocalesLanguageWhenListedElseTheDefault)
{
    struct Case {
        const char* locale;
        const char* language;
    };
    // The first two letters are compared with the list, case included: "fr-CA" gives "fr", but
    // "FR" is not in en|fr|es and falls back to "en". The same happens for "de", for an empty
    // locale and for "f", which is too short.
    for (const Case& c : {Case{"fr-CA", "fr"}, Case{"es_ES", "es"}, Case{"en", "en"}, Case{"de", "en"},
                          Case{"", "en"}, Case{"f", "en"}, Case{"FR", "en"}})
        EXPECT_EQ(CmdLoadTrads::chooseLanguage("en|fr|es", "en", c.locale), c.language) << c.locale;
}

// An application folder with the catalogues, and a runtime to deliver the loads.
class CmdLoadTradsTest : public StartUpFixture {
protected:
    void SetUp() override
    {
        StartUpFixture::SetUp();
        // The folder is process-wide state, so it is saved here and put back in TearDown().
        _savedApp = platform::storage::Folders::appDir();
        platform::storage::Folders::setAppDir(_temp.path());
        _runtime.emplace();
        XMLManager::FW_CONFIG =
            platform::xml::XmlDocument::parse(
                R"(<root><langs default="en">en|fr|es</langs><trad default="strings"/>)"
                R"(<getText default="mo"><mofile id="mo">strings.mo</mofile></getText></root>)")
                .value();
        ProcessTime::start("CMD_LOAD_TRADS");
    }
    void TearDown() override
    {
        // The runtime goes before the folder is restored, the reverse of the order in SetUp().
        _runtime.reset();
        platform::storage::Folders::setAppDir(_savedApp);
        StartUpFixture::TearDown();
    }

    // The file name must match the mofile element in the configuration, and the folder must match
    // the language chosen.
    void catalogue(const std::string& lang, const std::map<std::string, std::string>& texts)
    {
        const fs::path path = _temp.path() / "locale" / lang / "strings.mo";
        fs::create_directories(path.parent_path());
        const platform::Bytes bytes = testing_support::moFile(texts);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void deviceLanguage(const std::string& lang)
    {
        // Starts from the current facts so that just the language changes and the others keep
        // their values.
        platform::device::DeviceFacts facts = platform::device::Device::facts();
        facts.language = lang;
        platform::device::Device::setFacts(facts);
    }
    void runAndDeliver()
    {
        run<CmdLoadTrads>(EventStartUp::CMD_LOAD_TRADS);
        // run() just starts the load; its result arrives while frames are run.
        _runtime->runFrames(3);
    }

    testing_support::TempDir _temp;
    fs::path _savedApp;
    // Optional so that the runtime can be built after the application folder is set and destroyed
    // before it is restored.
    std::optional<platform::Runtime> _runtime;
};

TEST_F(CmdLoadTradsTest, InstallsTheCatalogueOfTheDeviceLanguageAndHandsOnOnce)
{
    catalogue("fr", {{"GAME_TITLE", "Course des moutons"}});
    // A readable default catalogue is present too, so the French text proves a choice and not a
    // fallback.
    catalogue("en", {{"GAME_TITLE", "Sheep race"}});
    deviceLanguage("fr");

    runAndDeliver();

    EXPECT_EQ(Consts::LANG, "fr");
    EXPECT_EQ(Consts::LANG_FOLDER, "fr/");
    EXPECT_EQ(platform::text::Translations::translate("GAME_TITLE"), "Course des moutons");
    // A key without a translation is returned unchanged.
    EXPECT_EQ(platform::text::Translations::translate("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(heard, std::vector<std::string>{EventStartUp::CMD_FILL_MODELS});
    expectMarks("CMD_LOAD_TRADS", "CMD_FILL_MODELS");
    send(EventStartUp::CMD_LOAD_TRADS);
    _runtime->runFrames(2);
    EXPECT_EQ(count(EventStartUp::CMD_FILL_MODELS), 1u);
}

TEST_F(CmdLoadTradsTest, TheWebBuildTakesThePageLocale)
{
    catalogue("es", {{"GAME_TITLE", "Carrera de ovejas"}});
    ConfigApplication::PLATFORM_WEB = true;
    Consts::LOCALE = "es_ES";
    // The device says French while the page says es_ES, so a result of "es" shows that the page's
    // locale wins.
    deviceLanguage("fr");
    runAndDeliver();
    EXPECT_EQ(Consts::LANG, "es");
    EXPECT_EQ(platform::text::Translations::translate("GAME_TITLE"), "Carrera de ovejas");
}

TEST_F(CmdLoadTradsTest, AMissingOrBrokenCatalogueIsWarnedAboutAndKeysReadAsThemselves)
{
    deviceLanguage("es"); // no catalogue for it
    runAndDeliver();
    EXPECT_EQ(Consts::LANG, "es");
    EXPECT_EQ(platform::text::Translations::translate("GAME_TITLE"), "GAME_TITLE");
    EXPECT_EQ(logger->count("w:CmdLoadTrads :: skipped"), 1u);
    EXPECT_EQ(count(EventStartUp::CMD_FILL_MODELS), 1u);

    // Starts the second half with a fresh bus, log and runtime. The calls stay paired, since the
    // test framework makes the last TearDown() itself. The temporary folder is a member and lasts
    // through both halves.
    TearDown();
    SetUp();
    const fs::path broken = _temp.path() / "locale" / "en" / "strings.mo";
    fs::create_directories(broken.parent_path());
    std::ofstream(broken) << "not a catalogue";
    runAndDeliver();
    EXPECT_EQ(platform::text::Translations::translate("GAME_TITLE"), "GAME_TITLE");
    // The warning names the catalogue by its id in the configuration, "mo", and not by its file
    // name.
    EXPECT_EQ(logger->count("w:CmdLoadTrads :: the catalogue \"mo\" does not read"), 1u);
    EXPECT_EQ(count(EventStartUp::CMD_FILL_MODELS), 1u);
}

TEST_F(CmdLoadTradsTest, NothingConfiguredHandsOnAtOnce)
{
    XMLManager::FW_CONFIG = {};
    run<CmdLoadTrads>(EventStartUp::CMD_LOAD_TRADS);
    EXPECT_EQ(Consts::LANG, "en") << "no languages listed: the folder stays a plain name";
    // No frame has been run, so with nothing to load the hand-on happens inside the step itself.
    EXPECT_EQ(count(EventStartUp::CMD_FILL_MODELS), 1u);
}

} // namespace
} // namespace bramble::test
