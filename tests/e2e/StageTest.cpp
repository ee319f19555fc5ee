/*
 * Drives the stack of screens and pop-ups through the event bus, on a bare stage with three small
 * views and a clock moved by hand. A request goes out as an `EventUI` on the context, the stack
 * puts the view in its layer, and the view's mediator comes and goes with it. A view that leaves
 * by itself signals its mediator, which asks for the removal with an event of its own. The current
 * stage and the stack's instance are shared by the whole process, so the fixture sets them up and
 * clears them around each test.
 */
#include "consts/LayersList.hpp"
#include "controllers/events/EventUI.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/mediators/PopupMediator.hpp"
#include "views/mediators/StageMediator.hpp"
#include "views/mediators/ViewMediator.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/mvc/Context.hpp"

#include "support/ManualRuntime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using bramble::EventUI;
using bramble::ViewClass;
using Names = std::vector<std::string>;

// A full screen that plays a one-second exit, as the game's screens do.
class ViewTrack : public bramble::BasicView {
public:
    // The names set by these views are what `childrenOf` reports, so the expected lists depend on
    // them.
    ViewTrack() { setName("ViewTrack"); }
    static ViewClass viewClass() { return ViewClass::of<ViewTrack>("ViewTrack"); }
    // Hiding does not remove the view: it stays in its layer until `HIDDEN`, sent 1.01 s later,
    // makes `MediatorTrack` ask for the removal.
    void hide(const std::string& transition = "none") override
    {
        BasicView::hide(transition);
        // The delayed call holds the view weakly, so waiting for it does not keep the view alive,
        // and nothing is sent if the view has gone meanwhile.
        std::weak_ptr<ViewTrack> self = std::static_pointer_cast<ViewTrack>(sharedSelf());
        platform::display::Stage::current()->juggler().delayCall(
            [self] {
                if (auto alive = self.lock())
                    alive->dispatchSignal(HIDDEN);
            },
            1.01);
    }
};

// The screen that makes the track leave.
class ViewPaddock : public bramble::BasicView {
public:
    ViewPaddock() { setName("ViewPaddock"); }
    static ViewClass viewClass() { return ViewClass::of<ViewPaddock>("ViewPaddock"); }
};

// A pop-up whose close ends with its closing signal 0.3 s later.
class ViewRosette : public bramble::BasicView {
public:
    ViewRosette() { setName("ViewRosette"); }
    static ViewClass viewClass() { return ViewClass::of<ViewRosette>("ViewRosette"); }
    // Only signals, and leaves the removal to `PopupMediator`. The class goes along as the
    // signal's data.
    void close()
    {
        std::weak_ptr<ViewRosette> self = std::static_pointer_cast<ViewRosette>(sharedSelf());
        platform::display::Stage::current()->juggler().delayCall(
            [self] {
                if (auto alive = self.lock())
                    alive->dispatchSignal(bramble::PopupMediator::CLICK_CLOSE, viewClass());
            },
            0.3);
    }
};

// The track leaves when the paddock arrives, and asks for its removal once its exit is over.
class MediatorTrack : public bramble::ViewMediator {
public:
    void onViewShow(EventUI& event) override
    {
        // The track's own showing, or that of a pop-up, must not start its exit, so the class is
        // compared first.
        if (event.clazz() == ViewPaddock::viewClass())
            view()->hide(event.transition());
    }
    void onSignal(const std::string& type, const std::any& data = {}) override
    {
        ViewMediator::onSignal(type, data);
        if (type == bramble::BasicView::HIDDEN) {
            // This request is what takes the track off its layer; without it the track would stay
            // beside the paddock after its exit.
            EventUI hide(EventUI::HIDE, this, ViewTrack::viewClass());
            dispatch(hide);
        }
    }
};

// A type of its own, so that the stack's mediator can be mapped to the root without matching other
// sprites.
class StageRoot : public platform::display::Sprite {};

// Wires the stack first, then the screens, as the game's context does.
class StageTestContext : public platform::mvc::Context {
public:
    using Context::Context;
    void startup() override
    {
        mediatorMap().mapView<StageRoot, bramble::StageMediator>();
        mediatorMap().mapView<ViewTrack, MediatorTrack, bramble::IView>();
        mediatorMap().mapView<ViewPaddock, bramble::ViewMediator, bramble::IView>();
        mediatorMap().mapView<ViewRosette, bramble::PopupMediator, bramble::IView>();
        Context::startup();
    }
};

class StageTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        // The order matters: the old stack is dropped first, the stage is made current before any
        // view asks for its juggler, and the root is on the stage before the context is built
        // around it.
        bramble::StageMediator::reset();
        stage = platform::display::Stage::create(1024, 768);
        platform::display::Stage::setCurrent(stage.get());
        stage->attachToRuntime(runtime);
        root = std::make_shared<StageRoot>();
        stage->addChild(root);
        context = platform::mvc::Context::create<StageTestContext>(root);
    }
    void TearDown() override
    {
        // The context goes first, while the stage is still there. `setCurrent` was given a raw
        // pointer, so it is cleared before the fixture's stage is destroyed.
        context.reset();
        stage->detachFromRuntime();
        platform::display::Stage::setCurrent(nullptr);
        bramble::StageMediator::reset();
    }

    void request(const char* type, const ViewClass& clazz, const std::string& layer)
    {
        // The event lives on this function's stack, and the test reads the layers right after the
        // call, without moving the clock: showing and hiding take effect during the dispatch.
        EventUI event(type, nullptr, clazz, nullptr, layer);
        context->dispatch(event);
    }
    Names childrenOf(const std::string& layer) const
    {
        Names names;
        auto stack = bramble::StageMediator::getInstance();
        // The dimmer is told by identity and not by name, so it shows up in the lists wherever it
        // stands among the pop-ups.
        for (const auto& child : stack->getLayer(layer)->children())
            names.push_back(child == stack->protectPopup() ? "dimmer" : child->name());
        return names;
    }
    bool hasMediator(const bramble::ViewClass& clazz, bool isPopup) const
    {
        auto view = bramble::StageMediator::getInstance()->findView(clazz, isPopup);
        // The lookup gives a view and the map wants a display object, hence the cast. A view that
        // is not found gives false, not a crash.
        auto display = std::dynamic_pointer_cast<platform::display::DisplayObject>(view);
        return display && context->mediatorMap().hasMediatorForView(display.get());
    }

    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<StageRoot> root;
    std::unique_ptr<platform::mvc::Context> context;
};

// One continuous story: each step starts from the layers, mediators and clock the previous one
// left, so steps cannot be reordered or dropped alone.
TEST_F(StageTest, ScreensAndPopupsComeAndGoThroughTheBus)
{
    Names layers;
    for (const auto& child : root->children())
        layers.push_back(child->name());
    ASSERT_EQ(layers, (Names{"background", "sheep", "screen", "hud", "popup", "high", "popupHigh"}));
    ASSERT_EQ(context->mediatorMap().size(), 1u) << "the stack alone";
    auto stack = bramble::StageMediator::getInstance();
    const platform::display::Quad& dimmer = *stack->protectPopup();

    request(EventUI::SHOW, ViewTrack::viewClass(), "screen");
    EXPECT_EQ(childrenOf("screen"), Names{"ViewTrack"});
    EXPECT_TRUE(hasMediator(ViewTrack::viewClass(), false));

    request(EventUI::SHOW, ViewRosette::viewClass(), "popup");
    EXPECT_EQ(childrenOf("popup"), (Names{"dimmer", "ViewRosette"}));
    EXPECT_TRUE(hasMediator(ViewRosette::viewClass(), true));
    runtime.advance(0.5);
    EXPECT_TRUE(dimmer.visible());
    EXPECT_DOUBLE_EQ(dimmer.alpha(), 0.5);
    // Three: the stack's, the track's and the pop-up's.
    EXPECT_EQ(context->mediatorMap().size(), 3u);

    // The pop-up closes itself; its mediator asks for the removal.
    auto rosette = std::dynamic_pointer_cast<ViewRosette>(stack->findView(ViewRosette::viewClass(), true));
    ASSERT_NE(rosette, nullptr);
    rosette->close();
    // 0.4 s passes the pop-up's 0.3 s delay, so the closing signal has been sent and answered.
    runtime.advance(0.4);
    EXPECT_EQ(stack->findView(ViewRosette::viewClass(), true), nullptr);
    EXPECT_EQ(childrenOf("popup"), Names{"dimmer"});
    EXPECT_EQ(context->mediatorMap().size(), 2u) << "the pop-up's mediator went with it";
    // The dimmer outlives the pop-up in its layer and needs this further time before it is hidden.
    runtime.advance(0.4);
    EXPECT_FALSE(dimmer.visible());

    // The paddock arrives; the track plays its exit and then asks to go.
    request(EventUI::SHOW, ViewPaddock::viewClass(), "screen");
    EXPECT_EQ(childrenOf("screen"), (Names{"ViewTrack", "ViewPaddock"}));
    // 0.9 s is short of the 1.01 s exit; the 0.2 s that follow bring it to 1.1 s, past the signal.
    runtime.advance(0.9);
    EXPECT_EQ(childrenOf("screen"), (Names{"ViewTrack", "ViewPaddock"})) << "still leaving";
    runtime.advance(0.2);
    EXPECT_EQ(childrenOf("screen"), Names{"ViewPaddock"});
    EXPECT_EQ(context->mediatorMap().size(), 2u);

    // The paddock has no exit of its own, so it is gone at once, with no time advanced.
    request(EventUI::HIDE, ViewPaddock::viewClass(), "screen");
    EXPECT_TRUE(childrenOf("screen").empty());
    EXPECT_EQ(context->mediatorMap().size(), 1u) << "every screen's mediator is gone";
}

} // namespace
