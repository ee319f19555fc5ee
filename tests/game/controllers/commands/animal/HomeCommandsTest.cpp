/*
 * Checks the home screen's commands by sending requests over the bus and reading what the
 * listeners wrote to heard, together with the model's current animal and the stage's touchable
 * flag. Next and previous move the current animal in the model and announce it, while the home
 * build shows that animal and then completes deliveries whose time has run out. Both lock touch
 * for a while, so the tests move time with advance() and look on either side of the moment it is
 * given back.
 */
#include "controllers/commands/animal/CmdNextAnimal.hpp"
#include "controllers/commands/animal/CmdPrevAnimal.hpp"
#include "controllers/commands/build/CmdBuildViewHome.hpp"
#include "controllers/commands/build/datas/DataBuilderHome.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/mvc/CommandMap.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "support/GameState.hpp"
#include "support/TestPaths.hpp"
#include "support/models/PlayerModelsFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

// The game's models filled from its data files on one bus, the home screen's commands mapped on
// it, and the requests and notices they lead to heard as "type detail".
class HomeCommandsTest : public PlayerModelsFixture {
protected:
    void SetUp() override
    {
        PlayerModelsFixture::SetUp();
        testing_support::RecordingTracker::install(tracker);
        testing_support::GameState::loadDataFiles(testing_support::assetsDir());
        state = std::make_unique<testing_support::GameState>(_storage);
        commands = std::make_unique<platform::mvc::CommandMap>(state->bus, state->injector);
        commands->mapEvent<CmdBuildViewHome, EventUI>(EventUI::CMD_BUILD_HOME);
        commands->mapEvent<CmdNextAnimal, EventAnimal>(EventAnimal::CMD_NEXT);
        commands->mapEvent<CmdPrevAnimal, EventAnimal>(EventAnimal::CMD_PREV);
        // One listener serves the three view requests, so their lines land in heard in the order
        // they were sent.
        for (const char* type :
             {EventUI::SHOW, EventUI::CMD_BUILD_END_DELIVERY_ANIMAL, EventUI::CMD_BUILD_END_DELIVERY_ITEM})
            state->bus->addEventListener(type, [this](platform::Event& event) {
                auto& ui = static_cast<EventUI&>(event);
                heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() + " " +
                                ui.transition());
                // The cast gives null for a request that carries other data or none, so homeData
                // keeps the last home screen's data even when delivery pop-ups follow it.
                if (auto home = std::dynamic_pointer_cast<DataBuilderHome>(ui.dataBuilder()))
                    homeData = home;
            });
        state->bus->addEventListener(EventAnimal::SELECTED, [this](platform::Event& event) {
            auto& switched = static_cast<EventAnimal&>(event);
            heard.push_back(switched.type() + " " + std::to_string(switched.animal()->id()));
            switchedRecord = switched.animal();
        });
        animals = state->get<ModelAnimals>();
        items = state->get<ModelAnimalsItems>();
        // The tests reach the animals at places 0, 1 and 2.
        ASSERT_GE(animals->animals().size(), 3u);
        // The home screen's atlas is there already, as after the start-up.
        auto texture = platform::display::Texture::fromColor(4, 4, 0xFFFFFFFF);
        // A single region on a 4 by 4 texture is enough for an atlas to be registered under the
        // home screen's name.
        auto atlas = platform::display::TextureAtlas::fromXmlText(
            texture.value(), "<TextureAtlas><SubTexture name=\"buttonLeft\" x=\"0\" y=\"0\" width=\"4\" "
                             "height=\"4\"/></TextureAtlas>");
        ASSERT_TRUE(atlas.ok());
        GetVantelAssets::addTextureAtlas("homeScreen", atlas.value());
    }
    void TearDown() override
    {
        // The atlas was registered through a static call and would otherwise stay for the next
        // test. The command map goes before the state whose bus and injector it was given.
        GetVantelAssets::removeTextureAtlas("homeScreen");
        commands.reset();
        state.reset();
        TrackerManager::reset();
        PlayerModelsFixture::TearDown();
    }

    void send(const char* type, std::shared_ptr<VOAnimal> carried = nullptr)
    {
        EventAnimal request(type, nullptr, std::move(carried));
        state->bus->dispatchEvent(request);
    }
    int currentId() const { return animals->animal()->id(); }
    int idAt(std::size_t index) const { return animals->animals()[index]->id(); }
    bool touchable() const { return _stage->touchable(); }

    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::unique_ptr<testing_support::GameState> state;
    std::unique_ptr<platform::mvc::CommandMap> commands;
    std::shared_ptr<ModelAnimals> animals;
    std::shared_ptr<ModelAnimalsItems> items;
    std::vector<std::string> heard;
    std::shared_ptr<DataBuilderHome> homeData;
    std::shared_ptr<VOAnimal> switchedRecord;
};

// Starts at place 0 and steps back, forward and forward again, so it crosses the end of the list
// in both directions: 0, last, 0, 1.
TEST_F(HomeCommandsTest, NextAndPreviousWalkTheCatalogueRoundFromTheModelsCurrentAnimal)
{
    const std::size_t count = animals->animals().size();
    ASSERT_EQ(currentId(), idAt(0));
    // The animal the request carries is not the starting point.
    send(EventAnimal::CMD_PREV, animals->animals()[1]->cloneAnimal());
    // The request carried the animal at place 1, from which a step back would end at 0. Ending at
    // the last place shows that the step was counted from the model's current animal.
    EXPECT_EQ(currentId(), idAt(count - 1));
    send(EventAnimal::CMD_NEXT);
    EXPECT_EQ(currentId(), idAt(0));
    send(EventAnimal::CMD_NEXT);
    EXPECT_EQ(currentId(), idAt(1));
    EXPECT_EQ(heard, (std::vector<std::string>{"EventAnimal.SWITCHED " + std::to_string(idAt(count - 1)),
                                               "EventAnimal.SWITCHED " + std::to_string(idAt(0)),
                                               "EventAnimal.SWITCHED " + std::to_string(idAt(1))}));
    // A copy goes out; the animal is not bought, so it is not equipped.
    EXPECT_NE(switchedRecord, animals->animal());
    EXPECT_FALSE(animals->animal()->purchased());
    EXPECT_FALSE(animals->animal()->equipped());
    // One navigation event for each of the three steps.
    EXPECT_EQ(tracker->ids(), (std::vector<int>(3, InsightEvents::NAVIGATION_CHANGE_ANIMAL)));

    // Touch stays locked for the carousel's turn.
    EXPECT_FALSE(touchable());
    // Time adds up: touch is still locked at 0.9 and free at 1.1, so the lock from the last step
    // ends between the two.
    advance(0.9);
    EXPECT_FALSE(touchable());
    advance(0.2);
    EXPECT_TRUE(touchable());
}

TEST_F(HomeCommandsTest, TheBuildShowsTheCurrentAnimalThenCompletesOneDeliveryOfEach)
{
    // An item and two animals whose deliveries ran out: one item, then the last animal, go.
    const double longAgo = static_cast<double>(kNow) - 1'000'000;
    ASSERT_FALSE(animals->animals()[1]->animalsItems().empty());
    // The date is set on a clone and handed to the model's update, so the stored record is
    // replaced as it would be in the game. The animals below are treated the same way.
    auto item = animals->animals()[1]->animalsItems().front()->cloneAnimalItem();
    item->setDateOfPurchase(longAgo);
    items->update(item);
    for (std::size_t index : {std::size_t{1}, std::size_t{2}}) {
        auto vo = animals->animals()[index]->cloneAnimal();
        vo->setDateOfPurchase(longAgo);
        animals->update(vo);
    }
    // Drops whatever the updates led to, leaving only what the build asks for.
    heard.clear();
    EventUI request(EventUI::CMD_BUILD_HOME, nullptr, ViewClass("ViewHome"), nullptr, "screen", "none");
    state->bus->dispatchEvent(request);
    // The screen is shown before any pop-up. One item and one animal are completed in a build,
    // even though two animals are due.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "UIEvent.SHOW ViewHome screen none",
                         "UIEvent.CMD_BUILD_END_DELIVERY_ITEM ViewEndDeliveryItem popup RightToLeft",
                         "UIEvent.CMD_BUILD_END_DELIVERY_ANIMAL ViewEndDeliveryAnimal popup RightToLeft"}));
    ASSERT_NE(homeData, nullptr);
    // The model's own record, not a copy.
    EXPECT_EQ(homeData->animal, animals->animal());
    // Of the two animals due, the one at the later place goes first. The one at place 1 waits for
    // the next build.
    EXPECT_TRUE(animals->animals()[2]->purchased());
    EXPECT_FALSE(animals->animals()[1]->purchased());
    EXPECT_FALSE(touchable());
    advance(1.1);
    EXPECT_TRUE(touchable());

    // Asked again, the next delivery goes; the transition is the request's.
    heard.clear();
    EventUI again(EventUI::CMD_BUILD_HOME, nullptr, ViewClass("ViewHome"), nullptr, "screen", "RightToLeft");
    state->bus->dispatchEvent(again);
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "UIEvent.SHOW ViewHome screen RightToLeft",
                         "UIEvent.CMD_BUILD_END_DELIVERY_ANIMAL ViewEndDeliveryAnimal popup RightToLeft"}));
    // The second build finds no item left and completes the remaining animal, so repeated builds
    // work through the waiting deliveries one by one.
    EXPECT_TRUE(animals->animals()[1]->purchased());
}

} // namespace
} // namespace bramble::test
