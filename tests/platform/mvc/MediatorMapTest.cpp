/*
 * Checks when a mediator map makes and removes mediators as views enter and leave the stage below
 * a context view. The fixture puts a root on the stage, builds the map over it with a bus and an
 * injector, and maps two screen classes to one mediator class. Tests then move views about and
 * read the journal, where mediators note their registration, their removal and each event heard.
 * The journal pointer has to be set before a mediator is made and cleared after the map is gone.
 */
#include "platform/mvc/MediatorMap.hpp"

#include "MvcTestSupport.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/mvc/Context.hpp"
#include "platform/mvc/Injector.hpp"
#include "platform/mvc/Mediator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using mvc_test::Journal;
using platform::Event;
using platform::EventDispatcher;
using platform::display::DisplayObjectContainer;
using platform::display::Sprite;
using platform::mvc::Injector;
using platform::mvc::MediatorMap;

namespace {

// The contract screens are read as.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual std::string title() const = 0;
};

class RootView : public Sprite {};
class ScreenA : public Sprite, public IScreen {
public:
    std::string title() const override { return "A"; }
};
class ScreenB : public Sprite, public IScreen {
public:
    std::string title() const override { return "B"; }
};
// Deliberately left unmapped: inheriting from a mapped class must not bring it a mediator.
class SubScreenA : public ScreenA {};

Journal* gJournal = nullptr;

// Listens to the bus and to its view through its event map, and writes down its life.
class ScreenMediator : public platform::mvc::Mediator {
public:
    // Both listeners go through the event map, so they end with the mediator's registration and
    // not with its lifetime. The view can outlive the mediator, and a listener added to it
    // directly would stay there with a dangling this.
    void onRegister() override
    {
        auto screen = viewComponentAs<IScreen>();
        gJournal->push_back("register " + (screen ? screen->title() : std::string("?")));
        eventMap().mapListener(eventDispatcher(), "UIEvent.SHOW", [this](Event&) { heard(); });
        eventMap().mapListener(viewComponent(), "signal", [this](Event&) { heard(); });
    }
    // Reads the title through the view, so the view component must still be set while this hook
    // runs.
    void onRemove() override { gJournal->push_back("remove " + viewComponentAs<IScreen>()->title()); }
    void heard() { gJournal->push_back("heard " + viewComponentAs<IScreen>()->title()); }
};

class RootMediator : public platform::mvc::Mediator {
public:
    void onRegister() override { gJournal->push_back("register root"); }
    void onRemove() override { gJournal->push_back("remove root"); }
};

class MvcMediatorMap : public mvc_test::StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        gJournal = &journal;
        // The root enters the stage before the map exists, so the map never sees it arrive; the
        // test that mediates the root itself builds on this.
        stage->addChild(root);
        map = std::make_unique<MediatorMap>(root, bus, injector);
        // The third argument is the contract the mediator asks for with
        // viewComponentAs<IScreen>(), which lets one mediator class serve two unrelated screens.
        map->mapView<ScreenA, ScreenMediator, IScreen>();
        map->mapView<ScreenB, ScreenMediator, IScreen>();
    }
    void TearDown() override
    {
        // The map goes first, because removing its live mediators runs onRemove(), which still
        // writes through the journal pointer.
        map.reset();
        gJournal = nullptr;
        StageFixture::TearDown();
    }

    Journal journal;
    std::shared_ptr<RootView> root = std::make_shared<RootView>();
    std::shared_ptr<EventDispatcher> bus = std::make_shared<EventDispatcher>();
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    std::unique_ptr<MediatorMap> map;
};

TEST_F(MvcMediatorMap, MediatorComesWhenAViewOfTheExactClassEntersTheStageBelowTheContextView)
{
    struct Row {
        std::string name;
        // Builds the scene for its row and returns the view to look up, which is not always the
        // object that was added to the root.
        std::function<std::shared_ptr<Sprite>()> place;
        bool mediated;
    };
    const std::vector<Row> rows = {
        {"child of the context view", [this] { return root->addChild(std::make_shared<ScreenA>()); }, true},
        {"deeper inside it",
         [this] {
             auto layer = root->addChild(std::make_shared<Sprite>());
             return layer->addChild(std::make_shared<ScreenB>());
         },
         true},
        {"a container with the view added below the context view",
         [this] {
             auto layer = std::make_shared<Sprite>();
             auto view = layer->addChild(std::make_shared<ScreenA>());
             // The view already sits in the layer, so only the layer is added. The map has to
             // notice views that arrive inside a subtree, not just the added object.
             root->addChild(layer);
             return view;
         },
         true},
        {"a subclass of a mapped class", [this] { return root->addChild(std::make_shared<SubScreenA>()); },
         false},
        {"on the stage but outside the context view",
         [this] { return stage->addChild(std::make_shared<ScreenA>()); }, false},
        {"created and never added", [] { return std::make_shared<ScreenA>(); }, false},
        {"below a container that is off the stage",
         [] {
             auto offStage = std::make_shared<Sprite>();
             return offStage->addChild(std::make_shared<ScreenA>());
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto view = row.place();
        auto mediator = map->retrieveMediator(view.get());
        EXPECT_EQ(map->hasMediatorForView(view.get()), row.mediated);
        if (row.mediated) {
            ASSERT_TRUE(mediator);
            EXPECT_EQ(mediator->viewComponent(), view);
            EXPECT_EQ(mediator->eventDispatcher(), bus);
            EXPECT_EQ(&mediator->injector(), injector.get());
        }
        // Clears the scene for the next row and, for mediated views, ends the mediator, which the
        // size of 0 after the loop confirms. The view that was never added has no parent here, and
        // the call must put up with that.
        view->removeFromParent();
    }
    EXPECT_EQ(map->size(), 0u);
}

TEST_F(MvcMediatorMap, ContextViewGetsItsMediatorWhenMapped)
{
    // No arrival will be reported for the root, as it is on the stage already, so the mapping
    // itself has to make the mediator.
    map->mapView<RootView, RootMediator>();
    EXPECT_EQ(journal, Journal{"register root"});
    auto mediator = map->retrieveMediator(root.get());
    ASSERT_TRUE(mediator);
    EXPECT_EQ(mediator->viewComponentAs<RootView>(), root);
    // A second rule for the same view class is refused. The inner parentheses keep the comma
    // between the template arguments from splitting the macro's arguments.
    EXPECT_THROW((map->mapView<RootView, RootMediator>()), std::logic_error);

    // It stays while the context view is off the stage, and goes with the map.
    root->removeFromParent();
    stage->addChild(root);
    // Unlike the screens, the context view keeps the very same mediator through a trip off the
    // stage, and the journal gains no entry for it.
    EXPECT_EQ(map->retrieveMediator(root.get()), mediator);
    map.reset();
    EXPECT_EQ(journal, (Journal{"register root", "remove root"}));
}

TEST_F(MvcMediatorMap, LeavingTheStageRemovesTheMediatorAndItsListeners)
{
    auto layer = root->addChild(std::make_shared<Sprite>());
    auto a = layer->addChild(std::make_shared<ScreenA>());
    auto b = layer->addChild(std::make_shared<ScreenB>());
    // Held here too: its listeners must go with the removal, not only when it is freed.
    auto mediatorA = map->retrieveMediator(a.get());
    Event show("UIEvent.SHOW");
    bus->dispatchEvent(show);
    EXPECT_EQ(journal, (Journal{"register A", "register B", "heard A", "heard B"}));

    journal.clear();
    a->removeFromParent();
    EXPECT_EQ(journal, Journal{"remove A"});
    // The one remaining owner is the test's own pointer, so the map has let go of the mediator.
    EXPECT_EQ(mediatorA.use_count(), 1);
    EXPECT_EQ(mediatorA->eventMap().size(), 0u);
    EXPECT_FALSE(a->hasEventListener("signal"));
    journal.clear();
    bus->dispatchEvent(show);
    Event signal("signal");
    // Both sources A listened to are fired again. A leftover listener on either would add "heard
    // A", because the mediator object is still alive here.
    a->dispatchEvent(signal);
    EXPECT_EQ(journal, Journal{"heard B"});

    // A whole subtree leaving takes every mediator in it.
    journal.clear();
    // B leaves inside its layer and is not removed itself. A left earlier and must not be reported
    // twice.
    layer->removeFromParent();
    EXPECT_EQ(journal, Journal{"remove B"});
    EXPECT_FALSE(bus->hasEventListener("UIEvent.SHOW"));
    EXPECT_EQ(map->size(), 0u);
}

TEST_F(MvcMediatorMap, ViewAddedAgainGetsANewMediator)
{
    auto a = root->addChild(std::make_shared<ScreenA>());
    // Held weakly so that the test does not keep the first mediator alive. Comparing addresses
    // would prove nothing, as the second may be placed where the first one was.
    std::weak_ptr<platform::mvc::Mediator> first = map->retrieveMediator(a.get());
    a->removeFromParent();
    root->addChild(a);
    auto second = map->retrieveMediator(a.get());
    ASSERT_TRUE(second);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(journal, (Journal{"register A", "remove A", "register A"}));

    // Moving within the stage is leaving and arriving too.
    journal.clear();
    auto other = root->addChild(std::make_shared<Sprite>());
    // Adding a view to another parent takes it from the old one first, hence "remove A" ahead of
    // "register A".
    other->addChild(a);
    EXPECT_EQ(journal, (Journal{"remove A", "register A"}));
}

TEST_F(MvcMediatorMap, MediatorIsFindableFromItsOwnRegisterHook)
{
    class SelfFinder : public platform::mvc::Mediator {
    public:
        explicit SelfFinder(MediatorMap& map, bool& found) : _map(map), _found(found) {}
        // True only if the map files the mediator, with its view set, before it calls this hook.
        void onRegister() override { _found = _map.retrieveMediator(viewComponent().get()).get() == this; }

    private:
        MediatorMap& _map;
        bool& _found;
    };
    class Probe : public Sprite {};
    bool found = false;
    // SelfFinder needs constructor arguments, so the mapping takes a factory. The map is
    // dereferenced when the factory runs, and found has to outlive the mediator's registration.
    map->mapView<Probe>([this, &found] { return std::make_shared<SelfFinder>(*map, found); });
    root->addChild(std::make_shared<Probe>());
    EXPECT_TRUE(found);
}

TEST_F(MvcMediatorMap, MapGoingAwayRemovesLiveMediatorsAndStopsListening)
{
    auto a = root->addChild(std::make_shared<ScreenA>());
    map.reset();
    EXPECT_EQ(journal, (Journal{"register A", "remove A"}));
    EXPECT_FALSE(bus->hasEventListener("UIEvent.SHOW"));
    EXPECT_FALSE(a->hasEventListener("signal"));
    EXPECT_FALSE(root->hasEventListener(platform::display::DisplayObject::ADDED_TO_STAGE));
    // The journal holds 2 entries from A's coming and going; a map still listening on the root
    // would add a third for this screen.
    root->addChild(std::make_shared<ScreenB>());
    EXPECT_EQ(journal.size(), 2u);
}

// The root owns its context and the context's mediator holds the root: no cycle may keep the
// pair alive.
TEST_F(MvcMediatorMap, ContextViewThatOwnsItsContextIsFreed)
{
    class OwningRoot : public Sprite {
    public:
        std::unique_ptr<platform::mvc::Context> context;
    };
    auto owner = std::make_shared<OwningRoot>();
    stage->addChild(owner);
    owner->context = platform::mvc::Context::create<platform::mvc::Context>(owner);
    owner->context->mediatorMap().mapView<OwningRoot, RootMediator>();
    ASSERT_TRUE(owner->context->mediatorMap().hasMediatorForView(owner.get()));

    std::weak_ptr<OwningRoot> watch = owner;
    // The stage gives up its share here and the test its own on the next line. If an owning
    // pointer led from the context or its mediator back to the root, the root would now keep
    // itself alive.
    owner->removeFromParent();
    owner.reset();
    EXPECT_TRUE(watch.expired());
}

} // namespace
