/*
 * Checks the ties between a mediator, its screen and the event bus: the mediator hears show, hide
 * and update requests while its screen lives, and logs the signals that screen dispatches. The
 * fixture cases send requests through the screen stack and read one shared journal, so the order
 * of its lines is the order in which screens and mediators acted. The last case wires screen,
 * mediator, bus and injector by hand to end their lives in different orders. The debug flag and
 * the logger list are global, so the tests put them back.
 */
#include "views/mediators/ViewMediator.hpp"

#include "controllers/events/EventUI.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/mvc/Injector.hpp"

#include "game/views/mediators/ScreenFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace screen_test {
namespace {

using bramble::EventUI;
using bramble::ViewMediator;
using Names = std::vector<std::string>;

// Notes the three screen requests it hears.
class HearingMediator : public ViewMediator {
public:
    // The name written is that of the screen the request is about, not of the mediator's own
    // screen: the mediator of ViewHome writes "show ViewMaps".
    void onViewShow(EventUI& event) override { journal().push_back("show " + event.clazz().name()); }
    void onViewHide(EventUI& event) override { journal().push_back("hide " + event.clazz().name()); }
    void onViewUpdate(EventUI& event) override { journal().push_back("update " + event.clazz().name()); }
};

class ViewMediatorTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        mapScreen<ViewHome, HearingMediator>();
        mapScreen<ViewMaps>();
    }
    void TearDown() override
    {
        // The flag is static, so a test that turns it off would otherwise silence the mediators of
        // later tests.
        ViewMediator::DEBUG = true;
        ScreenFixture::TearDown();
    }
};

TEST_F(ViewMediatorTest, HearsEveryScreenRequestWhileItsScreenLives)
{
    show(ViewHome::viewClass());
    journal().clear();
    show(ViewMaps::viewClass());
    send(EventUI::UPDATE, ViewHome::viewClass(), "screen");
    hide(ViewMaps::viewClass());
    // ViewMaps is gone by now, so no line of its own follows, yet the mediator of ViewHome still
    // hears the request.
    send(EventUI::UPDATE, ViewMaps::viewClass(), "screen");
    // The stack hears first: a new screen exists, a removed one is gone, when mediators hear.
    EXPECT_EQ(journal(), (Names{"Mediator of ViewMaps.onRegister", "ViewMaps.register", "ViewMaps.update()",
                                "ViewMaps.show(none)", "show ViewMaps", "update ViewHome", "ViewMaps.remove",
                                "Mediator of ViewMaps.onRemove", "hide ViewMaps", "update ViewMaps"}));

    hide(ViewHome::viewClass());
    journal().clear();
    show(ViewMaps::viewClass());
    send(EventUI::UPDATE, ViewMaps::viewClass(), "screen");
    // The screen's own line, "ViewMaps.show(none)", has the words the other way round and does not
    // match, so a match means a mediator still listens.
    for (const std::string& line : journal())
        EXPECT_EQ(line.find("show ViewMaps"), std::string::npos) << "heard after its screen went: " << line;
    EXPECT_FALSE(noted("update ViewMaps"));
}

TEST_F(ViewMediatorTest, LogsTheScreensSignalsWhileDebugIsOn)
{
    show(ViewHome::viewClass());
    auto screen = stack()->findView(ViewHome::viewClass(), false);
    ASSERT_NE(screen, nullptr);

    screen->dispatchSignal("ViewHome.CLICK");
    screen->dispatchSignal("ViewHome.PICK", platform::Value(3));
    EXPECT_EQ(log->count("i:Info : _onSignal → type = ViewHome.CLICK"), 1u);
    EXPECT_EQ(log->count("i:Info : _onSignal → type = ViewHome.PICK / data ↓\n3"), 1u);

    // The mediator is registered already, so the flag must be read when a signal arrives, not once
    // at registration.
    ViewMediator::DEBUG = false;
    screen->dispatchSignal("ViewHome.QUIET");
    EXPECT_EQ(log->count("i:Info : _onSignal → type = ViewHome.QUIET"), 0u);
}

TEST(ViewMediatorAlone, AScreenNeverCallsAMediatorThatLeftOrWentAway)
{
    auto logger = std::make_shared<vantel_test::RecordingLogger>();
    bramble::Log::reset();
    bramble::Log::addLogger(logger);
    auto bus = std::make_shared<platform::EventDispatcher>();
    auto injector = std::make_shared<platform::mvc::Injector>();

    auto screen = std::make_shared<ViewHome>();
    auto mediator = std::make_shared<HearingMediator>();
    mediator->setContext(screen, bus, injector);
    mediator->onRegister();
    mediator->onRemove();
    screen->dispatchSignal("after remove");

    auto dropped = std::make_shared<HearingMediator>();
    dropped->setContext(screen, bus, injector);
    dropped->onRegister();
    // Let go without onRemove while the screen lives on, so the screen must not keep a bare
    // pointer to it.
    dropped.reset();
    screen->dispatchSignal("after drop");
    EXPECT_EQ(logger->count("i:Info : _onSignal"), 0u);

    // Its screen destroyed, then gone altogether: leaving still works.
    for (bool drop : {false, true}) {
        auto doomed = std::make_shared<ViewHome>();
        auto left = std::make_shared<HearingMediator>();
        left->setContext(doomed, bus, injector);
        left->onRegister();
        doomed->remove();
        if (drop)
            doomed.reset();
        left->onRemove();
        // The bus listeners must go even when there is no screen left to unhook from.
        EXPECT_EQ(left->eventMap().size(), 0u);
    }
    bramble::Log::reset();
}

} // namespace
} // namespace screen_test
