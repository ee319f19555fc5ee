/*
 * Runs the game binary headless as a separate process and judges it from outside, by its exit
 * code, its output and its log. The event trace on stdout is split into lines and positions in it
 * are compared, so order is checked without any timing. One test damages files in a private copy
 * of the game; the others go through the shared bramble helper. Accepted command lines must end
 * with exit code 0, refused ones with 2 and the usage text.
 */
#include "e2e/BrambleRun.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using e2e::bramble;
using e2e::lines;
using e2e::Outcome;

// The start-up chain: steps 1 to 11 one after the other, then two branches side by side.
const std::vector<std::string> kChain = {
    "StartUpEvent.CMD_REGISTER_FONTS", "StartUpEvent.CMD_INIT_ANE",           "StartUpEvent.CMD_INIT",
    "StartUpEvent.CMD_LOAD_CONFIG",    "StartUpEvent.CMD_LOAD_TRADS",         "StartUpEvent.CMD_FILL_MODELS",
    "StartUpEvent.CMD_LOAD_SOUNDS",    "StartUpEvent.CMD_LOAD_TEXTURES_BASE", "StartUpEvent.CMD_INIT_PARSE",
    "StartUpEvent.CMD_VERIFY_CLOUD",   "StartUpEvent.CMD_LOAD_DATAS",
};
// The array order is the expected sending order: each entry is checked against the one before it,
// and the first against the last step of kChain.
const std::vector<std::string> kLoadingBranch = {
    "StartUpEvent.CMD_LOAD_TEXTURES_STARTUP", "StartUpEvent.CMD_LOAD_ANIMALS", "StartUpEvent.CMD_LOAD_ITEMS"};
const std::vector<std::string> kIntroBranch = {"StartUpEvent.CMD_PREPARE_INTRO", "UIEvent.CMD_BUILD_INTRO"};

// The trace may stop anywhere in the chain when the run's time is up, so a short trace passes, but
// a gap, a repeat or a swapped pair does not.
TEST(StartUpRun, TheTraceFollowsTheStartUpChainAsFarAsItReaches)
{
    testing_support::TempDir storage;
    const Outcome run =
        bramble({"--headless", "--seconds", "3", "--trace-events", "--storage", storage.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> trace = lines(run.out);

    // Position of each one-shot event in the trace. Looking up a missing type with [] would insert
    // it at index 0 and make sent() true for it, so check for presence first.
    std::map<std::string, std::size_t> at;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const std::string& type = trace[i];
        EXPECT_TRUE(type.find('.') != std::string::npos || type == "startupComplete")
            << "not a type: " << type;
        // Other events may come more than once, so they stay out of the map; UIEvent.SHOW is
        // therefore searched for in the trace itself.
        const bool oneShot = type.rfind("StartUpEvent.", 0) == 0 || type == "UIEvent.CMD_BUILD_INTRO";
        if (oneShot) {
            EXPECT_TRUE(at.emplace(type, i).second) << type << " sent twice";
        }
    }
    auto sent = [&](const std::string& type) { return at.count(type) != 0; };
    ASSERT_TRUE(sent(kChain.front())) << run.out;
    // The splash goes up from the first step, before the second begins.
    const auto show = std::find(trace.begin(), trace.end(), "UIEvent.SHOW");
    ASSERT_NE(show, trace.end());
    // If the second step was never sent, the bound is the trace's length and any position of the
    // splash passes.
    EXPECT_LT(static_cast<std::size_t>(show - trace.begin()),
              at.count(kChain[1]) ? at[kChain[1]] : trace.size());

    // Steps 1 to 11 in order; once one is missing, none after it was sent.
    std::size_t reached = 0;
    // Counts the unbroken run of steps from the front. With steps 1 to 4 sent and step 5 missing,
    // reached is 4 and kChain[4] is the first missing step.
    while (reached < kChain.size() && sent(kChain[reached]))
        ++reached;
    // The body runs only while reached is below the chain's size, so kChain[reached] in the
    // message is a valid index.
    for (std::size_t i = reached; i < kChain.size(); ++i)
        EXPECT_FALSE(sent(kChain[i])) << kChain[i] << " without " << kChain[reached];
    for (std::size_t i = 1; i < reached; ++i)
        EXPECT_LT(at[kChain[i - 1]], at[kChain[i]]) << kChain[i];

    // Each branch in its own order, both after step 11; the loading branch starts first.
    for (const auto* branch : {&kLoadingBranch, &kIntroBranch}) {
        for (std::size_t i = 0; i < branch->size(); ++i) {
            const std::string& type = (*branch)[i];
            // A step not sent is no failure by itself, since the run may end inside a branch; a
            // later step sent without it fails below.
            if (!sent(type))
                continue;
            EXPECT_EQ(reached, kChain.size()) << type << " before step 11";
            if (i > 0) {
                // The presence check comes first so that [] is not reached for a missing
                // predecessor.
                EXPECT_TRUE(sent((*branch)[i - 1]) && at[(*branch)[i - 1]] < at[type]) << type;
            } else {
                EXPECT_GT(at[type], at[kChain.back()]) << type;
            }
        }
    }
    if (sent(kIntroBranch.front())) {
        // Fatal, because the comparison below would otherwise insert the missing type at index 0
        // and could pass.
        ASSERT_TRUE(sent(kLoadingBranch.front()));
        EXPECT_LT(at[kLoadingBranch.front()], at[kIntroBranch.front()]);
    }
    std::cout << "the chain reached step " << reached << " of " << kChain.size() << " before the branches\n";
}

// Each of the three loading steps named in the table meets one damaged pack, each damaged in a
// different way: emptied, overwritten with 5000 bytes of x, or cut to half its length.
TEST(StartUpRun, DamagedTexturePacksAreSkippedWithAWarningAndTheLoadingStillEnds)
{
    namespace fs = std::filesystem;
    // The game finds its application folder beside its own folder: a copy of both.
    testing_support::TempDir copy;
    // copy_file does not create missing parent folders, so bin has to exist first.
    fs::create_directories(copy.path() / "bin");
    fs::copy_file(testing_support::binDir() / "bramble", copy.path() / "bin" / "bramble");
    fs::copy(testing_support::appDir(), copy.path() / "app", fs::copy_options::recursive);
    struct Damage {
        const char* pack;
        const char* step;
        // The value "half" is a marker, not content: it truncates the existing file instead of
        // replacing its bytes.
        std::string bytes; // what the file holds instead
    };
    const std::vector<Damage> damages = {
        {"views/hud", "CmdLoadTexturesBase", ""},
        {"animals/lamb_farmer", "CmdLoadAnimals", std::string(5000, 'x')},
        {"items/items_body", "CmdLoadItems", "half"},
    };
    for (const Damage& damage : damages) {
        // The pack is damaged in all three texture sets, so the result does not depend on which
        // set the run loads.
        for (const char* set : {"SD", "HD", "XHD"}) {
            const fs::path file =
                copy.path() / "app" / "textures" / set / (std::string(damage.pack) + ".bin");
            // Without this check a wrong path would go unnoticed, as opening the stream for
            // writing could create a new file there.
            ASSERT_TRUE(fs::exists(file)) << file;
            if (damage.bytes == "half")
                fs::resize_file(file, fs::file_size(file) / 2);
            else
                std::ofstream(file, std::ios::binary | std::ios::trunc) << damage.bytes;
        }
    }

    testing_support::TempDir storage;
    const Outcome run =
        e2e::run(copy.path() / "bin" / "bramble", {"--headless", "--seconds", "3", "--log", "info",
                                                   "--trace-events", "--storage", storage.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const Damage& damage : damages) {
        // The warning names the pack without its folder: "views/hud" is looked for as "hud".
        const std::string name = fs::path(damage.pack).filename().string();
        EXPECT_NE(run.err.find(std::string("[warning] [TexturePackLoader] ") + damage.step +
                               " :: skipped the texture pack \"" + name + "\""),
                  std::string::npos)
            << name << "\n"
            << run.err;
    }
    std::size_t skipped = 0;
    // Each matching line adds 1. Nine files are damaged but three warnings are expected, one per
    // pack, so an extra skipped pack fails too.
    for (const std::string& line : lines(run.err))
        skipped += line.find("skipped the texture pack") != std::string::npos;
    EXPECT_EQ(skipped, damages.size()) << run.err;
    EXPECT_NE(run.err.find("ProcessTime : PRELOADER ->"), std::string::npos) << "the loading ended";
    const std::vector<std::string> trace = lines(run.out);
    // The last step of the intro branch shows that start-up went on past the damaged packs.
    EXPECT_NE(std::find(trace.begin(), trace.end(), "UIEvent.CMD_BUILD_INTRO"), trace.end());
}

TEST(StartUpRun, TapsAndTheLanguageAreTakenAndBadOnesRefused)
{
    testing_support::TempDir storage;
    const Outcome good = bramble({"--headless", "--frames", "20", "--lang", "fr", "--tap", "480,320@0.2",
                                  "--tap", "10.5,20@0", "--storage", storage.path().string()});
    EXPECT_EQ(good.exitCode, 0) << good.err;

    // Each row is one refused command line: a missing value, a malformed or negative tap, a
    // language not written like "fr", a zero or non-numeric duration, an unknown log level.
    // --frames and --seconds are refused when given together.
    const std::vector<std::vector<std::string>> bad = {
        {"--tap"},          {"--tap", "1,2"},
        {"--tap", "a,b@1"}, {"--tap", "1,2@"},
        {"--tap", "1@2,3"}, {"--tap", "-1,2@1"},
        {"--lang"},         {"--lang", "FR"},
        {"--lang", "f"},    {"--lang", "fr_FR"},
        {"--seconds", "0"}, {"--seconds", "abc"},
        {"--seconds"},      {"--frames", "3", "--seconds", "1"},
        {"--log", "loud"},  {"--log"},
    };
    for (const auto& row : bad) {
        const Outcome run = bramble(row);
        // Brackets keep the argument boundaries visible in a failure message, as in [--tap][1,2].
        std::string shown;
        for (const auto& a : row)
            shown += "[" + a + "]";
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_NE(run.err.find("usage: bramble"), std::string::npos) << shown << ": " << run.err;
    }
}

// The second run is the control: with --log info the [Main] tag does appear, so its absence from
// the first run means something.
TEST(StartUpRun, TheShippedConfigurationLogsNothingOfTheGame)
{
    testing_support::TempDir storage;
    const Outcome quiet = bramble({"--headless", "--frames", "10", "--storage", storage.path().string()});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("[Main]"), std::string::npos) << quiet.err;
    EXPECT_EQ(quiet.out, "");

    testing_support::TempDir again;
    const Outcome told =
        bramble({"--headless", "--frames", "10", "--log", "info", "--storage", again.path().string()});
    EXPECT_EQ(told.exitCode, 0) << told.err;
    EXPECT_NE(told.err.find("[info] [Main] _initVantel"), std::string::npos) << told.err;
}

} // namespace
