// Every button a tutorial focus action can name, found on the screens as the game shows them: a
// new player, past the tutorial, walked by presses through home, the customisation, the garage,
// the map and its panels, a race and its result, the sponsors and the unlock pop-up. At each stop
// the buttons of that stop are found by the tutorial's focus command on their screen and by
// --press on the shown screens, lie on the stage and take a touch at their centre; no screen
// hands out a tutorial id that is not its own.
#include "consts/FocusButtonList.hpp"
#include "controllers/commands/ftu/CmdFocusFTU.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VOSponsor.hpp"
#include "models/vos/VOUser.hpp"
#include "views/components/IFocusView.hpp"
#include "views/components/ViewCusto.hpp"
#include "views/components/ViewGarage.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/ViewMaps.hpp"
#include "views/components/ViewRace.hpp"
#include "views/components/ViewRaceResult.hpp"
#include "views/components/ViewSponsorsheep.hpp"
#include "views/components/ViewUnlockSponsor.hpp"
#include "views/mediators/StageMediator.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/view/ViewClass.hpp"

#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using e2e::Findings;
using e2e::InProcessGame;
using e2e::popupOf;
using e2e::screenOf;

// Where the walk looks for each tutorial id, and the screen that must hand it out there.
struct Spot {
    const char* stop;
    const char* owner;
    const char* id;
};

const std::vector<Spot> kSpots = {
    {"home, new animal", "ViewHome", "adopt"},
    {"home, new animal", "ViewHeader", "credits"},
    {"home, new animal", "ViewHeader", "settings"},
    {"home, new animal", "ViewHeader", "ticket"},
    {"home, new animal", "ViewHeader", "inbox"},
    {"home, new animal", "ViewFooter", "garage"},
    {"home, new animal", "ViewFooter", "boosters"},
    {"home, new animal", "ViewFooter", "sponsors"},
    {"home, new animal", "ViewFooter", "perso"},
    {"customisation", "ViewFooter", "perso_name"},
    {"customisation", "ViewFooter", "perso_color"},
    {"customisation", "ViewFooter", "perso_size"},
    {"customisation", "ViewFooter", "perso_valid"},
    {"home, adopted", "ViewFooter", "race"},
    {"garage", "ViewHeader", "back"},
    {"garage", "ViewFooter", "garage_back"},
    {"garage", "ViewFooter", "garage_head"},
    {"garage", "ViewFooter", "garage_foot"},
    {"garage", "ViewFooter", "garage_body"},
    {"garage, head items", "ViewGarage", "garage_item_0"},
    {"garage, head items", "ViewGarage", "garage_item_1"},
    {"garage, head items", "ViewGarage", "garage_item_2"},
    {"garage, head items", "ViewGarage", "garage_item_3"},
    {"garage, head items", "ViewGarage", "garage_item_4"},
    {"garage, item for sale", "ViewGarage", "buySoft"},
    {"garage, item for sale", "ViewGarage", "buyHard"},
    {"garage, item worn", "ViewGarage", "unequip"},
    {"garage, item taken off", "ViewGarage", "equip"},
    {"sponsors, none available", "ViewSponsorsheep", "active_disabled"},
    {"map", "ViewMaps", "race_bronze"},
    {"map", "ViewMaps", "race_silver"},
    {"map", "ViewMaps", "race_gold"},
    {"map", "ViewMaps", "race_free"},
    {"map, free races", "ViewMaps", "race_free_easy"},
    {"map, free races", "ViewMaps", "race_free_medium"},
    {"map, free races", "ViewMaps", "race_free_hard"},
    {"map, ranked race", "ViewMaps", "race_ranked_run"},
    {"race result", "ViewFooter", "race_replay"},
    {"race result", "ViewFooter", "race_share"},
    {"race result", "ViewFooter", "race_continue"},
    {"sponsors, one available", "ViewSponsorsheep", "active"},
    {"unlock pop-up", "ViewUnlockSponsor", "active"},
    {"unlock pop-up", "ViewUnlockSponsor", "friend_farmer"},
};

// The tutorial's own ids: the first forty-two of the list; the later ones belong to pop-ups.
constexpr std::size_t kTutorialIds = 42;

// Every screen that may be up during the walk, as the screen stack names them.
const std::vector<std::string> kScreens = {
    "ViewHome",         "ViewGarage", "ViewCusto",      "ViewHeader",        "ViewFooter", "ViewMaps",
    "ViewSponsorsheep", "ViewRace",   "ViewRaceResult", "ViewUnlockSponsor", "ViewSheep",  "ViewBackground"};

std::map<std::string, std::set<std::string>> ownersById()
{
    std::map<std::string, std::set<std::string>> owners;
    for (const Spot& spot : kSpots)
        owners[spot.id].insert(spot.owner);
    return owners;
}

// The object is the ancestor or lies somewhere under it.
bool within(const platform::display::DisplayObject* object, const platform::display::DisplayObject* ancestor)
{
    for (auto* at = object; at; at = at->parent())
        if (at == ancestor)
            return true;
    return false;
}

class Walk {
public:
    Walk(InProcessGame& game, Findings& found) : _game(game), _found(found) {}

    // The button pressed as --press does, and the screen it leads to up.
    template <class View> void pressTo(const std::string& id)
    {
        e2e::pressShown(_game, _found, id);
        _found.require(_game.runUntil([] { return screenOf<View>() != nullptr; }),
                       "\"" + id + "\" never led to " + View::viewClass().name());
    }

    // Settled on a stop: touch is back and what pops in has popped in.
    void settle(const std::string& what)
    {
        _found.require(_game.runUntil([&] { return _game.takesTouch(); }),
                       "touch never came back at " + what);
        _game.frames(45);
    }

    // Each id of the stop handed out by the shown screens, on the stage, taking a touch at its
    // centre; and no shown screen answering an id of someone else.
    void check(const std::string& stop)
    {
        settle(stop);
        bool any = false;
        for (const Spot& spot : kSpots) {
            if (stop != spot.stop)
                continue;
            any = true;
            _checked.insert(spot.id);
            const std::string where = "\"" + std::string(spot.id) + "\" at " + stop;
            auto stack = bramble::StageMediator::getInstance();
            // Looked for as the tutorial's focus command looks for it, from the action's buttonView.
            const bool popup = std::string(spot.owner) == "ViewUnlockSponsor";
            const auto owned = bramble::CmdFocusFTU::ownerOf(spot.owner);
            auto owner = stack->findView(bramble::ViewClass(owned.clazz), popup);
            auto* focusView = dynamic_cast<bramble::IFocusView*>(owner.get());
            _found.expect(owned.handsOut && focusView && focusView->getFocusButton(spot.id),
                          "the focus command finds no " + where + " on " + spot.owner);
            // Held: the garage makes its box buttons anew at each request.
            const auto button = stack->findFocusButton(spot.id);
            auto* widget = dynamic_cast<bramble::BasicUI*>(button.get());
            if (!widget || !widget->content()) {
                _found.expect(false, "no shown screen hands out " + where);
                continue;
            }
            _found.expect(
                within(widget->content().get(), dynamic_cast<platform::display::DisplayObject*>(owner.get())),
                where + " is not a button of " + spot.owner);
            // Where --press lands: the middle of its bounds on the stage.
            const auto centre = e2e::centreOf(_game, widget);
            if (!centre) {
                _found.expect(false, where + " has no size on the stage");
                continue;
            }
            _found.expect(within(_game.stage()->hitTest(*centre, true), widget->content().get()),
                          where + ": a touch at its centre does not reach it");
        }
        _found.require(any, "the walk has no stop \"" + stop + "\"");
        checkNoneAnswersAnother(stop);
    }

    void expectAllChecked()
    {
        _found.require(bramble::FocusButtonList::entries()[kTutorialIds - 1].value == "friend_farmer",
                       "the tutorial's ids no longer end the list's first part");
        for (std::size_t i = 0; i < kTutorialIds; ++i) {
            const std::string id(bramble::FocusButtonList::entries()[i].value);
            _found.expect(_checked.count(id) == 1, "the walk never looked for \"" + id + "\"");
        }
    }

private:
    void checkNoneAnswersAnother(const std::string& stop)
    {
        auto stack = bramble::StageMediator::getInstance();
        for (const std::string& name : kScreens)
            for (bool popup : {false, true}) {
                auto* screen = dynamic_cast<bramble::IFocusView*>(
                    stack->findView(bramble::ViewClass(name), popup).get());
                if (!screen)
                    continue;
                for (std::size_t i = 0; i < kTutorialIds; ++i) {
                    const std::string id(bramble::FocusButtonList::entries()[i].value);
                    if (screen->getFocusButton(id) && _owners[id].count(name) == 0)
                        _found.expect(false, name + " hands out \"" + id + "\" at " + stop);
                }
            }
    }

    InProcessGame& _game;
    Findings& _found;
    std::map<std::string, std::set<std::string>> _owners = ownersById();
    std::set<std::string> _checked;
};

// The first sponsor made available by races won, as one ranked win would.
void makeFirstSponsorAvailable(InProcessGame& game)
{
    auto& injector = game.context()->injector();
    auto races = injector.getInstance<bramble::ModelRaces>();
    auto first = injector.getInstance<bramble::ModelSponsors>()->sponsors().front();
    for (const auto& race : races->races())
        if (race->win() == 0 && races->getCountUniqueRacesWin() < first->races())
            race->setWin(1);
}

[[noreturn]] void walkEveryFocusId()
{
    InProcessGame::Options options;
    options.seed = 7;
    // No overlay shields the screens.
    options.tutorialDone = true;
    InProcessGame game(options, {bramble::EventApplication::CMD_START_VIEWS});
    Findings found(game);
    Walk walk(game, found);
    e2e::openHome(game, found);
    auto animals = game.context()->injector().getInstance<bramble::ModelAnimals>();
    found.require(animals->animal() && !animals->animal()->adopted(),
                  "a new player's animal is adopted already");
    auto user = game.context()->injector().getInstance<bramble::ModelUser>()->user();
    found.require(user && user->ftu() == 1, "the player is not past the tutorial");
    walk.check("home, new animal");

    // Adopted through the customisation, whose valid button leads home.
    walk.pressTo<bramble::ViewCusto>("adopt");
    walk.check("customisation");
    walk.pressTo<bramble::ViewHome>("perso_valid");
    found.require(game.runUntil([] { return screenOf<bramble::ViewCusto>() == nullptr; }),
                  "the customisation stayed");
    found.expect(animals->animal()->adopted(), "the animal is not adopted after the customisation");
    walk.check("home, adopted");

    // The garage: its row, a strip's boxes, an item chosen by its box, bought, taken off.
    walk.pressTo<bramble::ViewGarage>("garage");
    walk.check("garage");
    e2e::pressShown(game, found, "garage_head");
    walk.check("garage, head items");
    auto garage = screenOf<bramble::ViewGarage>();
    e2e::pressShown(game, found, "garage_item_0");
    walk.settle("the first head item");
    found.require(garage->currentItem() != nullptr, "the first box chose no item");
    found.require(!garage->currentItem()->purchased(), "the first head item is owned already");
    walk.check("garage, item for sale");
    e2e::pressShown(game, found, "buyHard");
    found.require(game.runUntil([&] { return garage->currentItem()->equipped(); }),
                  "the bought item is not worn");
    walk.check("garage, item worn");
    e2e::pressShown(game, found, "unequip");
    found.require(game.runUntil([&] { return !garage->currentItem()->equipped(); }),
                  "the item was not taken off");
    walk.check("garage, item taken off");
    e2e::pressShown(game, found, "back"); // the strip closes
    walk.settle("the garage's row");
    walk.pressTo<bramble::ViewHome>("back");
    walk.settle("home");

    // The sponsors with none in reach yet.
    walk.pressTo<bramble::ViewSponsorsheep>("sponsors");
    walk.check("sponsors, none available");
    walk.pressTo<bramble::ViewHome>("back");
    walk.settle("home");

    // The map, its free and ranked panels, a ranked race to its result, and continue leads home.
    walk.pressTo<bramble::ViewMaps>("race");
    walk.check("map");
    e2e::pressShown(game, found, "race_free");
    walk.check("map, free races");
    e2e::pressShown(game, found, "race_bronze");
    walk.check("map, ranked race");
    e2e::pressShown(game, found, "race_ranked_run");
    e2e::skipToResult(game, found);
    walk.check("race result");
    walk.pressTo<bramble::ViewHome>("race_continue");
    found.require(game.runUntil([] { return screenOf<bramble::ViewRaceResult>() == nullptr; }),
                  "the result stayed");
    walk.settle("home");

    // The first sponsor in reach: its activation opens the unlock pop-up, where the farmer helps.
    makeFirstSponsorAvailable(game);
    walk.pressTo<bramble::ViewSponsorsheep>("sponsors");
    walk.check("sponsors, one available");
    e2e::pressShown(game, found, "active");
    found.require(game.runUntil([] { return popupOf<bramble::ViewUnlockSponsor>() != nullptr; }),
                  "no unlock pop-up");
    walk.check("unlock pop-up");
    e2e::pressShown(game, found, "friend_farmer");
    game.frames(5);
    found.expect(popupOf<bramble::ViewUnlockSponsor>()->activateButton()->active(),
                 "the farmer's row did not activate the button");
    auto sponsors = game.context()->injector().getInstance<bramble::ModelSponsors>();
    e2e::pressShown(game, found, "active");
    found.expect(game.runUntil([&] { return sponsors->sponsors().front()->unlocked(); }),
                 "the pop-up's active button unlocked nothing");

    walk.expectAllChecked();
    found.done();
}

TEST(FocusWalkInProcess, EveryTutorialButtonIsHandedOutByItsScreenAndTakesATouch)
{
    EXPECT_EXIT(walkEveryFocusId(), ::testing::ExitedWithCode(0), "");
}

} // namespace
