/*
 * Checks how a clash between the local and the cloud save is settled. A pair of records goes out
 * on a private bus, where the mapped command verifies both and answers with a resolve event for
 * the single good copy or with a request for the conflict pop-up. Listeners on the same bus store
 * that answer in the fixture's members, which the tests then compare. Good records come from
 * record() and damaged ones from tampered(), both in ConflictFixture.
 */
#include "controllers/commands/cloudSave/CmdCloudSaveConflit.hpp"

#include "controllers/commands/build/datas/DataBuilderConflict.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelLevels.hpp"
#include "utils/cloud/cloudDataSignature.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/mvc/CommandMap.hpp"
#include "platform/mvc/Injector.hpp"

#include "game/controllers/commands/cloudSave/ConflictFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cloud_test {
namespace {

using namespace bramble;
using platform::Value;

// The conflict command on a bus of its own, with what it sends heard.
class CmdCloudSaveConflitTest : public ConflictFixture {
protected:
    void SetUp() override
    {
        ConflictFixture::SetUp();
        // The command takes its bus and its levels from the injector, so both must be mapped
        // before the first conflict. It has to be the bus listened to below, or the answers would
        // go unheard.
        injector->mapValue<platform::EventDispatcher>(bus);
        injector->mapValue<ModelLevels>(levels);
        commands.mapEvent<CmdCloudSaveConflit, EventCloudSave>(EventCloudSave::CMD_CONFLICT);
        for (const char* type : {EventCloudSave::CMD_RESOLVE_CONFLICT_LOCAL, EventCloudSave::CMD_RESOLVE_CONFLICT_REMOTE})
            bus->addEventListener(type, [this](platform::Event& event) {
                // The cast is to a reference, so an event of another class throws instead of
                // leaving empty records behind.
                auto& resolve = dynamic_cast<EventCloudSave&>(event);
                heard.push_back(resolve.type());
                sentLocal = resolve.localData();
                sentRemote = resolve.remoteData();
            });
        bus->addEventListener(EventUI::CMD_BUILD_CONFLICT, [this](platform::Event& event) {
            auto& build = dynamic_cast<EventUI&>(event);
            heard.push_back(build.type() + " " + build.clazz().name() + " " + build.layer() + " " + build.transition());
            popup = std::dynamic_pointer_cast<DataBuilderConflict>(build.dataBuilder());
        });
    }

    void conflict(std::shared_ptr<SaveModel> local, std::shared_ptr<SaveModel> remote)
    {
        heard.clear();
        // The test tells a pop-up from an automatic choice by whether this pointer is set, so one
        // left over from an earlier conflict would send it down the wrong branch.
        popup.reset();
        sentLocal = sentRemote = nullptr;
        EventCloudSave event(EventCloudSave::CMD_CONFLICT, nullptr, std::move(local), std::move(remote));
        bus->dispatchEvent(event);
    }

    std::shared_ptr<platform::EventDispatcher> bus = std::make_shared<platform::EventDispatcher>();
    std::shared_ptr<platform::mvc::Injector> injector = std::make_shared<platform::mvc::Injector>();
    // Built from the bus and the injector, so it must stay declared after them: members are
    // initialised in the order of declaration.
    platform::mvc::CommandMap commands{bus, injector};
    std::vector<std::string> heard;
    std::shared_ptr<DataBuilderConflict> popup;
    std::shared_ptr<SaveModel> sentLocal;
    std::shared_ptr<SaveModel> sentRemote;
};

// Written out instead of taken from the event classes, so a change to an event's text shows up as
// a failure here.
const char* kLocal = "EventCloudSave.CMD_RESOLVE_CONFLICT_LOCAL";
const char* kRemote = "EventCloudSave.CMD_RESOLVE_CONFLICT_REMOTE";
const char* kPopup = "UIEvent.CMD_BUILD_CONFLICT ViewConflict popupHigh RightToLeft";

TEST_F(CmdCloudSaveConflitTest, ExactlyOnePassingCopyWinsWithoutAskingOtherwiseThePlayerChooses)
{
    // In this notation UTC-2 lies two hours east of UTC. That is why the row without records,
    // whose stamp counts as 0, shows 02h00m00s on 1 January 1970.
    useZone("UTC-2");
    // 300 experience is past the end of level 2 at 250, hence level 3. The wins 1, 0 and 2 give
    // two races won, not three.
    auto local = record(saveWith(300, {1, 0, 2}), 1749107224);  // level 3, 2 won, 5 June 09:07:04
    auto remote = record(saveWith(80, {1}), 1735682400);        // level 2, 1 won, 1 January 00:00:00
    // Tampering alters the payload and leaves the stamp as it was, so a failed copy can still show
    // its own date.
    auto badLocal = tampered(local);
    auto badRemote = tampered(remote);
    struct Case {
        const char* name;
        std::shared_ptr<SaveModel> local;
        std::shared_ptr<SaveModel> remote;
        const char* sent;
        const char* dateLocal;
        const char* dateRemote;
    };
    // The two date columns stay empty in the rows settled automatically, as they are compared only
    // when a pop-up was requested.
    const std::vector<Case> cases = {
        {"only the local copy passes", local, badRemote, kLocal, "", ""},
        {"only the cloud copy passes", badLocal, remote, kRemote, "", ""},
        {"no cloud copy at all", local, nullptr, kLocal, "", ""},
        {"both pass", local, remote, kPopup,
         "Date: 05/06/2025\nTime: 09h07m04s\nLevel: 3\nWon: 2", "Date: 01/01/2025\nTime: 00h00m00s\nLevel: 2\nWon: 1"},
        // Neither can be trusted: both show level 1 and nothing won, with their own dates.
        {"both fail", badLocal, badRemote, kPopup,
         "Date: 05/06/2025\nTime: 09h07m04s\nLevel: 1\nWon: 0", "Date: 01/01/2025\nTime: 00h00m00s\nLevel: 1\nWon: 0"},
        {"no records", nullptr, nullptr, kPopup,
         "Date: 01/01/1970\nTime: 02h00m00s\nLevel: 1\nWon: 0", "Date: 01/01/1970\nTime: 02h00m00s\nLevel: 1\nWon: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conflict(c.local, c.remote);
        EXPECT_EQ(heard, std::vector<std::string>{c.sent});
        if (popup) {
            EXPECT_EQ(popup->dateLocal, c.dateLocal);
            EXPECT_EQ(popup->dateRemote, c.dateRemote);
            EXPECT_EQ(popup->levelLocal, 0) << "the levels travel inside the summaries";
            EXPECT_EQ(popup->levelRemote, 0);
        } else {
            // The automatic choice hands on the very records it was given.
            EXPECT_EQ(sentLocal, c.local);
            // The losing copy travels too, even when it failed the check; in the row with no cloud
            // copy it is null.
            EXPECT_EQ(sentRemote, c.remote);
        }
    }
}

// Signed with a real salt but not a save inside: it cannot be applied, so it cannot be kept.
TEST_F(CmdCloudSaveConflitTest, ACopyThatVerifiesButDoesNotReadBackCountsAsFailing)
{
    const std::string garbage = "aGVsbG8gd29ybGQgaGVsbG8gd29ybGQ=";
    // The hash is computed over this very text with the same index, 2, so the signature check
    // passes and just the reading of the save can fail.
    auto unreadable = std::make_shared<SaveModel>(
        Value::object({{"timestamp", kNow}, {"index", 2}, {"save", garbage},
                       {"hash", cloudDataSignature(garbage, 2).value()}, {"hashVersion", "1.0.0"}}),
        3, 12);
    auto local = record(saveWith(300, {1}), kNow);
    conflict(local, unreadable);
    EXPECT_EQ(heard, std::vector<std::string>{kLocal});
    EXPECT_TRUE(warned("does not read back"));

    // The same pair with the sides swapped: both copies carry the same stamp, so the result rests
    // on which one reads back.
    conflict(unreadable, local);
    EXPECT_EQ(heard, std::vector<std::string>{kRemote});
}

} // namespace
} // namespace cloud_test
