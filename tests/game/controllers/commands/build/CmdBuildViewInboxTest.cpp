/*
 * Opens the inbox pop-up with and without a record and checks the SHOW event and the data that
 * reaches the view. Both tests send their request through ask(), which fixes the view name and the
 * popup layer.
 */
#include "controllers/commands/build/CmdBuildViewInbox.hpp"

#include "controllers/commands/build/datas/DataBuilderInbox.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "views/components/ViewInbox.hpp"

#include "game/controllers/commands/build/BuildViewFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

class CmdBuildViewInboxTest : public BuildViewFixture<CmdBuildViewInbox, DataBuilderInbox> {
protected:
    CmdBuildViewInboxTest() : BuildViewFixture(EventUI::CMD_BUILD_INBOX, "popupInbox") {}

    void ask(std::shared_ptr<IDataBuilder> record, const std::string& transition = "RightToLeft")
    {
        EventUI request(EventUI::CMD_BUILD_INBOX, nullptr, ViewClass("ViewInbox"), std::move(record), "popup",
                        transition);
        state->bus->dispatchEvent(request);
    }
};

// As the inbox reading asks for it: the list it read goes to the pop-up as it is.
TEST_F(CmdBuildViewInboxTest, ShowsTheListItIsGivenOnThePopupLayer)
{
    auto record = std::make_shared<DataBuilderInbox>();
    record->requests = {std::make_shared<VOInboxRequest>(), std::make_shared<VOInboxRequest>()};
    ask(record);
    EXPECT_EQ(heard, std::vector<std::string>{"UIEvent.SHOW ViewInbox popup RightToLeft"});
    // The pointers are compared, so the two requests reach the pop-up in the sender's own record
    // and not in a rebuilt one.
    EXPECT_EQ(data, record);
    EXPECT_FALSE(_stage->touchable());
    advance(1.1);
    EXPECT_TRUE(_stage->touchable());
}

TEST_F(CmdBuildViewInboxTest, WithoutARecordTheInboxOpensEmptyAndWarns)
{
    // A null record is a valid request: the command supplies an empty one of its own, so the view
    // still has data to read, and leaves a message with its name in the log.
    ask(nullptr, "none");
    EXPECT_EQ(heard, std::vector<std::string>{"UIEvent.SHOW ViewInbox popup none"});
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->requests.empty());
    EXPECT_TRUE(logger->contains("CmdBuildViewInbox"));
}

} // namespace
} // namespace bramble::test
