/*
 * Sends mute requests over the event bus and checks their three effects: the audio channel
 * switches, the choice is written to LocalStorage, and an event echoes it. The fixture maps both
 * commands and turns each reply into a text line; a test calls ask() and then reads the channel,
 * the stored value and the replies. One test carries the stored choices through a simulated
 * restart, in which CmdLoadSounds builds the channels again from the configuration. The audio
 * engine and the store are reached statically, so that test has to reset them by hand between
 * rows.
 */
#include "controllers/commands/settings/CmdSettingsMute.hpp"

#include "controllers/commands/startUp/CmdLoadSounds.hpp"
#include "controllers/events/EventSettings.hpp"
#include "fw/tools/audio/AudioEngine.hpp"

#include "game/controllers/commands/startUp/LoadingFixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bramble::test {
namespace {

// Both channels as shipped; the libraries need not exist for the channels to be filled.
const char* kSounds =
    R"(<sound id="musicMenu" channel="music" preloaded="true" type="library">sounds_music.lib</sound>)"
    R"(<sound id="sndPress" channel="fx" preloaded="false" type="library">sounds_FX.lib</sound>)";

class CmdSettingsMuteTest : public LoadingFixture {
protected:
    void SetUp() override
    {
        LoadingFixture::SetUp();
        LocalStorage::getInstance().initialize(ConfigApplication::COOKIE_NAME);
        // The channels are made by hand because only the restart test runs CmdLoadSounds.
        AudioEngine::createChannel("fx");
        AudioEngine::createChannel("music");
    }
    void wire() override
    {
        LoadingFixture::wire();
        commands->mapEvent<CmdSettingsMuteSound, EventSettings>(EventSettings::CMD_MUTE_SOUND);
        commands->mapEvent<CmdSettingsMuteMusic, EventSettings>(EventSettings::CMD_MUTE_MUSIC);
        for (const char* reply : {EventSettings::SOUND_MUTED, EventSettings::MUSIC_MUTED})
            bus->addEventListener(reply, [this](platform::Event& event) {
                // A cast to a reference throws on an event of another class, so a reply of the
                // wrong kind cannot pass unnoticed.
                auto& settings = dynamic_cast<EventSettings&>(event);
                replies.push_back(settings.type() + ":" + (settings.dataValue().asBool(false) ? "on" : "off"));
            });
    }

    // The flag says whether the channel is to be heard: false mutes it, true lets it sound again.
    // The tests look at the outcome right after this call, so they rely on the command having run
    // before the dispatch returns.
    void ask(const char* type, bool on)
    {
        EventSettings request(type, nullptr, on);
        bus->dispatchEvent(request);
    }

    static platform::Value stored(const char* key) { return LocalStorage::getInstance().getData(key); }

    std::vector<std::string> replies;
};

// One row for each command. The channel name is also the key under which the choice is stored.
struct Switch {
    const char* request;
    const char* channel;
    const char* reply;
    const char* other;
};
const Switch kSwitches[] = {
    {EventSettings::CMD_MUTE_SOUND, "fx", EventSettings::SOUND_MUTED, "music"},
    {EventSettings::CMD_MUTE_MUSIC, "music", EventSettings::MUSIC_MUTED, "fx"},
};

TEST_F(CmdSettingsMuteTest, EachSwitchMutesItsChannelStoresTheChoiceAndEchoesIt)
{
    // Both rows run on the same channels. Each row ends with its channel on again, which is why
    // the check of the other channel still holds in the second row.
    for (const Switch& s : kSwitches) {
        SCOPED_TRACE(s.channel);
        replies.clear();
        ask(s.request, false);
        EXPECT_TRUE(AudioEngine::getChannel(s.channel)->mute());
        EXPECT_EQ(stored(s.channel).asString(), "0");
        EXPECT_FALSE(AudioEngine::getChannel(s.other)->mute()) << "the other channel is left alone";
        ask(s.request, true);
        EXPECT_FALSE(AudioEngine::getChannel(s.channel)->mute());
        EXPECT_EQ(stored(s.channel).asString(), "1");
        EXPECT_EQ(replies, (std::vector<std::string>{std::string(s.reply) + ":off", std::string(s.reply) + ":on"}));
    }
}

TEST_F(CmdSettingsMuteTest, TheNextStartReadsTheStoredChoicesBack)
{
    struct Row {
        bool fxOn, musicOn;
    };
    for (const Row row : {Row{false, true}, Row{true, false}, Row{false, false}}) {
        SCOPED_TRACE(std::to_string(row.fxOn) + "/" + std::to_string(row.musicOn));
        ask(EventSettings::CMD_MUTE_SOUND, row.fxOn);
        ask(EventSettings::CMD_MUTE_MUSIC, row.musicOn);

        // A new run: fresh channels, and the store opened again from the disk.
        AudioEngine::reset();
        AudioEngine::installMixer(mixer);
        // Dropping the open store and initializing it again leaves the saved data as the only
        // carrier of the choice.
        LocalStorage::resetForTest();
        LocalStorage::getInstance().initialize(ConfigApplication::COOKIE_NAME);
        XMLManager::FW_CONFIG = parse(std::string("<root><sounds>") + kSounds + "</sounds></root>");
        restart();
        run<CmdLoadSounds>(EventStartUp::CMD_LOAD_SOUNDS);
        ASSERT_NE(AudioEngine::getChannel("fx"), nullptr);
        // The stored choice is the opposite of mute: the row {false, true} must give a muted fx
        // channel and an audible music channel.
        EXPECT_EQ(AudioEngine::getChannel("fx")->mute(), !row.fxOn);
        EXPECT_EQ(AudioEngine::getChannel("music")->mute(), !row.musicOn);
    }
}

TEST_F(CmdSettingsMuteTest, AStoreThatFailedToOpenStillSwitchesTheChannel)
{
    // From here the store is not initialized, so the channel and the reply must not depend on a
    // successful write.
    LocalStorage::resetForTest();
    ask(EventSettings::CMD_MUTE_SOUND, false);
    EXPECT_TRUE(AudioEngine::getChannel("fx")->mute());
    EXPECT_EQ(replies, std::vector<std::string>{std::string(EventSettings::SOUND_MUTED) + ":off"});
}

TEST_F(CmdSettingsMuteTest, WithoutItsChannelTheChoiceIsStillStoredWithAWarning)
{
    // With the channel gone there is nothing to switch, yet the choice must be kept for a later
    // start and the reply still sent.
    AudioEngine::deleteChannel("music");
    ask(EventSettings::CMD_MUTE_MUSIC, false);
    EXPECT_EQ(stored("music").asString(), "0");
    EXPECT_EQ(warnings("Warning : CmdSettingsMute").size(), 1u);
    EXPECT_EQ(replies.size(), 1u);
}

} // namespace
} // namespace bramble::test
