/*
 * Checks that the playback mode, which is static state shared by the process, changes for a known
 * text and otherwise stays put.
 */
#include "platform/audio/AudioSession.hpp"

#include <gtest/gtest.h>

namespace {

using platform::audio::AudioSession;

TEST(AudioSessionTest, TakesTheKnownModesAndKeepsTheLastOneForAnUnknownText)
{
    AudioSession::reset();
    EXPECT_EQ(AudioSession::playbackMode(), "media");
    struct Row {
        const char* mode;
        bool taken;
        const char* after;
    };
    // The rows build on each other: "Ambient" is refused for its capital, so "voice" from the row
    // before remains.
    const Row rows[] = {
        {"ambient", true, "ambient"}, {"voice", true, "voice"}, {"Ambient", false, "voice"},
        {"", false, "voice"},         {"media", true, "media"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(AudioSession::setPlaybackMode(row.mode), row.taken) << row.mode;
        EXPECT_EQ(AudioSession::playbackMode(), row.after) << row.mode;
    }
    AudioSession::reset();
}

} // namespace
