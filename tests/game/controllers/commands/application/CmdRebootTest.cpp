/*
 * Sends the reboot command over the event bus and moves the clock by hand, to tell what it does at
 * once from what it does when a second has passed. The fixture maps the command together with a
 * small splash build, so the second after which the command acts and the second after which the
 * splash returns touch run against each other. Requests are kept as text lines in `heard`, in the
 * order sent, while the tutorial state and the sounds are read from their statics.
 */
#include "controllers/commands/application/CmdReboot.hpp"

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/ftu/VOFTU.hpp"

#include "ApplicationFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

// The splash's build command as it behaves: touch back one second after showing.
class SplashBuild : public CmdVantelBase {
public:
    void execute() override { activateTouchable(1); }
};

class CmdRebootTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        commands->mapEvent<CmdReboot, EventApplication>(EventApplication::CMD_REBOOT);
        commands->mapEvent<SplashBuild, EventUI>(EventUI::CMD_BUILD_SPLASH);
        hear({EventUI::CMD_BUILD_SPLASH, EventUI::REBOOT, EventUI::CMD_BUILD_INTRO});
    }

    // Counts whole matching lines, so an intro request on another layer or with another transition
    // would count as none.
    std::size_t introRequests() const
    {
        return static_cast<std::size_t>(
            std::count(heard.begin(), heard.end(), "UIEvent.CMD_BUILD_INTRO ViewIntro high RightToLeft"));
    }
};

TEST_F(CmdRebootTest, ShowsTheSplashAtOnceAndAsksForTheIntroASecondLaterWithoutTouchInBetween)
{
    send(EventApplication::CMD_REBOOT);
    EXPECT_EQ(heard, (std::vector<std::string>{"UIEvent.CMD_BUILD_SPLASH ViewSplash high RightToLeft",
                                               "UIEvent.REBOOT ViewSplash high RightToLeft"}));
    EXPECT_FALSE(touchable());

    runtime.advance(0.9);
    EXPECT_EQ(introRequests(), 0u);
    runtime.advance(0.2); // past the second the splash's build command had scheduled touch for
    EXPECT_EQ(introRequests(), 1u);
    EXPECT_FALSE(touchable()) << "touch comes back with the intro's build command, not before";
    // The clock stands at 1.1 seconds here; five more show that the request is not repeated.
    runtime.advance(5);
    EXPECT_EQ(introRequests(), 1u);
}

TEST_F(CmdRebootTest, StartsTheTutorialAfreshAndStopsTheTwoChannels)
{
    auto chapter = std::make_shared<VOFTU>();
    auto racer = std::make_shared<VOAnimal>();
    FTUStates::FTU = true;
    FTUStates::FTU_CONDITION = chapter;
    FTUStates::FTU_ANIMAL = racer;
    struct Playing {
        const char* id;
        const char* channel;
    };
    for (const Playing& sound :
         {Playing{"musicMenu", "music"}, Playing{"sndClick", "fx"}, Playing{"sndLoose", ""}}) {
        readySound(sound.id, 60'000);
        // The first character decides: a sound without a channel name is played but never added to
        // a channel, which is the case `sndLoose` covers.
        if (*sound.channel)
            AudioEngine::createChannel(sound.channel)->addSound(sound.id);
        AudioEngine::playSound(sound.id);
    }

    send(EventApplication::CMD_REBOOT);
    runtime.advance(0.5);
    EXPECT_TRUE(FTUStates::FTU) << "nothing changes before the second is over";
    EXPECT_TRUE(AudioEngine::isSoundPlaying("musicMenu"));

    // 0.5 and 0.6 make 1.1 seconds, just past the delay.
    runtime.advance(0.6);
    EXPECT_FALSE(FTUStates::FTU);
    EXPECT_EQ(FTUStates::FTU_CONDITION, nullptr);
    EXPECT_EQ(FTUStates::FTU_ANIMAL, racer) << "the scripted race's animal is not the reboot's";
    EXPECT_FALSE(AudioEngine::isSoundPlaying("musicMenu"));
    EXPECT_FALSE(AudioEngine::isSoundPlaying("sndClick"));
    EXPECT_TRUE(AudioEngine::isSoundPlaying("sndLoose")) << "a sound of no channel plays on";
}

TEST_F(CmdRebootTest, LeavesTheIntroToTheStartUpChainOnceWhenItStandsInForTheReboot)
{
    StartUpIntro::coverReboot();
    send(EventApplication::CMD_REBOOT);
    runtime.advance(1.1);
    EXPECT_EQ(introRequests(), 0u);
    EXPECT_FALSE(StartUpIntro::rebootCovered());

    // The first reboot has used up the cover, so this one asks for the intro itself. `heard` is
    // not cleared in between: the count of 1 belongs to the second reboot alone.
    send(EventApplication::CMD_REBOOT);
    runtime.advance(1.1);
    EXPECT_EQ(introRequests(), 1u);
}

} // namespace
} // namespace bramble::test
