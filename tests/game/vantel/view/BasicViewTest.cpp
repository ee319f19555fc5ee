/*
 * Takes screens through registration, signals, hiding and removal, partly through the IView
 * interface. RecordingView notes the layouts it is asked to build and opens a protected field to
 * the checks, while WaitingView has a delayed call on a juggler that must disappear with the
 * screen. Time passes only where a test advances a stage, so a pending call can be counted before
 * and after a removal.
 */
#include "vantel/view/BasicView.hpp"

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {
namespace {

class RecordingView : public BasicView {
public:
    using BasicView::BasicView;
    std::vector<std::string> built;
    std::shared_ptr<IDataBuilder> record() const { return _dataBuilder; }

    // An exit that is over at once.
    void hide(const std::string& transition) override
    {
        // The base part runs first, then HIDDEN goes out within the same call, so listeners have
        // heard it when hide returns.
        BasicView::hide(transition);
        dispatchSignal(HIDDEN);
    }

protected:
    // Only notes the name, so the tests need no layout data.
    void buildLayout(const std::string& name) override { built.push_back(name); }
};

// An empty record will do, since only its identity is compared.
struct DataBuilderHome : IDataBuilder {};

TEST(BasicViewTest, RegisterBuildsOnlyANamedLayout)
{
    const struct {
        std::string name;
        bool builds;
    } cases[] = {{"none", false}, {"", false}, {"home", true}};
    for (const auto& c : cases) {
        RecordingView view(c.name);
        view.registerView();
        EXPECT_EQ(view.built.size(), c.builds ? 1u : 0u) << c.name;
        if (c.builds) {
            EXPECT_EQ(view.built.front(), c.name);
        }
    }
    // A view made without a name behaves like one named "none": it registers and builds nothing.
    RecordingView byDefault;
    byDefault.registerView();
    EXPECT_TRUE(byDefault.built.empty());
}

TEST(BasicViewTest, ScreenContractThroughTheInterface)
{
    auto view = std::make_shared<RecordingView>("home");
    // The calls go through the interface, while view keeps the concrete type that record() needs.
    IView& screen = *view;
    std::vector<std::string> heard;
    const auto id =
        screen.addSignal([&](const std::string& type, const std::any&) { heard.push_back(type); });

    auto record = std::make_shared<DataBuilderHome>();
    screen.update(record);
    EXPECT_EQ(view->record(), record);

    screen.dispatchSignal("ViewHome.PLAY");
    screen.hide("CLOSE");
    // The transition "CLOSE" is not passed on as a signal; hide is heard only as HIDDEN.
    EXPECT_EQ(heard, (std::vector<std::string>{"ViewHome.PLAY", "BasicView.HIDDEN"}));

    // Removing a signal answers with the id that was removed.
    EXPECT_EQ(screen.removeSignal(id), id);
    screen.remove();
    EXPECT_TRUE(view->destroyed());
    screen.dispatchSignal("ViewHome.PLAY");
    EXPECT_EQ(heard.size(), 2u);
}

// A screen that waits a second for something, as the intro does while the loading goes on. Its
// call reaches into the screen: run after the screen is gone, it would touch freed memory.
class WaitingView : public BasicView {
public:
    explicit WaitingView(std::function<void(const std::shared_ptr<platform::display::DelayedCall>&)> schedule)
    {
        // The callback captures a bare this, which keeps nothing alive; lifetime() is what ties
        // the call to the screen.
        auto call =
            std::make_shared<platform::display::DelayedCall>([this] { ++_woken; }, 1.0, lifetime());
        // This still runs inside the constructor, before any shared_ptr owns the screen, so the
        // schedule is given the call alone.
        schedule(call);
    }
    int woken() const { return _woken; }

private:
    int _woken = 0;
};

TEST(BasicViewTest, AScreenRemovedWhileItsDelayedCallIsPendingTakesTheCallAlong)
{
    namespace display = platform::display;
    struct Case {
        const char* what;
        bool onCurrentStage;
        bool placed;
        // The view comes as a reference to the test's own pointer, so that a case can reset it and
        // free the screen.
        std::function<void(std::shared_ptr<WaitingView>&, display::Sprite& layer)> removal;
    };
    const std::vector<Case> cases = {
        {"torn down by the stack", true, true, [](auto& view, auto&) { view->remove(); }},
        {"taken off its layer", true, true, [](auto& view, auto&) { view->removeFromParent(); }},
        {"its layer taken off the stage", true, true, [](auto&, auto& layer) { layer.removeFromParent(); }},
        {"taken off a stage that is not the current one", false, true,
         [](auto& view, auto&) { view->removeFromParent(); }},
        // Never placed, as when a build stops half-way.
        {"freed without its teardown", true, false, [](auto& view, auto&) { view.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        display::Stage::setCurrent(nullptr);
        auto current = display::Stage::create(100, 100);
        auto other = display::Stage::create(100, 100);
        display::Stage::setCurrent(current.get());
        // The stage whose juggler holds the call. It differs from the current one in one case,
        // which shows that the clean-up does not depend on the current stage.
        display::Stage& home = c.onCurrentStage ? *current : *other;
        auto layer = home.addChild(std::make_shared<display::Sprite>());
        auto view = std::make_shared<WaitingView>([&](const std::shared_ptr<display::DelayedCall>& call) {
            // addDelayVantel puts the call on the current stage's juggler, so for the other stage
            // it is added by hand.
            if (c.onCurrentStage)
                addDelayVantel(call);
            else
                other->juggler().add(call);
        });
        if (c.placed)
            layer->addChild(view);
        // One call must be waiting, or the count of 0 after the removal would mean nothing.
        ASSERT_EQ(home.juggler().size(), 1u);

        c.removal(view, *layer);
        // The call has to be gone at once, not merely skipped when it falls due.
        EXPECT_EQ(home.juggler().size(), 0u);
        // Two seconds are more than the call's delay of one, so a call left on either juggler
        // would run here.
        current->advanceTime(2);
        other->advanceTime(2);
        // After a reset there is no screen left to ask, and the juggler's size is the check.
        if (view) {
            EXPECT_EQ(view->woken(), 0);
        }
    }
    display::Stage::setCurrent(nullptr);
}

TEST(BasicViewTest, ViewClassCreatesTheScreen)
{
    const ViewClass clazz = ViewClass::of<RecordingView>("ViewHome");
    std::shared_ptr<IView> made = clazz.create();
    ASSERT_NE(made, nullptr);
    // The screen comes back as IView, and this cast shows that the same object is also a display
    // object.
    EXPECT_NE(std::dynamic_pointer_cast<platform::display::DisplayObject>(made), nullptr);
}

} // namespace
} // namespace bramble
