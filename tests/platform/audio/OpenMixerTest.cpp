/*
 * Checks which mixer gets opened: a given option wins over the environment variable, which wins
 * over the caller's fallback. An unknown word or a device that will not open ends in the silent
 * mixer with a warning, so the caller still gets a mixer. The environment and the log sink belong
 * to the whole process, so they are set and cleared around the calls.
 */
#include "platform/audio/OpenMixer.hpp"

#include "platform/core/Logger.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using platform::audio::MixerKind;
using platform::audio::openMixer;

TEST(OpenMixer, PicksTheMixerByOptionThenEnvironment)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    struct Row {
        const char* option;
        const char* env; // null: unset
        MixerKind fallback;
        const char* kind;
        const char* warning; // empty: none
    };
    // An unknown word leads to silence, not to the fallback: "loud" gives "silent" though the
    // fallback is Sdl. Case matters as well, so "SDL" is unknown.
    const Row rows[] = {
        {"silent", nullptr, MixerKind::Sdl, "silent", ""},   {"sdl", "silent", MixerKind::Silent, "sdl", ""},
        {"", "silent", MixerKind::Sdl, "silent", ""},        {"", "sdl", MixerKind::Silent, "sdl", ""},
        {"", nullptr, MixerKind::Silent, "silent", ""},      {"", nullptr, MixerKind::Sdl, "sdl", ""},
        {"loud", nullptr, MixerKind::Sdl, "silent", "loud"}, {"", "SDL", MixerKind::Sdl, "silent", "SDL"},
    };
    for (const auto& r : rows) {
        if (r.env)
            ::setenv("BRAMBLE_AUDIO", r.env, 1);
        else
            ::unsetenv("BRAMBLE_AUDIO");
        auto opened = openMixer(r.option, r.fallback);
        ASSERT_TRUE(opened.mixer);
        EXPECT_STREQ(opened.mixer->kind(), r.kind) << r.option << "/" << (r.env ? r.env : "-");
        if (*r.warning)
            EXPECT_NE(opened.warning.find(r.warning), std::string::npos) << opened.warning;
        else
            EXPECT_EQ(opened.warning, "");
    }
    ::unsetenv("BRAMBLE_AUDIO");
}

TEST(OpenMixer, FallsBackToSilenceWhenNoDeviceOpens)
{
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> warnings;
    platform::setLogSink([&](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Warning)
            warnings.emplace_back(text);
    });
    auto opened = openMixer("sdl");
    // The sink holds a reference to the local list, so it must be taken out before the test
    // returns.
    platform::setLogSink(nullptr);
    ASSERT_TRUE(opened.mixer);
    EXPECT_STREQ(opened.mixer->kind(), "silent");
    EXPECT_NE(opened.warning.find("SDL audio"), std::string::npos) << opened.warning;
    // The same text is both returned and logged, and logged once.
    EXPECT_EQ(warnings, std::vector<std::string>{opened.warning});
}
