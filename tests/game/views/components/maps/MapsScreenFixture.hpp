/*
 * Prepares the shell screens with the map view, its mediator and its build command wired in, so
 * that a test can open the real map and watch what it does. SetUp fills the models from short XML
 * texts, maps them in the injector and points the key-value store at a scratch folder. A test then
 * changes the models or the stored choice and calls openMap(), which sends the build request and
 * returns the live view. Launch requests collect in launched, and analytics ids in the sink.
 * TearDown puts back the process-wide logger, tracker, store and folder before the base fixture
 * goes down.
 */
#pragma once

#include "controllers/commands/build/CmdBuildViewMaps.hpp"
#include "controllers/events/EventRace.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelPlayers.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelWorlds.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "views/components/ViewMaps.hpp"
#include "views/mediators/MediatorMaps.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/views/components/ShellScreensFixture.hpp"
#include "game/views/components/maps/MapsFixture.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"
#include "support/models/RaceData.hpp"

#include "support/RecordingTracker.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace maps_test {

// Bronze 0 and 1, silver 2, gold 3; one free race of each difficulty.
inline constexpr const char* kMapRacesXML = R"(<root><races>
  <race id="0" world="0" trackId="0" type="ranked" difficultyType="bronze" opponentId="0" rewardSoftWinner="100" ticketCost="1"/>
  <race id="1" world="0" trackId="1" type="ranked" difficultyType="bronze" opponentId="1" rewardSoftWinner="120" ticketCost="1"/>
  <race id="2" world="0" trackId="2" type="ranked" difficultyType="silver" opponentId="1" rewardSoftWinner="300" ticketCost="1"/>
  <race id="3" world="0" trackId="3" type="ranked" difficultyType="gold" opponentId="1" rewardSoftWinner="600" ticketCost="2"/>
  <race id="10" world="0" trackId="10" type="free" difficultyType="easy" opponentId="0" rewardSoftWinner="60" ticketCost="1"/>
  <race id="11" world="0" trackId="11" type="free" difficultyType="medium" opponentId="0" rewardSoftWinner="150" ticketCost="1"/>
  <race id="12" world="0" trackId="12" type="free" difficultyType="hard" opponentId="1" rewardSoftWinner="300" rewardHardWinner="1" ticketCost="1"/>
</races></root>)";

// Keeps the ids it is given.
class RecordingSink : public bramble::IInsightsTracker {
public:
    // Both parameters are ignored, so a test cannot tell from the sink how the tracker was
    // initialised.
    void initialize(int, const std::string&) override {}
    // Keeps the ids in the order they arrive, repeats included; the value and the number that come
    // with them are dropped.
    void trackEvent(int eid, platform::Value, std::int64_t) override { ids.push_back(eid); }
    std::vector<int> ids;
};

// A text that does not parse marks the test as failed but does not stop it: the caller gets an
// empty document and goes on.
inline platform::xml::XmlDocument parseXML(const std::string& text)
{
    auto parsed = platform::xml::XmlDocument::parse(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    return parsed.ok() ? parsed.value() : platform::xml::XmlDocument{};
}

// The shell screens with the map wired as the game wires it, over models filled from small data
// files, a key-value store in a scratch folder, and every launch request and analytics id kept.
class MapsScreenFixture : public shell_test::ShellScreensFixture {
protected:
    // Registers the widget, map and connect button pictures as one atlas, after the base hook, for
    // the reason given in MapsFixture.
    void beforeStack() override
    {
        ShellScreensFixture::beforeStack();
        std::vector<widget_test::Picture> pictures = widget_test::widgetPictures();
        pictures.insert(pictures.end(), mapPictures().begin(), mapPictures().end());
        pictures.push_back({"buttonConnect", 440, 140});
        widget_test::registerAtlas(pictures);
    }
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        // Saved before the folder is changed, because TearDown needs the old path to put it back.
        _oldStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setStorageDir(_dir.path());
        // The folder is redirected first and the store reset and initialised after it, so that the
        // singleton does not carry over the state of an earlier test.
        bramble::LocalStorage::resetForTest();
        bramble::LocalStorage::getInstance().initialize("mapsTest");
        bramble::TrackerManager::reset();
        // The reset comes before the sink goes in; the other way round it could take the new sink
        // out again.
        testing_support::RecordingTracker::install(sink);
        bramble::Log::addLogger(log);

        context->mediatorMap().mapView<bramble::ViewMaps, bramble::MediatorMaps, bramble::IView>();
        bramble::ViewClass::define(bramble::ViewMaps::viewClass());
        context->commandMap().mapEvent<bramble::CmdBuildViewMaps, bramble::EventUI>(
            bramble::EventUI::CMD_BUILD_MAPS);

        // The models are filled in the order they depend on one another: the races get the players
        // before they read their opponentId, and the worlds get the races before they are created.
        players->createByXML(parseXML(bramble::test::kPlayersXML));
        races->setModelPlayers(players);
        races->createByXML(parseXML(kMapRacesXML));
        worlds->setModelRaces(races);
        worlds->createByXML(parseXML("<root><worlds><world id=\"0\"/></worlds></root>"));
        // The view is built only in openMap(), so these mappings are in place by the time the
        // mediator and the command can ask for a model.
        auto& injector = context->injector();
        injector.mapValue<bramble::ModelPlayers>(players);
        injector.mapValue<bramble::ModelRaces>(races);
        injector.mapValue<bramble::ModelWorlds>(worlds);
        injector.mapValue<bramble::ModelAnimals>(animals);
        injector.mapValue<bramble::ModelAnimalsItems>(items);
        animals->setEventDispatcher(context->eventDispatcher());
        items->setEventDispatcher(context->eventDispatcher());

        // The cast is unchecked: it relies on CMD_LAUNCH being raised with an EventRace and with
        // no other event type.
        context->eventDispatcher()->addEventListener(
            bramble::EventRace::CMD_LAUNCH,
            [this](platform::Event& e) { launched.push_back(static_cast<bramble::EventRace&>(e).race()); });
    }
    void TearDown() override
    {
        bramble::Log::reset();
        bramble::TrackerManager::reset();
        bramble::LocalStorage::resetForTest();
        // Done while _dir still exists: members are destroyed after TearDown, so the storage path
        // no longer points at the scratch folder when that goes.
        platform::storage::Folders::setStorageDir(_oldStorage);
        ShellScreensFixture::TearDown();
    }

    // Requests the map as the footer does and lets the build and the first choice run.
    std::shared_ptr<bramble::ViewMaps> openMap()
    {
        request(bramble::EventUI::CMD_BUILD_MAPS, "ViewMaps");
        runtime.step();
        runtime.step();
        return live<bramble::ViewMaps>();
    }
    std::string stored() const
    {
        // Reads the store directly and not through the view, so a test sees what was really saved.
        // A value that is not a string gives a marker text, which makes a comparison fail with a
        // readable message.
        const platform::Value value =
            bramble::LocalStorage::getInstance().getData(bramble::ViewMaps::STORAGE_KEY);
        return value.isString() ? value.asString() : "<not a text>";
    }
    void store(const std::string& choice)
    {
        // Writes under the key that stored() reads; call it before openMap() to play the part of a
        // choice kept from an earlier visit.
        bramble::LocalStorage::getInstance().addData(bramble::ViewMaps::STORAGE_KEY, platform::Value(choice));
    }
    // The race is used without a null check, so the id must be one from kMapRacesXML: 0 to 3, or
    // 10 to 12.
    void win(int raceId) { races->getRaceById(raceId)->setWin(1); }

    // GoogleTest makes a new fixture object for each test, so these models start empty every time.
    std::shared_ptr<bramble::ModelPlayers> players = std::make_shared<bramble::ModelPlayers>();
    std::shared_ptr<bramble::ModelRaces> races = std::make_shared<bramble::ModelRaces>();
    std::shared_ptr<bramble::ModelWorlds> worlds = std::make_shared<bramble::ModelWorlds>();
    std::shared_ptr<bramble::ModelAnimals> animals = std::make_shared<bramble::ModelAnimals>();
    std::shared_ptr<bramble::ModelAnimalsItems> items = std::make_shared<bramble::ModelAnimalsItems>();
    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    std::shared_ptr<testing_support::RecordingLogger> log =
        std::make_shared<testing_support::RecordingLogger>();
    std::vector<std::shared_ptr<bramble::VORace>> launched;

private:
    testing_support::TempDir _dir;
    std::filesystem::path _oldStorage;
};

} // namespace maps_test
