// The shipped translations, compiled with msgfmt as the build compiles them and read with the game's
// own catalogue reader.
#include "consts/TextKeys.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "support/CArgs.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. compile() hands environ to posix_spawnp so that
// msgfmt runs with the test's own environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::text::MoCatalogue;

const std::array<std::string, 3> kLanguages = {"en", "fr", "es"};
// In UTF-8 this character takes two bytes, which is why the punctuation test steps back by
// kNbsp.size() and not by one.
const std::string kNbsp = "\u00a0";

// Binary mode keeps the bytes of a .mo unchanged. A file that cannot be opened gives an empty
// string and no error, so callers have to notice the emptiness themselves.
std::string readText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path poFile(const std::string& language)
{
    return testing_support::assetsDir() / "locale" / (language + ".po");
}

// Every key the game looks up as it stands: the text-key list without its templates, and the keys
// that the data files build.
std::vector<std::string> gameKeys()
{
    std::vector<std::string> keys;
    // An entry with a percent sign is a template that is filled in before the lookup, so the
    // catalogue would not hold it under that spelling.
    for (const auto& entry : bramble::TextKeys::entries())
        if (std::string_view(entry.value).find('%') == std::string_view::npos)
            keys.emplace_back(entry.value);
    std::istringstream listed(readText(testing_support::assetsDir() / "xml" / "KEYS.txt"));
    // A line is taken whole, so a trailing blank would become part of the key. A key that also
    // stands in the first list is kept twice and merely checked twice.
    for (std::string key; std::getline(listed, key);)
        if (!key.empty())
            keys.push_back(key);
    return keys;
}

// The msgids of a .po file, header left out; every entry of ours sits on one line.
std::vector<std::string> poKeys(const fs::path& file)
{
    std::vector<std::string> keys;
    std::istringstream in(readText(file));
    // The .+ asks for at least one character, which is what leaves out the header's empty msgid.
    // The match must cover the whole line, and the captured key keeps its escapes as written in
    // the file.
    static const std::regex msgid(R"re(^msgid "(.+)"$)re");
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, match, msgid))
            keys.push_back(match[1]);
    return keys;
}

// The placeholders the screens fill in after the lookup, sorted: "%word", "%word%" and "Word_Word".
std::vector<std::string> tokens(const std::string& text)
{
    // The closing percent sign belongs to the token when it follows the letters directly:
    // "%level%" is one token and differs from "%level", while "%h:%m" gives "%h" and "%m". A bare
    // percent sign, as in "100%", gives nothing.
    static const std::regex token(R"(%[A-Za-z]+%?|\b[A-Z][a-z]+_[A-Z][a-z]+\b)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    // Sorting lets a translation move its placeholders about: "%m %h" and "%h %m" compare equal.
    // Repeats stay in the list, so a doubled placeholder still shows as a difference.
    std::sort(found.begin(), found.end());
    return found;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const auto& part : parts)
        out += (out.empty() ? "" : ", ") + part;
    return out;
}

// The defaults describe a run that never started: exit code -1, no messages and an untouched
// catalogue. compile() returns them as they are when msgfmt cannot be spawned.
struct Compiled {
    int exitCode = -1;
    std::string messages;
    MoCatalogue catalogue;
};

// msgfmt --check on each shipped .po, once for the suite; the .mo it writes is read back.
class ShippedTranslations : public ::testing::Test {
protected:
    // The directory has to exist first, because compile() writes its .mo and .log files there.
    // When the spawn fails the loop still goes on and stores a default result per language.
    static void SetUpTestSuite()
    {
        _dir = std::make_unique<testing_support::TempDir>();
        for (const auto& language : kLanguages)
            _compiled[language] = compile(language);
    }

    static void TearDownTestSuite()
    {
        _compiled.clear();
        _dir.reset();
    }

    // Skipping in SetUp keeps the test body from running. The flag turns false when the spawn
    // itself fails; a msgfmt that runs and rejects a file leaves it true, and the first test then
    // reports the exit code.
    void SetUp() override
    {
        if (!_msgfmtFound)
            GTEST_SKIP() << "msgfmt is not installed (Debian package gettext)";
    }

    // The map's operator[] adds a default entry for a language that was not compiled, so a wrong
    // name reads as exit code -1 and not as a crash.
    static const Compiled& compiled(const std::string& language) { return _compiled[language]; }
    static const MoCatalogue& catalogue(const std::string& language) { return compiled(language).catalogue; }
    // A catalogue that did not compile fails the first test alone instead of every check below.
    static bool usable(const std::string& language)
    {
        // The exit code is not enough: msgfmt can succeed and the reader still refuse the .mo,
        // which leaves the catalogue as constructed.
        return compiled(language).exitCode == 0 && catalogue(language).size() > 1;
    }

private:
    static Compiled compile(const std::string& language)
    {
        const fs::path mo = _dir->path() / (language + ".mo");
        const fs::path log = _dir->path() / (language + ".log");
        std::vector<std::string> args = {"msgfmt", "--check", "-o", mo.string(), poFile(language).string()};
        testing_support::CArgs argv(std::move(args));

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // File actions run in the order they were added, so this must follow the opening of
        // descriptor 1. It sends the error output, where msgfmt writes its complaints, to the same
        // log.
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        pid_t pid = 0;
        // The result is an error number, not -1 with errno set. The p variant looks for msgfmt
        // along PATH.
        const int spawned = posix_spawnp(&pid, argv.first(), &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);

        Compiled result;
        // No child exists here, so the function has to leave before waitpid.
        if (spawned != 0) {
            _msgfmtFound = false;
            return result;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // The exit status has a meaning only after a normal exit. A child ended by a signal gives
        // -1, which cannot be taken for success.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.messages = readText(log);
        const std::string bytes = readText(mo);
        auto parsed = MoCatalogue::parse(platform::Bytes(bytes.begin(), bytes.end()));
        if (parsed.ok())
            result.catalogue = parsed.value();
        else
            result.messages += "\nthe catalogue reader refused the .mo: " + parsed.error();
        return result;
    }

    static inline std::unique_ptr<testing_support::TempDir> _dir;
    static inline std::map<std::string, Compiled> _compiled;
    static inline bool _msgfmtFound = true;
};

TEST_F(ShippedTranslations, EachCataloguePassesTheChecksAndReadsBack)
{
    for (const auto& language : kLanguages) {
        EXPECT_EQ(compiled(language).exitCode, 0) << language << ".po:\n" << compiled(language).messages;
        EXPECT_GT(catalogue(language).size(), 1u) << language;
    }
}

// A key the catalogue lacks reads as itself, so a missing text shows as its key on screen.
TEST_F(ShippedTranslations, EveryKeyOfTheGameHasATextInEveryLanguage)
{
    const auto keys = gameKeys();
    // The floor guards the test itself: with an empty key list nothing could be missing and every
    // language would pass.
    ASSERT_GT(keys.size(), 300u);
    for (const auto& language : kLanguages) {
        if (!usable(language))
            continue;
        std::vector<std::string> missing;
        // translate() hands back the key when it finds no text, so a text spelled exactly like its
        // key counts as missing too. The keys are collected first, so that one failure names them
        // all.
        for (const auto& key : keys)
            if (catalogue(language).translate(key) == key)
                missing.push_back(key);
        EXPECT_TRUE(missing.empty()) << language << " lacks " << joined(missing);
    }
}

TEST_F(ShippedTranslations, EachTextHasTheSameTokensInEveryLanguage)
{
    const auto keys = poKeys(poFile("en"));
    ASSERT_FALSE(keys.empty());
    // English is the reference for the comparison, so without it there is nothing to compare with.
    if (!usable("en"))
        return;
    for (const auto& key : keys) {
        const auto english = tokens(catalogue("en").translate(key));
        for (const auto& language : {"fr", "es"}) {
            if (usable(language)) {
                EXPECT_EQ(tokens(catalogue(language).translate(key)), english)
                    << key << " in " << language << ": " << catalogue(language).translate(key);
            }
        }
    }
}

// Where a screen replaces only the first occurrence, a second one would show raw.
TEST_F(ShippedTranslations, TextsCarryThePlaceholdersTheScreensFill)
{
    // firstOnly picks the check below: exactly one occurrence when set, at least one otherwise.
    struct Row {
        std::string key;
        std::vector<std::string> tokens;
        bool firstOnly;
    };
    std::vector<Row> rows = {
        {"BUY_PANEL_DELIVERY", {"%h", "%m", "%s"}, true},
        {"BUY_PANEL_WAIT_DELIVERY", {"%h", "%m", "%s"}, true},
        {"TICKETS_POPUP_COUNT", {"%h", "%m", "%s"}, false},
        {"GENERIC_COUNT", {"%h", "%m", "%s"}, false},
        {"END_DELIVERY_ANIMAL_POPUP_DESCRIPTION", {"%family", "%type"}, true},
        {"END_DELIVERY_ITEM_POPUP_DESCRIPTION", {"%family", "%type"}, true},
        {"GARAGE_AVAILABLE_AT_LEVEL", {"%level%"}, false},
        {"GENERIC_LEVEL", {"%level"}, true},
        {"INBOX_POPUP_ASKTICKET_MESSAGE", {"%friend"}, true},
        {"INBOX_POPUP_GIVETICKET_MESSAGE", {"%friend"}, true},
        {"NOTIF_DELIVERY_ITEM", {"Item_Name"}, false},
        {"OG_EXPLICIT_REACH_LEVEL_TITLE", {"Level_Number"}, true},
        {"OG_EXPLICIT_UNLOCK_SPONSORSHEEP_TITLE", {"Sponsorship_Name"}, false},
        {"OG_IMPLICIT_ITEM_TITLE", {"Item_Name"}, true},
        {"OG_IMPLICIT_SPONSOR_TITLE", {"Sponsorship_Name"}, false},
        {"OG_IMPLICIT_BRAMBLE_TITLE", {"Sheep_Name"}, false},
        {"RACERESULT_PTS", {"%points"}, true},
        {"SETTINGS_POPUP_AUID", {"%auid"}, true},
        {"SPONSOR_NEED_FRIENDS", {"%friends"}, true},
        {"UNLOCKSPONSOR_TITLE", {"%friends"}, true},
        {"SPONSOR_UNAVAILABLE_BUBBLE_INFOS", {"%races"}, true},
        {"TICKETS_POPUP_BUYTICKETS_DESCRIPTION", {"%tickets"}, false},
    };
    static const std::regex sponsorText(R"(SPONSOR_WORLD\d+_ID\d+_TEXT)");
    // These keys are numbered by the data, so they are picked from the key list instead of being
    // written out; SPONSOR_WORLD1_ID2_TEXT would match.
    for (const auto& key : gameKeys())
        if (std::regex_match(key, sponsorText))
            rows.push_back({key, {"%sheepname"}, true});

    for (const auto& language : kLanguages) {
        if (!usable(language))
            continue;
        for (const auto& row : rows) {
            const auto found = tokens(catalogue(language).translate(row.key));
            for (const auto& token : row.tokens) {
                // Whole tokens are compared, so "%level%" does not count as "%level". That is why
                // the garage row spells out the closing percent sign.
                const auto count = std::count(found.begin(), found.end(), token);
                if (row.firstOnly)
                    EXPECT_EQ(count, 1)
                        << row.key << " in " << language << " should hold " << token << " once";
                else
                    EXPECT_GE(count, 1) << row.key << " in " << language << " should hold " << token;
            }
        }
    }
}

// French sets a no-break space before ! ? : ; and inside « »; Spanish opens each ! and ? with ¡ and ¿.
TEST_F(ShippedTranslations, FrenchAndSpanishPunctuationIsConsistent)
{
    const auto keys = poKeys(poFile("en"));
    // Counts occurrences that do not overlap. The mark must not be empty, or the search would find
    // the same place for ever.
    auto count = [](const std::string& text, const std::string& mark) {
        std::size_t n = 0;
        for (auto pos = text.find(mark); pos != std::string::npos; pos = text.find(mark, pos + mark.size()))
            ++n;
        return n;
    };
    if (!usable("fr") || !usable("es"))
        return;
    for (const auto& key : keys) {
        const std::string french = catalogue("fr").translate(key);
        for (std::size_t i = 0; i < french.size(); ++i) {
            const char c = french[i];
            // A colon directly before a placeholder, as in "%h:%m", is a time separator and not
            // punctuation. For a colon at the very end the compare sees an empty rest, so it still
            // counts as a mark.
            const bool mark =
                c == '!' || c == '?' || c == ';' || (c == ':' && french.compare(i + 1, 1, "%") != 0);
            // In a run such as "?!" the first mark has been checked already and the second follows
            // it without a space.
            if (!mark || (i > 0 && (french[i - 1] == '!' || french[i - 1] == '?')))
                continue;
            // The size check comes first because the unsigned subtraction would wrap near the
            // start of the text. In "Oui", no-break space, "!", the mark is at byte 5 and the
            // compare starts at byte 3.
            EXPECT_TRUE(i >= kNbsp.size() && french.compare(i - kNbsp.size(), kNbsp.size(), kNbsp) == 0)
                << key << ": no no-break space before '" << c << "' in " << french;
        }
        EXPECT_EQ(count(french, "« "), 0u) << key << ": " << french;
        EXPECT_EQ(count(french, " »"), 0u) << key << ": " << french;

        const std::string spanish = catalogue("es").translate(key);
        // The counts are compared over the whole text, so an opening mark without its closing one
        // fails just as the reverse does.
        EXPECT_EQ(count(spanish, "¡"), count(spanish, "!")) << key << ": " << spanish;
        EXPECT_EQ(count(spanish, "¿"), count(spanish, "?")) << key << ": " << spanish;
    }
}

} // namespace
