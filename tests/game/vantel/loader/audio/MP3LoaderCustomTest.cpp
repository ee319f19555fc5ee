/*
 * Checks a loader that both loads a sound and plays it, mostly on a generated sound of one second
 * and a silent mixer. Loading fires init and complete, and playback follows unless autoPlay is
 * false; pausing, seeking and repeating then stop or start playbacks on the mixer. Two records
 * show what happened: the journal holds events in order, and the mixer's history holds the start,
 * volume and end of each playback. The loader counts in seconds, the history's start positions in
 * milliseconds.
 */
#include "vantel/loader/audio/MP3LoaderCustom.hpp"

#include "platform/loading/LoaderEvent.hpp"
#include "platform/loading/LoaderTypes.hpp"

#include "game/vantel/VantelFixture.hpp"
#include "platform/audio/TestSounds.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble {
namespace {

using platform::loading::LoaderEvent;
using platform::loading::LoaderStatus;
using platform::loading::LoaderVars;

class MP3LoaderCustomTest : public vantel_test::VantelFixture {
protected:
    void SetUp() override
    {
        // Has to come first, since it sets up the folder and the mixer that the loaders here use.
        VantelFixture::SetUp();
        // At a length of 1000 ms a position in seconds equals the progress: 0.5 s is also half of
        // the sound.
        writeFile("sounds/tune.mp3", audio_test::monoWavMs(1000));
    }

    // The listeners go on before load(), so no event is missed. PLAY_PROGRESS is left out because
    // it comes each frame and would bury the order of the other events.
    std::shared_ptr<MP3LoaderCustom> make(LoaderVars vars = {})
    {
        auto loader = std::make_shared<MP3LoaderCustom>("sounds/tune.mp3", vars);
        for (const char* type :
             {MP3LoaderCustom::SOUND_COMPLETE, MP3LoaderCustom::SOUND_PAUSE, MP3LoaderCustom::SOUND_PLAY,
              LoaderEvent::INIT, LoaderEvent::COMPLETE, LoaderEvent::ERROR})
            loader->addEventListener(type, [this, type](platform::Event&) { journal.push_back(type); });
        return loader;
    }
    static LoaderVars settings(std::initializer_list<platform::Value::Field> fields)
    {
        return LoaderVars(platform::Value::object(fields));
    }
    // The history counts starts, so a resume, a seek during play or a repeat raises the number as
    // well.
    std::size_t playbacks() const { return mixer->history().size(); }

    std::vector<std::string> journal;
};

TEST_F(MP3LoaderCustomTest, PlaysOnceLoadedUnlessToldNotTo)
{
    auto loader = make();
    loader->load();
    // False before there is a sound to play: until then it tells what the loader will do once
    // loaded.
    EXPECT_FALSE(loader->soundPaused());
    EXPECT_EQ(loader->duration(), 0) << "unknown until the sound is there";
    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"init", "complete", "soundPlay"}));
    EXPECT_DOUBLE_EQ(loader->duration(), 1);
    ASSERT_TRUE(loader->channel());
    EXPECT_EQ(playbacks(), 1u);

    auto quiet = make(settings({{"autoPlay", false}}));
    // Both loaders write to the one journal, so the first one's entries are cleared before the
    // second loads.
    journal.clear();
    quiet->load();
    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"init", "complete"}));
    EXPECT_TRUE(quiet->soundPaused());
    EXPECT_FALSE(quiet->channel());
}

TEST_F(MP3LoaderCustomTest, PausesAndResumesWhereItWas)
{
    auto loader = make(settings({{"autoPlay", false}}));
    loader->load();
    runtime.step();
    loader->playSound();
    runtime.advance(0.5);
    loader->pauseSound();
    // The tolerance allows for a position that falls on a frame near 0.5 and not exactly on it.
    EXPECT_NEAR(loader->soundTime(), 0.5, 0.04);
    EXPECT_NEAR(loader->playProgress(), 0.5, 0.04);
    runtime.advance(2);
    EXPECT_NEAR(loader->soundTime(), 0.5, 0.04) << "time stands still while paused";

    // The sound is paused already, so this must not add a second soundPause to the journal.
    loader->setSoundPaused(true);
    loader->playSound();
    ASSERT_FALSE(mixer->history().empty());
    // A resume is a new playback from the kept position: 0.5 s becomes a start at 500 ms, within
    // the same tolerance of 40 ms.
    EXPECT_NEAR(mixer->history().back().startMs, 500, 40);
    EXPECT_EQ(journal, (std::vector<std::string>{"init", "complete", "soundPlay", "soundPause", "soundPlay"}))
        << "setting the state it has does nothing";
}

TEST_F(MP3LoaderCustomTest, RepeatsTheGivenNumberOfTimes)
{
    // The number counts extra rounds: 2 makes three playbacks of one second, which end well within
    // the five seconds below.
    auto loader = make(settings({{"repeat", 2}}));
    loader->load();
    runtime.advance(5);
    EXPECT_EQ(playbacks(), 3u);
    // The repeats fire no soundPlay of their own, and the end reports soundPause before
    // soundComplete.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"init", "complete", "soundPlay", "soundPause", "soundComplete"}));
    EXPECT_TRUE(loader->soundPaused());
    // After the last round the position stays at the end and does not go back to 0.
    EXPECT_DOUBLE_EQ(loader->playProgress(), 1);
    EXPECT_DOUBLE_EQ(loader->soundTime(), 1);
}

TEST_F(MP3LoaderCustomTest, RepeatsForEverWithMinusOne)
{
    auto loader = make(settings({{"repeat", -1}}));
    loader->load();
    runtime.advance(10);
    // Ten seconds hold about ten rounds of a one-second sound; asking for nine leaves room for
    // frames lost at the restarts.
    EXPECT_GE(playbacks(), 9u);
    for (const std::string& event : journal)
        EXPECT_NE(event, "soundComplete");
    EXPECT_FALSE(loader->soundPaused());
}

TEST_F(MP3LoaderCustomTest, SeeksWithinTheSound)
{
    auto loader = make(settings({{"autoPlay", false}}));
    loader->load();
    runtime.step();

    loader->gotoSoundTime(0.25);
    EXPECT_TRUE(loader->soundPaused()) << "a paused sound stays paused";
    EXPECT_DOUBLE_EQ(loader->soundTime(), 0.25);
    EXPECT_EQ(playbacks(), 0u);
    loader->gotoSoundTime(7);
    EXPECT_DOUBLE_EQ(loader->soundTime(), 1) << "beyond the end is the end";

    // With true the seek also starts a paused sound, so 0.25 s becomes a playback from 250 ms.
    loader->gotoSoundTime(0.25, true);
    EXPECT_FALSE(loader->soundPaused());
    ASSERT_EQ(playbacks(), 1u);
    EXPECT_DOUBLE_EQ(mixer->history().back().startMs, 250);

    // During play a seek replaces the running playback: progress 0.5 of one second is a new start
    // at 500 ms.
    loader->setPlayProgress(0.5);
    ASSERT_EQ(playbacks(), 2u);
    EXPECT_DOUBLE_EQ(mixer->history().back().startMs, 500);
    EXPECT_EQ(mixer->history().front().end, platform::audio::PlaybackRecord::End::Stopped)
        << "a seek stops the playback it replaces";
    // The seeks during play fire no events; the one soundPlay belongs to the start at 0.25 s.
    EXPECT_EQ(journal, (std::vector<std::string>{"init", "complete", "soundPlay"}));

    loader->setVolume(0.25);
    // The new volume shows in the record of the playback that is already running.
    EXPECT_DOUBLE_EQ(mixer->history().back().volume, 0.25);
}

TEST_F(MP3LoaderCustomTest, ReportsPlayProgressEachFrameToListeners)
{
    auto loader = make();
    int reports = 0;
    loader->addEventListener(MP3LoaderCustom::PLAY_PROGRESS, [&](platform::Event&) { ++reports; });
    loader->load();
    runtime.advance(0.5);
    EXPECT_GE(reports, 10);
    loader->pauseSound();
    // Read after the pause, so another half second of frames must leave the number unchanged.
    const int paused = reports;
    runtime.advance(0.5);
    EXPECT_EQ(reports, paused);
}

TEST_F(MP3LoaderCustomTest, InitComesPastTheThreshold)
{
    writeFile("sounds/long.mp3", audio_test::monoWavMs(3000));
    auto loader = std::make_shared<MP3LoaderCustom>("sounds/long.mp3", settings({{"initThreshold", 1000}}));
    EXPECT_EQ(loader->initThreshold, 1000u);
    std::vector<std::string> order;
    loader->addEventListener(LoaderEvent::INIT, [&](platform::Event&) { order.push_back("init"); });
    loader->addEventListener(LoaderEvent::COMPLETE, [&](platform::Event&) { order.push_back("complete"); });
    loader->load();
    runtime.advance(0.2);
    // Passing the threshold must not lead to a second init when the load ends, and init still has
    // to come ahead of complete.
    EXPECT_EQ(order, (std::vector<std::string>{"init", "complete"})) << "once";
}

TEST_F(MP3LoaderCustomTest, ASoundThatCannotBeReadFails)
{
    writeFile("sounds/bad.mp3", "not a sound");
    // The first file exists but holds no sound, the second does not exist; both have to end in
    // Failed with a single error and no playback.
    for (const std::string url : {"sounds/bad.mp3", "sounds/missing.mp3"}) {
        auto loader = std::make_shared<MP3LoaderCustom>(url);
        std::vector<std::string> errors;
        loader->addEventListener(LoaderEvent::ERROR, [&](platform::Event& event) {
            // Relies on ERROR being dispatched as a LoaderEvent; static_cast would not notice
            // another type.
            errors.push_back(static_cast<LoaderEvent&>(event).text());
        });
        loader->load();
        runtime.advance(0.2);
        EXPECT_EQ(loader->status(), LoaderStatus::Failed) << url;
        ASSERT_EQ(errors.size(), 1u) << url;
        EXPECT_FALSE(loader->channel()) << url;
        EXPECT_EQ(playbacks(), 0u);
    }
}

TEST_F(MP3LoaderCustomTest, UnloadingStopsAndForgetsTheSound)
{
    auto loader = make();
    loader->load();
    runtime.advance(0.3);
    // Comes 0.3 s into the sound, so it has to stop the playback on the mixer as well as clear the
    // loader's own state.
    loader->unload();
    EXPECT_TRUE(loader->soundPaused());
    EXPECT_FALSE(loader->channel());
    // With the sound gone the duration is unknown again and reads 0, as it did before the load.
    EXPECT_EQ(loader->duration(), 0);
    EXPECT_EQ(loader->soundTime(), 0);
    EXPECT_EQ(mixer->history().back().end, platform::audio::PlaybackRecord::End::Stopped);
}

TEST_F(MP3LoaderCustomTest, ServesTheMp3Extension)
{
    // Registers the class for the extension, so it has to come before the two lookups below.
    MP3LoaderCustom::activate();
    EXPECT_EQ(platform::loading::LoaderTypes::typeName("mp3"), "MP3LoaderCustom");
    // The query is not part of the extension: "a/b.mp3?v=1" still counts as mp3.
    EXPECT_NE(
        std::dynamic_pointer_cast<MP3LoaderCustom>(platform::loading::LoaderTypes::create("a/b.mp3?v=1")),
        nullptr);
}

} // namespace
} // namespace bramble
