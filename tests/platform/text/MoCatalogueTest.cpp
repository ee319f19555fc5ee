/*
 * Checks a reader of gettext MO catalogues in two ways. The first tests take one small catalogue
 * held as bytes, overwrite words at known offsets, and expect either the same lookups or a
 * particular error. The fixture at the end compiles PO text with msgfmt, with and without a hash
 * table, and skips its tests when that program is absent. Both share parsed and expectLookups, and
 * byteSwapped turns either kind of catalogue into a big-endian one. A lookup that finds nothing
 * gives the key back, so misses are tested as keys that translate to themselves.
 */
#include "platform/text/MoCatalogue.hpp"

#include "support/CArgs.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace {

using platform::Bytes;
using platform::text::MoCatalogue;

// msgfmt 0.21 output for four entries: the header, "HELLO", the plural "RACE"/"RACES" and
// "PLAY" in the context "menu". Little-endian, N=4, O=28, T=60, S=5, H=92, slots 1 4 2 3 0.
const Bytes kVector = {
    0xde, 0x12, 0x04, 0x95, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x1c, 0x00, 0x00, 0x00, 0x3c,
    0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x5c, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x70, 0x00,
    0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x71, 0x00, 0x00, 0x00, 0x0a, 0x00, 0x00, 0x00, 0x77, 0x00, 0x00,
    0x00, 0x09, 0x00, 0x00, 0x00, 0x82, 0x00, 0x00, 0x00, 0x52, 0x00, 0x00, 0x00, 0x8c, 0x00, 0x00, 0x00,
    0x07, 0x00, 0x00, 0x00, 0xdf, 0x00, 0x00, 0x00, 0x0e, 0x00, 0x00, 0x00, 0xe7, 0x00, 0x00, 0x00, 0x05,
    0x00, 0x00, 0x00, 0xf6, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x00,
    0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x48, 0x45, 0x4c, 0x4c, 0x4f, 0x00,
    0x52, 0x41, 0x43, 0x45, 0x00, 0x52, 0x41, 0x43, 0x45, 0x53, 0x00, 0x6d, 0x65, 0x6e, 0x75, 0x04, 0x50,
    0x4c, 0x41, 0x59, 0x00, 0x43, 0x6f, 0x6e, 0x74, 0x65, 0x6e, 0x74, 0x2d, 0x54, 0x79, 0x70, 0x65, 0x3a,
    0x20, 0x74, 0x65, 0x78, 0x74, 0x2f, 0x70, 0x6c, 0x61, 0x69, 0x6e, 0x3b, 0x20, 0x63, 0x68, 0x61, 0x72,
    0x73, 0x65, 0x74, 0x3d, 0x55, 0x54, 0x46, 0x2d, 0x38, 0x0a, 0x50, 0x6c, 0x75, 0x72, 0x61, 0x6c, 0x2d,
    0x46, 0x6f, 0x72, 0x6d, 0x73, 0x3a, 0x20, 0x6e, 0x70, 0x6c, 0x75, 0x72, 0x61, 0x6c, 0x73, 0x3d, 0x32,
    0x3b, 0x20, 0x70, 0x6c, 0x75, 0x72, 0x61, 0x6c, 0x3d, 0x28, 0x6e, 0x20, 0x3e, 0x20, 0x31, 0x29, 0x3b,
    0x0a, 0x00, 0x42, 0x6f, 0x6e, 0x6a, 0x6f, 0x75, 0x72, 0x00, 0x63, 0x6f, 0x75, 0x72, 0x73, 0x65, 0x00,
    0x63, 0x6f, 0x75, 0x72, 0x73, 0x65, 0x73, 0x00, 0x4a, 0x6f, 0x75, 0x65, 0x72, 0x00};

// Offsets into kVector. Each table entry is a length word and an offset word, 8 bytes together, so
// four entries lead from 28 to 60 and from 60 to 92, where the hash table begins.
constexpr std::size_t kOriginals = 28;
constexpr std::size_t kTranslations = 60;
// The position of the header word that holds the number of slots, not that number, which is
// kSlots.
constexpr std::size_t kHashSize = 20;
constexpr std::size_t kHash = 92;
constexpr std::size_t kEntries = 4;
constexpr std::size_t kSlots = 5;

// Writes the low byte first, whatever the host's byte order: 0x00020000 becomes 00 00 02 00. All
// four bytes must lie inside the vector.
void put32(Bytes& bytes, std::size_t pos, std::uint32_t value)
{
    for (int n = 0; n < 4; ++n)
        bytes[pos + n] = std::uint8_t(value >> (8 * n));
}

// Returns the size of the vector when the text is absent, so a result must be compared with the
// size before it is used as an index.
std::size_t find(const Bytes& bytes, const std::string& text)
{
    auto it = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    return std::size_t(it - bytes.begin());
}

// The same catalogue as a big-endian file: every word turned round, the strings left alone.
Bytes byteSwapped(Bytes bytes, std::size_t entries, std::size_t originals, std::size_t translations,
                  std::size_t slots, std::size_t hash)
{
    // `bytes` is a copy, so the caller's catalogue keeps its order. The counts and offsets come in
    // as arguments because the header words cannot be read in the old order once they have been
    // turned.
    auto swapWord = [&](std::size_t pos) { std::reverse(bytes.begin() + pos, bytes.begin() + pos + 4); };
    for (std::size_t pos = 0; pos < 28; pos += 4)
        swapWord(pos);
    // Both tables hold two words per entry, a length and an offset, hence twice the number of
    // entries.
    for (std::size_t n = 0; n < entries * 2; ++n) {
        swapWord(originals + 4 * n);
        swapWord(translations + 4 * n);
    }
    for (std::size_t n = 0; n < slots; ++n)
        swapWord(hash + 4 * n);
    return bytes;
}

// A catalogue that fails to parse is recorded as a failure and replaced by an empty one, under
// which lookups return their keys; the caller can go on without a crash.
MoCatalogue parsed(const Bytes& bytes)
{
    auto result = MoCatalogue::parse(bytes);
    EXPECT_TRUE(result.ok()) << result.error();
    return result.ok() ? result.value() : MoCatalogue();
}

// One question and its answer. A row whose expected text equals its key states that the lookup
// must miss.
struct Lookup {
    std::string context; // empty: a plain lookup
    std::string key;
    std::string expected;
};

void expectLookups(const MoCatalogue& catalogue, const std::vector<Lookup>& lookups, const std::string& label)
{
    for (const auto& row : lookups) {
        const std::string got = row.context.empty() ? catalogue.translate(row.key)
                                                    : catalogue.translateInContext(row.context, row.key);
        EXPECT_EQ(got, row.expected) << label << ": [" << row.context << "] " << row.key;
    }
}

const std::vector<Lookup> kVectorLookups = {
    {"", "HELLO", "Bonjour"},  {"", "RACE", "course"}, // a plural entry answers its first form
    {"", "RACES", "RACES"},                            // the plural id is no key of its own
    {"menu", "PLAY", "Jouer"}, {"", "PLAY", "PLAY"},   // the context is part of the key
    {"other", "PLAY", "PLAY"}, {"", "MISSING", "MISSING"}, {"", "", ""}, // never the header
    {"", "HELL", "HELL"},      {"", "HELLO ", "HELLO "},
};

TEST(MoCatalogueTest, ReadsTheVectorThroughItsHashTableAndBySearch)
{
    // The corrupt rows further down use 251 and 252 as the last byte and the first one past the
    // end, so they depend on this size.
    ASSERT_EQ(kVector.size(), 252u);
    const MoCatalogue hashed = parsed(kVector);
    EXPECT_EQ(hashed.size(), kEntries);
    expectLookups(hashed, kVectorLookups, "hashed");

    // A slot count of 0 means that there is no hash table, and the same lookups must then succeed
    // by search.
    Bytes unhashed = kVector;
    put32(unhashed, kHashSize, 0);
    expectLookups(parsed(unhashed), kVectorLookups, "S = 0");

    // With the table's slots emptied every lookup misses: the table, not a scan, finds entries.
    Bytes emptySlots = kVector;
    // A slot holds the entry's index plus one, which leaves 0 to mark an empty slot.
    for (std::size_t n = 0; n < kSlots; ++n)
        put32(emptySlots, kHash + 4 * n, 0);
    const MoCatalogue blind = parsed(emptySlots);
    EXPECT_EQ(blind.translate("HELLO"), "HELLO");
    EXPECT_EQ(blind.translateInContext("menu", "PLAY"), "PLAY");

    // Two slots are too few to probe: the reader searches the sorted originals instead.
    Bytes twoSlots = kVector;
    // gettext's probe step is 1 + hash % (S - 2), which for two slots would divide by zero.
    put32(twoSlots, kHashSize, 2);
    expectLookups(parsed(twoSlots), kVectorLookups, "S = 2");
}

TEST(MoCatalogueTest, AnEmptyTextReadsAsTheKey)
{
    Bytes bytes = kVector;
    // Entry 1 follows the header entry, so its length word is at 60 + 8 = 68 and its offset word
    // at 72. Even an empty text needs a NUL where it ends, which is why the offset is moved as
    // well.
    put32(bytes, kTranslations + 8, 0);        // "HELLO" -> ""
    put32(bytes, kTranslations + 8 + 4, 0x70); // the NUL of the header's empty original
    const MoCatalogue catalogue = parsed(bytes);
    EXPECT_EQ(catalogue.translate("HELLO"), "HELLO");
    EXPECT_EQ(catalogue.translate("RACE"), "course");
}

TEST(MoCatalogueTest, ReadsBigEndianFiles)
{
    const Bytes big = byteSwapped(kVector, kEntries, kOriginals, kTranslations, kSlots, kHash);
    // Confirms the turn: the magic number 0x950412de now begins with its highest byte.
    ASSERT_EQ(big[0], 0x95);
    expectLookups(parsed(big), kVectorLookups, "big-endian");
}

TEST(MoCatalogueTest, EmptyCatalogueReadsEveryKeyAsItself)
{
    const MoCatalogue none;
    EXPECT_EQ(none.size(), 0u);
    EXPECT_EQ(none.translate("HELLO"), "HELLO");
    EXPECT_EQ(none.translateInContext("menu", "PLAY"), "PLAY");
}

TEST(MoCatalogueTest, ReadsOnlyUtf8Catalogues)
{
    const std::size_t charset = find(kVector, "UTF-8");
    // find gives the size when it fails, and the copy below would then write past the vector.
    ASSERT_LT(charset, kVector.size());
    struct Row {
        std::string spelling; // five bytes, in place of "UTF-8"
        bool accepted;
    };
    // The replacements have five bytes like the original, so no offset in the file moves. Case and
    // the hyphen do not matter, and the name ends at a semicolon or a line break. "UTF16" shows
    // that starting with "UTF" is not enough.
    const std::vector<Row> rows = {
        {"utf-8", true},  {"utf8;", true},  {"UTF8\n", true},
        {"ASCII", false}, {"KOI8R", false}, {"UTF16", false},
    };
    for (const auto& row : rows) {
        Bytes bytes = kVector;
        std::copy(row.spelling.begin(), row.spelling.end(), bytes.begin() + charset);
        auto result = MoCatalogue::parse(bytes);
        EXPECT_EQ(result.ok(), row.accepted) << row.spelling;
        if (!row.accepted) {
            EXPECT_NE(result.error().find("only UTF-8"), std::string::npos) << result.error();
        }
    }

    // No charset named at all: taken as UTF-8.
    Bytes unnamed = kVector;
    const std::size_t key = find(unnamed, "charset=");
    // Spoils the word "charset" itself, so that the header names none.
    unnamed[key] = 'X';
    EXPECT_EQ(parsed(unnamed).translate("HELLO"), "Bonjour");
}

TEST(MoCatalogueTest, AcceptsMinorRevisionsAndRefusesOtherMajors)
{
    Bytes minor = kVector;
    // The high 16 bits are the major revision and the low 16 the minor one: this is 0.1, and
    // 0x00020000 below is 2.0.
    put32(minor, 4, 0x00000001);
    EXPECT_EQ(parsed(minor).translate("HELLO"), "Bonjour");

    Bytes major = kVector;
    put32(major, 4, 0x00020000);
    auto result = MoCatalogue::parse(major);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("revision"), std::string::npos) << result.error();
}

TEST(MoCatalogueTest, RefusesCorruptFiles)
{
    struct Row {
        std::string name;
        std::size_t pos;     // word to overwrite
        std::uint32_t value; // little-endian
        std::string message; // part of the error text
    };
    // "HELLO" starts at 0x71 = 113 and takes five bytes, so its NUL is byte 118.
    const std::size_t helloEnd = 0x71 + 5;
    // Several values are chosen to wrap in 32-bit arithmetic and so slip past a careless bounds
    // check. 0x40000000 slots of 4 bytes come to 0, 0xFFFFFFF0 plus a table of 32 bytes comes to
    // 16, and 0xFFFFFFFC plus a length of 5 comes to 1. Others miss narrowly: a hash table at 240
    // needs 20 bytes and ends at 260 of 252. A slot value of 5 would mean entry 4, one past the
    // last.
    const std::vector<Row> rows = {
        {"bad magic", 0, 0x950412df, "magic"},
        {"count past the buffer", 8, 0xFFFFFFFF, "originals"},
        {"originals table past the end", 12, 250, "originals"},
        {"translations table past the end", 16, 0xFFFFFFF0, "translations"},
        {"hash size past the end", 20, 0x40000000, "hash table"},
        {"hash offset past the end", 24, 240, "hash table"},
        {"original offset past the end", kOriginals + 8 + 4, 0xFFFFFFFC, "original 1"},
        {"original length past the end", kOriginals + 8, 0xFFFFFFFF, "original 1"},
        {"original ending on the last byte", kOriginals + 8 + 4, 251, "original 1"},
        {"translation offset past the end", kTranslations + 8 * 3 + 4, 252, "translation 3"},
        {"translation length past the end", kTranslations + 8 * 3, 6, "translation 3"},
        {"hash slot past N", kHash + 8, 5, "hash slot 2"},
        {"hash slot far past N", kHash, 0xFFFFFFFF, "hash slot 0"},
    };
    for (const auto& row : rows) {
        Bytes bytes = kVector;
        put32(bytes, row.pos, row.value);
        auto result = MoCatalogue::parse(bytes);
        ASSERT_FALSE(result.ok()) << row.name;
        EXPECT_NE(result.error().find(row.message), std::string::npos) << row.name << ": " << result.error();
    }

    Bytes unterminated = kVector;
    // Makes sure that the byte about to be spoilt really is the terminator.
    ASSERT_EQ(unterminated[helloEnd], 0);
    unterminated[helloEnd] = 'X';
    auto result = MoCatalogue::parse(unterminated);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("not NUL-terminated"), std::string::npos) << result.error();

    // Without a hash table the search needs sorted originals: "HELLO" and "RACE" exchanged.
    Bytes unsorted = kVector;
    put32(unsorted, kHashSize, 0);
    // Exchanges the table entries at 36 and 44, each 8 bytes long, and leaves the strings alone.
    // Every offset stays valid, so the order is all that is wrong.
    std::swap_ranges(unsorted.begin() + kOriginals + 8, unsorted.begin() + kOriginals + 16,
                     unsorted.begin() + kOriginals + 16);
    result = MoCatalogue::parse(unsorted);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find("sorted"), std::string::npos) << result.error();
}

// Every length from 0 to one byte short of the whole must be refused with a message, in both byte
// orders. Each cut is a vector of exactly that size, so a read beyond it leaves the buffer and
// does not land in the remaining bytes.
TEST(MoCatalogueTest, RefusesEveryTruncation)
{
    for (std::size_t size = 0; size < kVector.size(); ++size) {
        const Bytes cut(kVector.begin(), kVector.begin() + std::ptrdiff_t(size));
        auto result = MoCatalogue::parse(cut);
        EXPECT_FALSE(result.ok()) << size;
        EXPECT_FALSE(result.error().empty()) << size;
    }
    const Bytes big = byteSwapped(kVector, kEntries, kOriginals, kTranslations, kSlots, kHash);
    for (std::size_t size = 0; size < big.size(); ++size)
        EXPECT_FALSE(MoCatalogue::parse(Bytes(big.begin(), big.begin() + std::ptrdiff_t(size))).ok()) << size;
}

TEST(MoCatalogueTest, ProbingEndsOnATableWithoutEmptySlots)
{
    // Every slot taken and a size whose probe step can cycle short: a miss must still end.
    Bytes full = kVector;
    put32(full, kHashSize, 4);
    // Fills the four slots with entries 1 to 4. With gettext's step, 1 + hash % (4 - 2), a step of
    // 2 visits two slots of the four over and over and never meets an empty one, so the number of
    // probes has to be bounded. Entries are not where their hashes would put them, so only misses
    // are tested.
    for (std::size_t n = 0; n < 4; ++n)
        put32(full, kHash + 4 * n, std::uint32_t(n + 1));
    const MoCatalogue catalogue = parsed(full);
    EXPECT_EQ(catalogue.translate("MISSING"), "MISSING");
    EXPECT_EQ(catalogue.translate("NOT_THERE_EITHER"), "NOT_THERE_EITHER");
}

// Catalogues compiled at test time with msgfmt, with and without a hash table.
class MsgfmtCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _msgfmt = findProgram("msgfmt");
        // A skip in SetUp also keeps the test body from running, so tests may use _msgfmt without
        // checking it.
        if (!_msgfmt)
            GTEST_SKIP() << "msgfmt is not installed (Debian package gettext)";
    }

    // Walks PATH one folder at a time and returns the first regular file of that name. It does not
    // check whether the file can be executed.
    static std::optional<std::filesystem::path> findProgram(const std::string& name)
    {
        const char* path = std::getenv("PATH");
        std::string folders = path ? path : "/usr/bin:/bin";
        std::size_t start = 0;
        // The comparison includes the end, so an empty piece after a trailing colon is still
        // visited; `start` then moves past the size and the loop ends.
        while (start <= folders.size()) {
            std::size_t end = folders.find(':', start);
            if (end == std::string::npos)
                end = folders.size();
            std::filesystem::path candidate =
                std::filesystem::path(folders.substr(start, end - start)) / name;
            // The overload with an error code keeps a folder that cannot be read from throwing; it
            // simply counts as no match.
            std::error_code ec;
            // An empty piece of PATH leaves the bare name without a parent folder. It is passed
            // over, so the current folder is not searched.
            if (!candidate.parent_path().empty() && std::filesystem::is_regular_file(candidate, ec))
                return candidate;
            start = end + 1;
        }
        return std::nullopt;
    }

    // Compiles the .po text; empty bytes when msgfmt failed.
    Bytes compile(const std::string& po, bool hashed)
    {
        const auto source = _dir.path() / ("c" + std::to_string(_next) + ".po");
        // The counter goes up here and not on the line before, so source and target share a number
        // and the next call gets new names.
        const auto target = _dir.path() / ("c" + std::to_string(_next++) + ".mo");
        // The temporary stream closes at the end of the statement, so msgfmt finds the whole text.
        std::ofstream(source, std::ios::binary) << po;

        std::vector<std::string> args = {_msgfmt->string()};
        if (!hashed)
            args.push_back("--no-hash");
        args.insert(args.end(), {"-o", target.string(), source.string()});
        testing_support::CArgs argv(std::move(args));

        pid_t pid = 0;
        if (posix_spawn(&pid, argv.first(), nullptr, nullptr, argv.data(), environ) != 0)
            return {};
        int status = 0;
        // A program ended by a signal has no exit status, so WIFEXITED has to be asked before
        // WEXITSTATUS.
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return {};
        std::ifstream in(target, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The entry with the empty msgid, which gettext uses as the catalogue's header. It names the
    // charset the reader insists on and ends with a blank line, so further entries can be appended
    // directly.
    static std::string header()
    {
        return "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
               "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
    }

    std::optional<std::filesystem::path> _msgfmt;
    testing_support::TempDir _dir;
    int _next = 0;
};

TEST_F(MsgfmtCatalogueTest, FrenchAndSpanishWithAndWithoutHash)
{
    struct Language {
        std::string name;
        std::string po;
        std::vector<Lookup> lookups;
    };
    // The French text has "PLAY" both with and without the context and must keep the two apart.
    // The Spanish one has it only in the context, so the plain lookup has to miss and not borrow
    // that entry. Accented letters check that UTF-8 passes through unchanged.
    const std::vector<Language> languages = {
        {"fr",
         header() + "msgid \"HELLO\"\nmsgstr \"Bonjour\"\n\n"
                    "msgid \"RACE\"\nmsgid_plural \"RACES\"\nmsgstr[0] \"course\"\nmsgstr[1] \"courses\"\n\n"
                    "msgctxt \"menu\"\nmsgid \"PLAY\"\nmsgstr \"Jouer\"\n\n"
                    "msgid \"PLAY\"\nmsgstr \"Lancer\"\n\n"
                    "msgid \"GENERIC_LEVEL\"\nmsgstr \"Niveau %level – élève très doué\"\n\n"
                    "msgid \"GREETING\"\nmsgstr \"Ça va ? « Oui » !\"\n",
         {{"", "HELLO", "Bonjour"},
          {"", "RACE", "course"},
          {"menu", "PLAY", "Jouer"},
          {"", "PLAY", "Lancer"},
          {"", "GENERIC_LEVEL", "Niveau %level – élève très doué"},
          {"", "GREETING", "Ça va ? « Oui » !"},
          {"", "MISSING", "MISSING"},
          {"", "", ""}}},
        {"es",
         header() +
             "msgid \"HELLO\"\nmsgstr \"Hola\"\n\n"
             "msgid \"RACE\"\nmsgid_plural \"RACES\"\nmsgstr[0] \"carrera\"\nmsgstr[1] \"carreras\"\n\n"
             "msgctxt \"menu\"\nmsgid \"PLAY\"\nmsgstr \"Jugar\"\n\n"
             "msgid \"GREETING\"\nmsgstr \"¡Qué tal, niño! ¿Mañana?\"\n",
         {{"", "HELLO", "Hola"},
          {"", "RACE", "carrera"},
          {"menu", "PLAY", "Jugar"},
          {"", "PLAY", "PLAY"},
          {"", "GREETING", "¡Qué tal, niño! ¿Mañana?"},
          {"", "TYPE_VIKING", "TYPE_VIKING"}}},
    };
    for (const auto& language : languages) {
        for (bool hashed : {true, false}) {
            // Both layouts must give the same answers; the check on the size word below proves
            // that the option really changed the file.
            const Bytes bytes = compile(language.po, hashed);
            ASSERT_FALSE(bytes.empty()) << language.name;
            // The hash size word tells the two layouts apart.
            EXPECT_EQ(bytes[20] != 0, hashed) << language.name;
            expectLookups(parsed(bytes), language.lookups,
                          language.name + (hashed ? " hashed" : " unhashed"));
        }
    }
}

TEST_F(MsgfmtCatalogueTest, FindsEveryKeyOfALargerCatalogue)
{
    // Enough keys for collisions in the hash table and a deep binary search.
    std::string po = header();
    for (int n = 0; n < 400; ++n)
        po += "msgid \"KEY_" + std::to_string(n) + "\"\nmsgstr \"texte n° " + std::to_string(n) + "\"\n\n";
    for (bool hashed : {true, false}) {
        const MoCatalogue catalogue = parsed(compile(po, hashed));
        // The 400 keys and the header entry.
        EXPECT_EQ(catalogue.size(), 401u);
        for (int n = 0; n < 400; ++n)
            ASSERT_EQ(catalogue.translate("KEY_" + std::to_string(n)), "texte n° " + std::to_string(n)) << n;
        // Near misses: one past the last number, a bare prefix, another case and a trailing blank.
        // A comparison that stopped early or ignored case would find an entry.
        for (const char* missing : {"KEY_400", "KEY_", "KEY_-1", "key_1", "KEY_10 "})
            EXPECT_EQ(catalogue.translate(missing), missing);
    }
}

TEST_F(MsgfmtCatalogueTest, ReadsACatalogueWithoutHeader)
{
    const Bytes bytes = compile("msgid \"HELLO\"\nmsgstr \"Bonjour\"\n", true);
    ASSERT_FALSE(bytes.empty());
    const MoCatalogue catalogue = parsed(bytes);
    EXPECT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(catalogue.translate("HELLO"), "Bonjour");
    // Without a header entry the empty key has nothing to find.
    EXPECT_EQ(catalogue.translate(""), "");
}

TEST_F(MsgfmtCatalogueTest, ReadsABigEndianCopyOfACompiledCatalogue)
{
    const Bytes little = compile(header() + "msgid \"HELLO\"\nmsgstr \"¡Hola!\"\n\n"
                                            "msgctxt \"menu\"\nmsgid \"PLAY\"\nmsgstr \"Jugar\"\n",
                                 true);
    // The seven header words must be there before `word` reads them without a bounds check.
    ASSERT_GE(little.size(), 28u);
    // Puts the word together from its bytes, lowest first, so the result does not depend on the
    // host's byte order.
    auto word = [&](std::size_t pos) {
        return std::size_t(little[pos]) | std::size_t(little[pos + 1]) << 8 |
               std::size_t(little[pos + 2]) << 16 | std::size_t(little[pos + 3]) << 24;
    };
    // In header order these are the entry count, the two table offsets, the slot count and the
    // hash table's offset, all read from the little-endian copy before it is turned.
    const Bytes big = byteSwapped(little, word(8), word(12), word(16), word(20), word(24));
    const MoCatalogue catalogue = parsed(big);
    EXPECT_EQ(catalogue.translate("HELLO"), "¡Hola!");
    EXPECT_EQ(catalogue.translateInContext("menu", "PLAY"), "Jugar");
    EXPECT_EQ(catalogue.translate("MISSING"), "MISSING");
}

} // namespace
