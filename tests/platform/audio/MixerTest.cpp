/*
 * Checks the mixer's pan arithmetic, and that loading a sound file gives either a named sound or
 * an error that names the file.
 */
#include "platform/audio/Mixer.hpp"

#include "platform/audio/SilentMixer.hpp"
#include "platform/storage/Files.hpp"

#include "TestSounds.hpp"

#include <gtest/gtest.h>

using platform::audio::Mixer;

TEST(Mixer, PanGainsOnlyEverLowerASide)
{
    struct Row {
        double pan, globalPan, left, right;
    };
    // The two pans act one after the other and do not add up: 0.5 with -0.5 halves both sides, and
    // 1 with -1 silences both. A pan of 3 counts as 1, and NaN as the centre.
    const Row rows[] = {
        {0, 0, 1, 1},          {-1, 0, 1, 0}, {1, 0, 0, 1}, {0.5, 0, 0.5, 1},        {-0.25, 0, 1, 0.75},
        {0.5, -0.5, 0.5, 0.5}, {1, -1, 0, 0}, {3, 0, 0, 1}, {std::nan(""), 0, 1, 1},
    };
    for (const auto& r : rows) {
        auto g = Mixer::panGains(r.pan, r.globalPan);
        EXPECT_DOUBLE_EQ(g.left, r.left) << r.pan << " " << r.globalPan;
        EXPECT_DOUBLE_EQ(g.right, r.right) << r.pan << " " << r.globalPan;
    }
}

TEST(Mixer, LoadsSoundFiles)
{
    testing_support::TempDir dir;
    platform::audio::SilentMixer mixer;
    auto file = dir.path() / "sndPress.wav";
    ASSERT_TRUE(platform::storage::Files::writeFileAtomic(file, audio_test::monoWavMs(40)));
    auto sound = mixer.loadSoundFile(file);
    ASSERT_TRUE(sound) << sound.error();
    EXPECT_EQ(sound.value()->name(), "sndPress.wav");
    EXPECT_DOUBLE_EQ(sound.value()->lengthMs(), 40);

    EXPECT_FALSE(mixer.loadSoundFile(dir.path() / "missing.wav"));
    auto junk = dir.path() / "junk.ogg";
    // Starts like an Ogg file but holds no sound, so the load fails on the content, not on a
    // missing file.
    ASSERT_TRUE(platform::storage::Files::writeFileAtomic(junk, std::string_view("OggS junk")));
    auto bad = mixer.loadSoundFile(junk);
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().find("junk.ogg"), std::string::npos) << bad.error();
}
