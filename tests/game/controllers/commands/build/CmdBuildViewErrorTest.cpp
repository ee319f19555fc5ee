/*
 * Follows a warning from its request to its close, with the real command, view and mediator wired
 * in SetUp. warn() sends a record whose callback notes its message in a list, and liveWarning()
 * looks up what the stack then shows. Touch, the clock and that list together tell whether a
 * warning was shown, dropped or finished.
 */
#include "controllers/commands/build/CmdBuildViewError.hpp"

#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "views/components/ViewWarning.hpp"
#include "views/mediators/MediatorWarning.hpp"

#include "game/views/components/ShellScreensFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shell_test {
namespace {

using bramble::DataBuilderWarning;
using bramble::EventUI;
using bramble::ViewWarning;

class CmdBuildViewErrorTest : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        context->mediatorMap().mapView<ViewWarning, bramble::MediatorWarning, bramble::IView>();
        bramble::ViewClass::define(ViewWarning::viewClass());
        context->commandMap().mapEvent<bramble::CmdBuildViewError, EventUI>(EventUI::CMD_BUILD_WARNING);
    }

    // As a sender asks: the record travels with the request.
    void warn(const std::string& message)
    {
        auto record = std::make_shared<DataBuilderWarning>();
        record->message = message;
        // The message is captured by value, because the callback runs long after warn() has
        // returned.
        record->callback2 = [this, message] { ran.push_back(message); };
        // The request asks for the "popup" layer, yet the test finds the view on "popupHigh": the
        // command picks the layer itself.
        EventUI event(EventUI::CMD_BUILD_WARNING, nullptr, ViewWarning::viewClass(), record, "popup");
        context->dispatch(event);
    }

    std::shared_ptr<ViewWarning> liveWarning() const
    {
        return std::dynamic_pointer_cast<ViewWarning>(stack()->findView(ViewWarning::viewClass(), true));
    }

    Names ran;
};

TEST_F(CmdBuildViewErrorTest, ShowsTheRecordAboveEverythingAndGivesTouchBackAfterASecond)
{
    // Touch starts switched on, so finding it off after the warning proves that the command locked
    // it.
    stage->setTouchable(true);
    warn("No network");
    auto warning = liveWarning();
    ASSERT_NE(warning, nullptr) << "nothing to load: it shows at once";
    EXPECT_EQ(warning->parent(), stack()->getLayer("popupHigh").get()) << "above every other screen";
    ASSERT_NE(warning->record(), nullptr);
    EXPECT_EQ(warning->record()->message, "No network");
    EXPECT_FALSE(stage->touchable());
    // The two steps stand on either side of one second: still locked at 0.9, free again at 1.1.
    runtime.advance(0.9);
    EXPECT_FALSE(stage->touchable());
    runtime.advance(0.2);
    EXPECT_TRUE(stage->touchable());
}

TEST_F(CmdBuildViewErrorTest, ASecondWarningIsDroppedAndTheCloseRemovesTheFirstBeforeItsCallback)
{
    warn("first");
    auto first = liveWarning();
    ASSERT_NE(first, nullptr);
    warn("second");
    EXPECT_EQ(liveWarning(), first);
    runtime.advance(1.1);

    first->close();
    runtime.advance(0.35);
    EXPECT_EQ(liveWarning(), nullptr) << "its mediator had it removed";
    EXPECT_TRUE(first->destroyed());
    // The extra second gives any late callback time to run before the list is compared.
    runtime.advance(1);
    EXPECT_EQ(ran, Names{"first"}) << "the dropped warning's callbacks never run";
}

} // namespace
} // namespace shell_test
