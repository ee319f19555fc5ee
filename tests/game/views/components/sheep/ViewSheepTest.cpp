/*
 * Runs the animals layer through its real build command, mediator and model on a test stage, and
 * checks which figures and pedestals show, how far the arc is turned and how many jumps were
 * played. A build request puts the layer on the stack; screen notices then change its mode or
 * remove it, and animal notices change the current figure or its look. Animations move only when a
 * test advances the runtime, so an assertion before an advance sees the start of a transition and
 * one after it sees the end. The jump count adds up over a whole test.
 */
#include "views/components/ViewSheep.hpp"

#include "consts/LayersList.hpp"
#include "consts/ViewSheepModesList.hpp"
#include "controllers/commands/build/CmdBuildViewSheep.hpp"
#include "controllers/commands/build/datas/DataBuilderSheep.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "models/FTUStates.hpp"
#include "models/ModelAnimals.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "views/components/uis/animals/UIPlatform.hpp"
#include "views/components/uis/animals/UISheeps.hpp"
#include "views/mediators/MediatorSheep.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "game/views/components/uis/animals/SheepsPacks.hpp"
#include "game/views/mediators/ScreenFixture.hpp"
#include "platform/audio/TestSounds.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sheep_test {
namespace {

using bramble::EventAnimal;
using bramble::EventUI;
using bramble::MediatorSheep;
using bramble::UIAnimal;
using bramble::UISheeps;
using bramble::ViewSheep;

// An empty result and "none" differ: "none" is a mode that hides the animals, while an empty
// optional means the screen asks for no mode and the current one stays.
TEST(MediatorSheepModes, EachScreenShownAsksForItsMode)
{
    struct Case {
        const char* screen;
        std::optional<std::string> mode;
    };
    for (const Case& c : std::vector<Case>{{"ViewHome", "all"},
                                           {"ViewGarage", "one"},
                                           {"ViewCusto", "one"},
                                           {"ViewSponsorsheep", "none"},
                                           {"ViewMaps", "none"},
                                           {"ViewRaceResult", "podium"},
                                           // The race takes the layer away instead.
                                           {"ViewRace", std::nullopt},
                                           {"ViewSettings", std::nullopt},
                                           {"IViewPart", std::nullopt},
                                           {"ViewSheep", std::nullopt}})
        EXPECT_EQ(MediatorSheep::modeFor(c.screen), c.mode) << c.screen;
}

// The screen stack on its stage, the animals layer and its build command wired as the game
// wires them, and the animals model holding five animals with the third one current.
class ViewSheepTest : public screen_test::ScreenFixture {
protected:
    // Layouts, texture packs, scale factors, view definitions and tutorial state are static and
    // shared by the tests in the process. They are reset before anything is loaded, so that what
    // an earlier test left cannot leak in, and both factors are set to 1.
    void beforeStack() override
    {
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        bramble::ViewClass::resetDefinitions();
        bramble::GetVantelAssets::setTextureFactor(1);
        bramble::GetVantelAssets::setScaleFactor(1);
        bramble::FTUStates::reset();
        widget_test::loadGameLayouts();
        widget_test::registerSheepsPacks();
        // The sound is created under its name first and gets its clip afterwards. The clip carries
        // the same name, which is what jumps() looks for in the mixer's history.
        auto sound = bramble::AudioEngine::createSound("sndJumpSheep");
        auto loaded = mixer->loadSound(audio_test::monoWavMs(500), "sndJumpSheep");
        ASSERT_TRUE(loaded) << loaded.error();
        sound->setSound(loaded.value());
    }
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The mediator, the view class and the build command must be mapped before build()
        // dispatches its request, since the request finds its command through these mappings.
        context->mediatorMap().mapView<ViewSheep, MediatorSheep, bramble::IView>();
        bramble::ViewClass::define(ViewSheep::viewClass());
        context->commandMap().mapEvent<bramble::CmdBuildViewSheep, EventUI>(EventUI::CMD_BUILD_SHEEP);
        // Mapped as a singleton, so the instance filled here is the same one the injector hands to
        // the command and the mediator.
        context->injector().mapSingleton<bramble::ModelAnimals>();
        model = context->injector().getInstance<bramble::ModelAnimals>();
        bramble::ModelAnimals::Animals animals;
        for (int id = 1; id <= 5; ++id)
            animals.push_back(widget_test::sheep(id));
        model->setAnimals(animals);
        // Ids start at 1, so index 2 is the animal with id 3, and its neighbours are 2 and 4. The
        // tests rely on these numbers.
        model->setAnimal(animals[2]);
    }
    void TearDown() override
    {
        // The fixture gives up its own share of the model before the base class takes the screen
        // down. The static state is cleared after that, once the base teardown has run.
        model.reset();
        ScreenFixture::TearDown();
        bramble::FTUStates::reset();
        widget_test::resetSheepsPacks();
        bramble::ViewClass::resetDefinitions();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
    }

    // As the start-up asks for it, or as the race result does with its record.
    void build(std::shared_ptr<bramble::IDataBuilder> record = nullptr,
               const std::string& transition = "RightToLeft")
    {
        // Without a record the layer falls back to its usual start, mode "all". With one, the
        // record's mode decides, as the podium test shows.
        EventUI request(EventUI::CMD_BUILD_SHEEP, nullptr, bramble::ViewClass("ViewSheep"), record,
                        bramble::LayersList::SHEEP, transition);
        context->dispatch(request);
    }
    // Another screen shown, as its build command shows it.
    void showScreen(const char* name, const std::string& transition = "RightToLeft")
    {
        // The layer reacts to the name and the transition carried by this event. With the
        // transition "none" its mode and its jumps stay as they are.
        send(EventUI::SHOW, bramble::ViewClass(name), "screen", nullptr, transition);
    }
    void animalEvent(const char* type, std::shared_ptr<bramble::VOAnimal> animal)
    {
        EventAnimal event(type, nullptr, std::move(animal));
        context->dispatch(event);
    }

    // Looked up again on every call, so it turns null once the race has removed the layer.
    // sheeps() and figure() dereference it and may be called only while the layer is on the stack.
    std::shared_ptr<ViewSheep> layer() const
    {
        return std::dynamic_pointer_cast<ViewSheep>(stack()->findView(ViewSheep::viewClass(), false));
    }
    UISheeps& sheeps() const { return *layer()->sheeps(); }
    UIAnimal& figure(int id) const
    {
        // Searches by the animal's id and not by position. An unknown id throws, which fails the
        // test instead of handing back a wrong figure.
        for (const auto& figure : sheeps().figures())
            if (figure->vo().id() == id)
                return *figure;
        throw std::logic_error("no figure");
    }
    // Visible with the pop over.
    static bool shown(const UIAnimal& figure) { return figure.visible() && figure.alpha() == 1; }
    bool pedestalsShown() const
    {
        for (const auto& pedestal : sheeps().platforms())
            if (!pedestal->visible() || pedestal->alpha() != 1)
                return false;
        // An empty list counts as not shown, so a layer that made no pedestals cannot pass this
        // check.
        return !sheeps().platforms().empty();
    }
    // Looks at visibility alone, so it holds only once the fade has ended and the pedestals are
    // switched off. An empty list counts as hidden.
    bool pedestalsHidden() const
    {
        for (const auto& pedestal : sheeps().platforms())
            if (pedestal->visible())
                return false;
        return true;
    }
    int jumps() const
    {
        int count = 0;
        // Entries without a sound are skipped before the name is read. The history is not cleared
        // between steps, so tests compare running totals.
        for (const auto& record : mixer->history())
            count += record.sound && record.sound->name() == "sndJumpSheep";
        return count;
    }
    void advance(double seconds)
    {
        // Steps in frames of a sixtieth of a second, as a running game would. Adding 0.5 rounds to
        // the nearest frame, so 1.1 seconds makes 66 frames even if the product falls slightly
        // short.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame)
            runtime.advance(1.0 / 60);
    }

    std::shared_ptr<bramble::ModelAnimals> model;
};

TEST_F(ViewSheepTest, AtStartTheCurrentAnimalJumpsAndTheRestPopsInAfterHalfASecond)
{
    build();
    ASSERT_TRUE(layer());
    EXPECT_EQ(layer()->parent(), stack()->getLayer("sheep").get());
    EXPECT_FALSE(stage->touchable());
    EXPECT_EQ(layer()->mode(), "all");
    EXPECT_EQ(sheeps().mode, "all");
    // Copies of the model's animals, in its order.
    ASSERT_EQ(sheeps().figures().size(), 5u);
    EXPECT_EQ(sheeps().current(), &figure(3));
    EXPECT_NE(layer()->animal(), model->animal());
    EXPECT_EQ(layer()->animal()->id(), 3);

    EXPECT_TRUE(shown(figure(3)));
    EXPECT_EQ(jumps(), 1);
    // A quarter of a second is still inside the half-second wait, so the neighbours must be fully
    // transparent here.
    runtime.advance(0.25);
    EXPECT_DOUBLE_EQ(figure(2).alpha(), 0);
    EXPECT_DOUBLE_EQ(figure(4).alpha(), 0);
    advance(1);
    EXPECT_TRUE(shown(figure(2)));
    EXPECT_TRUE(shown(figure(4)));
    // Five figures but three pedestals: one for the current animal and one for each neighbour.
    EXPECT_EQ(sheeps().platforms().size(), 3u);
    EXPECT_TRUE(pedestalsShown());
    EXPECT_TRUE(stage->touchable()) << "touch comes back a second after the show";
    EXPECT_EQ(log->count("w:"), 0u);

    // The start-up's home screen comes without a transition: nothing more happens.
    showScreen("ViewHome", "none");
    EXPECT_EQ(jumps(), 1);
}

TEST_F(ViewSheepTest, ScreensShownSetTheModeAndTheSameModeAgainOnlyJumps)
{
    build();
    advance(1.1);

    showScreen("ViewHome");
    EXPECT_EQ(jumps(), 2) << "already in mode all: a jump";

    showScreen("ViewMaps");
    EXPECT_EQ(layer()->mode(), "none");
    // The figures leave with an animation, so visibility is read only after it has had time to
    // finish.
    advance(0.6);
    for (int id : {2, 3, 4})
        EXPECT_FALSE(figure(id).visible()) << id;
    EXPECT_TRUE(pedestalsHidden());

    showScreen("ViewSponsorsheep");
    EXPECT_EQ(jumps(), 2) << "hidden: no jump";

    // From the map back home: the current animal and its neighbours pop in.
    showScreen("ViewHome");
    EXPECT_EQ(layer()->mode(), "all");
    // The pop has just begun: the figure is switched on but still at alpha 0, which is why shown()
    // tests both values.
    EXPECT_TRUE(figure(3).visible());
    EXPECT_DOUBLE_EQ(figure(3).alpha(), 0);
    advance(1.1);
    for (int id : {2, 3, 4})
        EXPECT_TRUE(shown(figure(id))) << id;
    EXPECT_TRUE(pedestalsShown());
    // The current animal was hidden when home was shown, so it popped in without a jump and the
    // total is still 2.
    EXPECT_EQ(jumps(), 2);

    showScreen("ViewGarage");
    EXPECT_EQ(layer()->mode(), "one");
    EXPECT_EQ(jumps(), 3) << "in view already: it jumps";
    advance(0.6);
    EXPECT_TRUE(shown(figure(3)));
    EXPECT_FALSE(figure(2).visible());
    EXPECT_FALSE(figure(4).visible());
    EXPECT_TRUE(pedestalsHidden());

    // Also mode "one", so nothing has to change and the visible animal just jumps.
    showScreen("ViewCusto");
    EXPECT_EQ(jumps(), 4);
    // A transition "none" and screens outside the table change nothing.
    showScreen("ViewMaps", "none");
    showScreen("ViewSettings");
    EXPECT_EQ(layer()->mode(), "one");
    EXPECT_EQ(jumps(), 4);
}

TEST_F(ViewSheepTest, TheRaceTakesTheLayerAwayAndTheResultBuildsItOnThePodium)
{
    build();
    advance(1.1);
    // Holding the contents keeps them alive after the layer is gone, so their parents can still be
    // checked. A part left attached would stay on the stage without its layer.
    std::vector<std::shared_ptr<platform::display::DisplayObject>> parts;
    for (const auto& figure : sheeps().figures())
        parts.push_back(figure->content());

    showScreen("ViewRace");
    EXPECT_EQ(layer(), nullptr);
    EXPECT_TRUE(stack()->getLayer("sheep")->children().empty());
    for (const auto& part : parts)
        EXPECT_EQ(part->parent(), nullptr);

    // The result asks for the podium; its own show comes without a transition.
    auto record = std::make_shared<bramble::DataBuilderSheep>();
    record->mode = "podium";
    build(record, "none");
    showScreen("ViewRaceResult", "none");
    ASSERT_TRUE(layer());
    EXPECT_EQ(layer()->mode(), "podium");
    // The podium turns the arc by 10 degrees, and it does so at once, before any time has passed.
    EXPECT_DOUBLE_EQ(sheeps().rotationDegrees(), 10);
    advance(1.1);
    EXPECT_TRUE(shown(figure(3)));
    EXPECT_FALSE(figure(2).visible());
    EXPECT_FALSE(figure(4).visible());
    EXPECT_TRUE(pedestalsHidden());
    EXPECT_DOUBLE_EQ(sheeps().rotationDegrees(), 10) << "the podium stays turned";

    // Home again: the arc turns back over a second and the others come back.
    showScreen("ViewHome");
    EXPECT_EQ(layer()->mode(), "all");
    advance(0.5);
    // The absolute value is needed because the curve overshoots. A standard out-back is at about
    // 1.088 halfway, so an arc coming from 10 would stand near -0.88.
    EXPECT_GT(std::abs(sheeps().rotationDegrees()), 0.1) << "still turning, past 0 with the out-back";
    advance(0.6);
    EXPECT_DOUBLE_EQ(sheeps().rotationDegrees(), 0);
    for (int id : {2, 3, 4})
        EXPECT_TRUE(shown(figure(id))) << id;
    EXPECT_TRUE(pedestalsShown());

    // A second request while the layer lives makes nothing new.
    const auto live = layer();
    build();
    // The pointer kept in live holds the first layer in memory, so a new one could not take its
    // address and equality proves it is the same object.
    EXPECT_EQ(layer(), live);
}

TEST_F(ViewSheepTest, AfterTheTutorialsRaceThePodiumShowsItsAnimalUntilHome)
{
    // It has the id of the current animal but another coat, so the coat colour tells which of the
    // two the figure is showing.
    auto tutorial = widget_test::sheep(3, true, 0x00AA00);
    bramble::FTUStates::FTU_ANIMAL = tutorial;
    auto record = std::make_shared<bramble::DataBuilderSheep>();
    record->mode = "podium";
    build(record, "none");
    EXPECT_EQ(figure(3).vo().coatColor(), 0x00AA00u);
    EXPECT_EQ(bramble::FTUStates::FTU_ANIMAL, nullptr) << "read once";
    ASSERT_TRUE(layer()->setAside());
    // The player's own animal, with the default white coat, is kept here while the tutorial's
    // takes its place.
    EXPECT_EQ(layer()->setAside()->coatColor(), 0xFFFFFFu);

    // The garage keeps it; home brings the player's own back.
    showScreen("ViewGarage");
    EXPECT_EQ(figure(3).vo().coatColor(), 0x00AA00u);
    showScreen("ViewHome");
    EXPECT_EQ(figure(3).vo().coatColor(), 0xFFFFFFu);
    EXPECT_EQ(layer()->setAside(), nullptr);
}

TEST_F(ViewSheepTest, TheLayerFollowsTheAnimalNoticesOfTheBus)
{
    build();
    advance(1.1);

    // The model chose the next animal: the arc turns.
    animalEvent(EventAnimal::SELECTED, widget_test::sheep(4));
    EXPECT_EQ(sheeps().current(), &figure(4));
    // The new animal is current immediately, while the arc starts 20 degrees off and runs back to
    // 0. Code reading the current figure need not wait for the turn.
    EXPECT_DOUBLE_EQ(sheeps().rotationDegrees(), 20);
    advance(1.1);
    EXPECT_DOUBLE_EQ(sheeps().rotationDegrees(), 0);

    // Two places away among five: placed at once.
    animalEvent(EventAnimal::SELECTED, widget_test::sheep(1));
    // The animals form a ring, so from 4 the short way to 1 is over 5, two steps. Only a direct
    // neighbour gets the turn.
    EXPECT_EQ(sheeps().current(), &figure(1));
    EXPECT_DOUBLE_EQ(sheeps().rotationDegrees(), 0);

    // Animal 1 is current now, so an update for animal 2 must leave its figure alone.
    animalEvent(EventAnimal::UPDATED, widget_test::sheep(2, true, 0x111111));
    EXPECT_EQ(figure(2).vo().coatColor(), 0xFFFFFFu) << "not the current one";
    animalEvent(EventAnimal::UPDATED, widget_test::sheep(1, true, 0x222222));
    EXPECT_EQ(figure(1).vo().coatColor(), 0x222222u);
    animalEvent(EventAnimal::PREVIEW_UPDATED, widget_test::sheep(1, true, 0x333333));
    EXPECT_EQ(figure(1).vo().coatColor(), 0x333333u);
    // A delivery, unlike an update, reaches a figure that is not current: 5 changes while 1 is in
    // front.
    animalEvent(EventAnimal::DELIVERED, widget_test::sheep(5, true, 0x444444));
    EXPECT_EQ(figure(5).vo().coatColor(), 0x444444u);
    // A notice without an animal is ignored.
    animalEvent(EventAnimal::UPDATED, nullptr);
    EXPECT_EQ(figure(1).vo().coatColor(), 0x333333u);
}

TEST_F(ViewSheepTest, ARequestWithAnotherScreensRecordGetsAFreshOne)
{
    // The record is of another type than the layer's. The command logs that and goes on as if none
    // had come, so the mode, the five figures and the current animal match a plain build.
    build(std::make_shared<screen_test::Record>("home"));
    ASSERT_TRUE(layer());
    EXPECT_TRUE(log->contains("is not the animals layer's"));
    EXPECT_EQ(layer()->mode(), "all");
    EXPECT_EQ(sheeps().figures().size(), 5u);
    EXPECT_EQ(sheeps().current(), &figure(3));
}

TEST_F(ViewSheepTest, WithoutAnimalsTheLayerWarnsAndShowsNothing)
{
    // The model is emptied before the build because the layer copies its animals when it is made.
    model->setAnimals({});
    model->setAnimal(nullptr);
    build();
    ASSERT_TRUE(layer());
    EXPECT_TRUE(sheeps().figures().empty());
    EXPECT_EQ(sheeps().current(), nullptr);
    EXPECT_GE(log->count("w:"), 1u);
    // Mode changes and a selection also have to work with no current figure, and the mode still
    // follows the screens: "one" for the garage, then "all" for home.
    showScreen("ViewGarage");
    showScreen("ViewHome");
    animalEvent(EventAnimal::SELECTED, widget_test::sheep(1));
    EXPECT_EQ(layer()->mode(), "all");
}

} // namespace
} // namespace sheep_test
