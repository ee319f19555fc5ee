/*
 * Checks that deactivating and activating the application work as a pair on the mixer's volume and
 * the runtime's frame rate. Both commands are mapped on the fixture's bus, and the tests switch
 * between them with `background` and `foreground`. The cases cover one round trip, a repeated
 * deactivation, and mutes that must survive the return.
 */
#include "controllers/commands/application/CmdActivate.hpp"

#include "controllers/commands/application/CmdDeactivate.hpp"
#include "fw/tools/audio/AudioEngine.hpp"

#include "ApplicationFixture.hpp"

#include <gtest/gtest.h>

namespace bramble::test {
namespace {

class CmdActivateTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        commands->mapEvent<CmdActivate, EventApplication>(EventApplication::CMD_ACTIVATE);
        commands->mapEvent<CmdDeactivate, EventApplication>(EventApplication::CMD_DEACTIVATE);
    }

    void background() { send(EventApplication::CMD_DEACTIVATE); }
    void foreground() { send(EventApplication::CMD_ACTIVATE); }
};

TEST_F(CmdActivateTest, TheBackgroundSilencesTheMixerAndSlowsTheLoopAndTheForegroundUndoesBoth)
{
    // A pan other than 0 is set so the later check shows that activation centres it rather than
    // bringing back 0.5.
    mixer->setGlobalPan(0.5);
    background();
    EXPECT_EQ(mixer->globalVolume(), 0);
    EXPECT_EQ(runtime.frameRate(), CmdDeactivate::BACKGROUND_FRAME_RATE);

    foreground();
    EXPECT_EQ(mixer->globalVolume(), 1);
    EXPECT_EQ(mixer->globalPan(), 0);
    EXPECT_EQ(runtime.frameRate(), ConfigApplication::FPS);
}

TEST_F(CmdActivateTest, ASecondDeactivationDoesNotLoseTheForegroundRate)
{
    background();
    // The loop already runs at the background rate here; a command that saved the current rate on
    // each call would then restore the slow one.
    background();
    foreground();
    EXPECT_EQ(runtime.frameRate(), ConfigApplication::FPS);
    EXPECT_EQ(mixer->globalVolume(), 1);
}

TEST_F(CmdActivateTest, ChannelMutesAndTheEngineMuteOutliveTheForeground)
{
    // A muted channel's playback stays silent, and so does the engine's global mute.
    auto music = AudioEngine::createChannel("music");
    readySound("musicMenu");
    music->addSound("musicMenu");
    music->setMute(true);
    AudioEngine::playSound("musicMenu", true);
    // A fatal check, because the pointer is dereferenced below.
    ASSERT_NE(lastPlayback(), nullptr);

    background();
    foreground();
    // The channel mute acts on the playback's own volume, so that stays 0 while the mixer returns
    // to 1.
    EXPECT_EQ(lastPlayback()->volume, 0);
    EXPECT_EQ(mixer->globalVolume(), 1);

    AudioEngine::setMute(true);
    background();
    foreground();
    // The engine mute holds the mixer itself at 0, and only lifting it brings back 1.
    EXPECT_EQ(mixer->globalVolume(), 0);
    AudioEngine::setMute(false);
    EXPECT_EQ(mixer->globalVolume(), 1);
}

} // namespace
} // namespace bramble::test
