#include "controllers/commands/application/CmdSave.hpp"

#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelDownload.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/SaveTypes.hpp"

#include "ApplicationFixture.hpp"
#include "support/RecordingCloudService.hpp"
#include "utils/getTimeStamp.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

// A database that takes every write and keeps count of them; its commit can fail, as on a full
// disk.
class CountingStorage : public SQLStorageFake {
public:
    platform::storage::SqlResult execute(const std::string& statement, const platform::Value& values) override
    {
        ++writes;
        return SQLStorageFake::execute(statement, values);
    }
    platform::Status commit() override
    {
        return commitFails ? platform::Status::failure("database or disk is full") : platform::Status();
    }

    int writes = 0;
    bool commitFails = false;
};

// Notes each push in the fixture's list of what was heard, so its order shows.
class RecordingCloudSave : public ModelCloudSave {
public:
    explicit RecordingCloudSave(std::vector<std::string>& heard) : _heard(heard) {}
    void saveCloud() override { _heard.push_back("saveCloud"); }

private:
    std::vector<std::string>& _heard;
};

class CmdSaveTest : public ApplicationFixture {
protected:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        user->setStorage(storage);
        user->create();
        ftu->setStorage(storage);
        modelSave->setStorage(storage);
        modelSave->setModels({user, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, ftu}, user);
        injector->mapValue<ModelSave>(modelSave);
        injector->mapValue<ModelUser>(user);
        injector->mapValue<ModelFTU>(ftu);
        // A service that refuses the connection, as with none running, unless a test answers.
        cloud->refuse = true;
        injector->mapValue<ICloudService>(cloud);
        injector->mapSingleton<ModelPacks>();
        injector->mapSingleton<ModelMarketing>();
        injector->mapSingleton<ModelDownload>();
        injector->mapSingleton<ModelCloud>();
        injector->mapValue<ModelCloudSave>(std::make_shared<RecordingCloudSave>(heard));
        commands->mapEvent<CmdSave, EventApplication>(EventApplication::CMD_SAVE);
        hear({EventUI::CMD_BUILD_WAITING, EventUI::HIDE});
    }

    // One chapter, finished or still to play.
    void tutorial(bool chapterPending)
    {
        auto chapter = std::make_shared<VOFTU>();
        chapter->setFinished(!chapterPending);
        ftu->setFtus({chapter});
    }

    std::shared_ptr<CountingStorage> storage = std::make_shared<CountingStorage>();
    std::shared_ptr<ModelUser> user = std::make_shared<ModelUser>();
    std::shared_ptr<ModelFTU> ftu = std::make_shared<ModelFTU>();
    std::shared_ptr<ModelSave> modelSave = std::make_shared<ModelSave>();
    std::shared_ptr<testing_support::RecordingCloudService> cloud =
        std::make_shared<testing_support::RecordingCloudService>();
};

TEST_F(CmdSaveTest, CountsWritesAndPushesAsTheRequestAndTheTutorialSay)
{
    struct Case {
        const char* name;
        platform::Value data;
        const char* saveType;
        bool actionRunning;  // FTU of FTUStates
        bool chapterPending; // the tutorial model has a chapter to play
        int playerFtu;       // the player's tutorial flag
        int versionRise;
        bool written;
        std::vector<std::string> cloud; // what reaches the cloud, in order
    };
    const std::vector<std::string> authThenPush = {"UIEvent.CMD_BUILD_WAITING ViewWaiting high RightToLeft",
                                                   "UIEvent.HIDE ViewWaiting high RightToLeft", "saveCloud"};
    // clang-format off
    const std::vector<Case> cases = {
        {"write only, remote",             false, SaveTypes::REMOTE, false, false, 1, 0, true,  {}},
        {"no data, remote",                nullptr, SaveTypes::REMOTE, false, false, 1, 0, true, {}},
        {"counted, local",                 true,  SaveTypes::LOCAL,  false, false, 1, 1, true,  {}},
        {"counted as 1, remote, expired",  1,     SaveTypes::REMOTE, false, false, 1, 1, true,  authThenPush},
        {"counted, first tutorial",        true,  SaveTypes::REMOTE, true,  true,  0, 1, false, {}},
        {"write only, first tutorial",     false, SaveTypes::LOCAL,  true,  true,  0, 0, false, {}},
        {"counted, later chapter",         true,  SaveTypes::LOCAL,  true,  true,  1, 1, true,  {}},
        {"counted, every chapter done",    true,  SaveTypes::LOCAL,  true,  false, 0, 1, true,  {}},
        {"counted, between two actions",   true,  SaveTypes::LOCAL,  false, true,  0, 1, true,  {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        storage->writes = 0;
        modelSave->v = 4;
        modelSave->saveType = c.saveType;
        FTUStates::FTU = c.actionRunning;
        tutorial(c.chapterPending);
        user->user()->setFtu(c.playerFtu);

        send(EventApplication::CMD_SAVE, c.data);

        EXPECT_EQ(modelSave->v, 4 + c.versionRise);
        EXPECT_EQ(storage->writes > 0, c.written) << storage->writes << " writes";
        EXPECT_EQ(heard, c.cloud);
    }
}

// A counted save that does not reach the disk still counts, and pushes nothing: the cloud would
// only get the last save's data again. The next one that reaches the disk pushes.
TEST_F(CmdSaveTest, ASaveThatFailsIsNotPushed)
{
    modelSave->saveType = SaveTypes::REMOTE;
    modelSave->v = 4;
    user->user()->setFtu(1);
    storage->commitFails = true;

    send(EventApplication::CMD_SAVE, true);
    EXPECT_EQ(modelSave->v, 5);
    EXPECT_TRUE(heard.empty());

    storage->commitFails = false;
    send(EventApplication::CMD_SAVE, true);
    EXPECT_EQ(modelSave->v, 6);
    EXPECT_EQ(heard.back(), "saveCloud");
}

// A session that is still open is pushed to at once; one that failed is tried again next time.
TEST_F(CmdSaveTest, AnOpenSessionPushesWithoutAuthenticatingAgain)
{
    modelSave->saveType = SaveTypes::REMOTE;
    user->user()->setFtu(1);
    cloud->refuse = false;
    cloud->replies = {
        {"authenticate", platform::Value::object({{"auid", "12"}, {"expire", getTimeStamp() + 3600}})},
        {"setLocale", true},
        {"getConfig", platform::Value::object()},
    };

    send(EventApplication::CMD_SAVE, true);
    send(EventApplication::CMD_SAVE, true);
    EXPECT_EQ(cloud->count("authenticate"), 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"UIEvent.CMD_BUILD_WAITING ViewWaiting high RightToLeft",
                                               "UIEvent.HIDE ViewWaiting high RightToLeft", "saveCloud",
                                               "saveCloud"}));

    injector->getInstance<ModelCloud>()->deauthentication();
    cloud->refuse = true;
    send(EventApplication::CMD_SAVE, true);
    send(EventApplication::CMD_SAVE, true);
    EXPECT_EQ(cloud->count("authenticate"), 3u);
    EXPECT_EQ(heard.back(), "saveCloud");
}

} // namespace
} // namespace bramble::test
