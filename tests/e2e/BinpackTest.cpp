/*
 * Drives the binpack program through pack, unpack and list, and checks its files, output and exit
 * codes. Each test starts from the same small source folder, written anew by the fixture. Packed
 * files are also opened with the PackedFile class directly, which ties the tool's format to the
 * game's reader, and are built with it where the tool itself would refuse the names. Refusals are
 * checked for what they leave on disk as well as for their exit code.
 */
#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/core/Value.hpp"

#include "e2e/BrambleRun.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bramble::PackedFile;
using e2e::Outcome;
using platform::Bytes;
using platform::Value;

// Binary mode matters for the byte-for-byte comparisons. A missing file reads as empty, which no
// source file here is, so it cannot pass for a good copy.
std::string slurp(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the folders on the way first, as opening a stream does not create them. The temporary
// stream closes at the end of its statement, so the content is on disk when the packer starts.
void spit(const fs::path& file, const std::string& content)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// The packer built next to the tests.
Outcome binpack(std::vector<std::string> args)
{
    return e2e::run(testing_support::binDir() / "binpack", std::move(args));
}

class BinpackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Text as authored, with what a parser would drop, and every byte value.
        xmlText = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- levels -->\n<levels>\n"
                  "\t<level id=\"1\" minXP=\"0\"/>  \n</levels>\n";
        // 37 is odd, so its multiples modulo 256 pass through all 256 values before repeating: 0,
        // 37, 74, ... with i = 7 giving 259 & 0xFF = 3. 1024 steps make four full rounds, NUL and
        // line ends included.
        for (int i = 0; i < 1024; ++i)
            atfText += static_cast<char>((i * 37) & 0xFF);
        spit(src() / "levels.xml", xmlText);
        spit(src() / "texture.atf", atfText);
        spit(src() / "animals/lamb.xml", "<lamb/>");
    }

    fs::path src() const { return _temp.path() / "src"; }
    fs::path at(const std::string& name) const { return _temp.path() / name; }

    std::string xmlText;
    std::string atfText;

private:
    testing_support::TempDir _temp;
};

TEST_F(BinpackTest, PackThenUnpackGivesEveryFileBackByteForByte)
{
    // Each pass uses its own packed file and output folder, so the plain pass cannot succeed on
    // what the secure one left behind.
    for (bool secure : {true, false}) {
        SCOPED_TRACE(secure ? "secure" : "plain");
        const std::string bin = at(secure ? "s.bin" : "p.bin").string();
        const fs::path out = at(secure ? "s" : "p");
        // The part before '=' is the name stored in the packed file, folders included; the part
        // after it is where the content is read from.
        std::vector<std::string> args = {"pack", bin, "levels.xml=" + (src() / "levels.xml").string(),
                                         "texture.atf=" + (src() / "texture.atf").string(),
                                         "animals/lamb.xml=" + (src() / "animals/lamb.xml").string()};
        if (secure)
            args.push_back("--secure");
        Outcome packed = binpack(args);
        ASSERT_EQ(packed.exitCode, 0) << packed.err;

        std::vector<std::string> unpackArgs = {"unpack", bin, out.string()};
        // Goes right after the command word here but last when packing, so the flag is tried in
        // both places.
        if (secure)
            unpackArgs.insert(unpackArgs.begin() + 1, "--secure");
        Outcome unpacked = binpack(unpackArgs);
        ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
        EXPECT_EQ(slurp(out / "levels.xml"), xmlText);
        EXPECT_EQ(slurp(out / "texture.atf"), atfText);
        EXPECT_EQ(slurp(out / "animals/lamb.xml"), "<lamb/>");

        // The game opens it, with the same flag only, entries in the order given.
        const std::string file = slurp(bin);
        const Bytes bytes(file.begin(), file.end());
        auto opened = PackedFile::open(bytes, secure);
        ASSERT_TRUE(opened.ok()) << opened.error();
        // Sorting would put animals/lamb.xml first, so this shows that the given order is kept.
        EXPECT_EQ(opened.value().names(),
                  (std::vector<std::string>{"levels.xml", "texture.atf", "animals/lamb.xml"}));
        EXPECT_EQ(opened.value().xml("levels.xml")->root().child("level").attribute("minXP"), "0");
        // The flag has to match in both directions: a secure file does not open as plain, nor a
        // plain one as secure.
        EXPECT_FALSE(PackedFile::open(bytes, !secure).ok());
    }
}

TEST_F(BinpackTest, ListPrintsTheNamesAndSizesInOrder)
{
    const std::string bin = at("l.bin").string();
    // The texture goes in first, against alphabetical order, so a sorted listing would be noticed.
    ASSERT_EQ(binpack({"pack", bin, "--secure", "texture.atf=" + (src() / "texture.atf").string(),
                       "levels.xml=" + (src() / "levels.xml").string()})
                  .exitCode,
              0);
    Outcome listed = binpack({"list", bin, "--secure"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err;
    // The sizes are those of the source files, 1024 for the texture, not of their packed form.
    EXPECT_EQ(listed.out, "texture.atf\t1024\nlevels.xml\t" + std::to_string(xmlText.size()) + "\n");

    // Without the flag the listing fails before it prints anything, and the message has to mention
    // secure so the user knows what to add.
    Outcome plain = binpack({"list", bin});
    EXPECT_EQ(plain.exitCode, 1);
    EXPECT_TRUE(plain.out.empty());
    EXPECT_NE(plain.err.find("secure"), std::string::npos) << plain.err;
}

TEST_F(BinpackTest, PackRefusesBadNamesAndInputs)
{
    // A real, readable file, so in the rows that only vary the name, the name alone can be the
    // reason for refusal.
    const std::string atf = (src() / "texture.atf").string();
    const std::vector<std::string> refused = {
        "../up.atf=" + atf,
        "/abs.atf=" + atf,
        "a//b.atf=" + atf,
        "./a.atf=" + atf,
        "a/../../b.atf=" + atf,
        "a\\b.atf=" + atf,
        "=" + atf,
        "dir/=" + atf,
        "bad.xml=" + atf, // not XML text
        "x.atf=" + (src() / "missing.atf").string(),
    };
    for (const std::string& pair : refused) {
        SCOPED_TRACE(pair);
        Outcome run = binpack({"pack", at("bad.bin").string(), pair});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_FALSE(run.err.empty());
        // A refused pack leaves no file behind, not even a partial one. Every row aims at the same
        // path, so a leftover would show in later rows too.
        EXPECT_FALSE(fs::exists(at("bad.bin")));
    }
    // Twice the same name, or a name that is also a folder of another.
    EXPECT_EQ(binpack({"pack", at("bad.bin").string(), "a.atf=" + atf, "a.atf=" + atf}).exitCode, 1);
    // Unpacking this would need "a" to be a file and a folder at once.
    EXPECT_EQ(binpack({"pack", at("bad.bin").string(), "a=" + atf, "a/b.atf=" + atf}).exitCode, 1);
    EXPECT_FALSE(fs::exists(at("bad.bin")));
}

TEST_F(BinpackTest, UnpackWritesNothingOutsideItsFolder)
{
    const std::vector<std::string> names = {"../escape.atf", "/tmp/abs.atf", "a/../../b.atf", "a//b.atf",
                                            "."};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Only another writer makes such a file: the packer refuses the names.
        const Bytes packed =
            PackedFile::encode(Value::object({{"fine.atf", Bytes{1}}, {name, Bytes{2}}}), false);
        // Reopening truncates the file, so each round replaces the packed file of the one before.
        std::ofstream(at("evil.bin"), std::ios::binary)
            .write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
        // The target sits one level down so that an escape lands where the test can look: from
        // out/inner, "../escape.atf" leads to out/escape.atf and "a/../../b.atf" to out/b.atf.
        Outcome run = binpack({"unpack", at("evil.bin").string(), at("out/inner").string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("refused"), std::string::npos) << run.err;
        // fine.atf is a good entry placed ahead of the bad one, so unpacking entry by entry would
        // have written it by now.
        EXPECT_FALSE(fs::exists(at("out/inner/fine.atf"))); // checked before anything is written
        EXPECT_FALSE(fs::exists(at("out/escape.atf")));
        EXPECT_FALSE(fs::exists(at("out/b.atf")));
    }

    // Nor through a link already in the folder.
    fs::create_directories(at("linked"));
    fs::create_directories(at("elsewhere"));
    // With this link in place the harmless name sub/x.atf would end up in elsewhere, outside the
    // target folder.
    fs::create_directory_symlink(at("elsewhere"), at("linked/sub"));
    // The packer accepts the name, so the refusal has to come from unpack looking at the folder on
    // disk.
    ASSERT_EQ(
        binpack({"pack", at("l.bin").string(), "sub/x.atf=" + (src() / "texture.atf").string()}).exitCode, 0);
    Outcome run = binpack({"unpack", at("l.bin").string(), at("linked").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(fs::exists(at("elsewhere/x.atf")));
}

TEST_F(BinpackTest, BadUsageExitsWithTwoAndFailuresWithOne)
{
    const std::string bin = at("u.bin").string();
    // A good packed file, so the usage rows that name it can fail only because of their arguments.
    ASSERT_EQ(binpack({"pack", bin, "a.atf=" + (src() / "texture.atf").string()}).exitCode, 0);
    const std::vector<std::vector<std::string>> usage = {
        {},
        {"frobnicate"},
        {"pack"},
        {"pack", at("x.bin").string()},
        {"pack", at("x.bin").string(), "no-equals-sign"},
        {"unpack", bin},
        {"list"},
        {"list", bin, "extra"},
        {"list", bin, "--secret"},
    };
    for (const auto& args : usage) {
        // The empty row has no first argument to read, hence the separate label. Others read like
        // "list ... (3)", with the number of arguments.
        SCOPED_TRACE(args.empty() ? "(none)" : args[0] + " ... (" + std::to_string(args.size()) + ")");
        Outcome run = binpack(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
    }
    // The command line is well formed here, so a file that is missing or has the wrong format
    // counts as a failure, not as bad usage.
    EXPECT_EQ(binpack({"list", at("missing.bin").string()}).exitCode, 1);
    EXPECT_EQ(binpack({"list", (src() / "texture.atf").string()}).exitCode, 1); // not a packed file
    EXPECT_EQ(binpack({"--help"}).exitCode, 0);
}

} // namespace
