/*
 * Checks that the root sprite does its start-up work only on arriving on a stage, and does it
 * once. Each test builds a root, adds it to a parent and reads results from static accessors as
 * well as from the root. Because that state outlives a single test, the fixture resets it before
 * and after, and meanwhile points the application and storage folders at temporary directories. An
 * observer hook lets the second test look at the moment the context is made.
 */
#include "BrambleSprint.hpp"

#include "BrambleSprintContext.hpp"
#include "config/ConfigApplication.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/mediators/StageMediator.hpp"
#include "platform/display/Stage.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Settings.hpp"
#include "support/TestPaths.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "game/utils/tween/StageFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using bramble::BrambleSprint;
using bramble::BrambleSprintContext;
using bramble::GetVantelAssets;

class BrambleSprintTest : public utils_test::StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        resetAll();
        _oldApp = platform::storage::Folders::appDir();
        _oldStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setAppDir(_app.path());
        platform::storage::Folders::setStorageDir(_storage.path());
    }
    void TearDown() override
    {
        if (root)
            root->removeFromParent();
        root.reset();
        resetAll();
        // The old folders go back before the settings are reloaded, so that the reload works over
        // them and not over the scratch directories.
        platform::storage::Folders::setAppDir(_oldApp);
        platform::storage::Folders::setStorageDir(_oldStorage);
        // The start-up read the settings and defined screens over the scratch folders.
        platform::storage::Settings::reload();
        bramble::ViewClass::resetDefinitions();
        StageFixture::TearDown();
    }
    static void resetAll()
    {
        bramble::test::resetStartUpWorld();
        bramble::ScaleFactor::reset();
        bramble::StageMediator::reset();
        // A test's observer captures its locals by reference, so it must not stay installed once
        // the test body has ended.
        BrambleSprint::setContextObserver(nullptr);
    }

    testing_support::TempDir _app;
    testing_support::TempDir _storage;
    std::filesystem::path _oldApp;
    std::filesystem::path _oldStorage;
    std::shared_ptr<BrambleSprint> root;
};

TEST_F(BrambleSprintTest, NothingHappensOffTheStage)
{
    root = std::make_shared<BrambleSprint>();
    // This parent is itself on no stage, so gaining it must not count as an arrival.
    auto holder = std::make_shared<platform::display::Sprite>();
    holder->addChild(root);
    EXPECT_EQ(root->context(), nullptr);
    EXPECT_EQ(GetVantelAssets::scaleFactor(), 0);
}

TEST_F(BrambleSprintTest, StoresTheFactorsBeforeTheContextStartsAndMakesItOnce)
{
    stage->setStageWidth(1136);
    stage->setStageHeight(640);
    struct Seen {
        std::string textureType;
        double offsetX = -1;
        double stageWidth = -1;
        bool firstStepSent = false;
    };
    std::vector<Seen> seen;
    BrambleSprint::setContextObserver([&](BrambleSprintContext& context) {
        seen.push_back({GetVantelAssets::textureType(), GetVantelAssets::offsetX(),
                        bramble::ConfigApplication::STAGE_WIDTH, false});
        // Registered while the context is being made, ahead of its first event; registering after
        // addChild returns would be too late to hear it.
        context.eventDispatcher()->addEventListener(
            bramble::EventStartUp::CMD_REGISTER_FONTS,
            [&](platform::Event&) { seen.back().firstStepSent = true; });
    });
    root = std::make_shared<BrambleSprint>();
    // A child arriving with the root is not the root's own arrival.
    root->addChild(std::make_shared<platform::display::Sprite>());
    stage->addChild(root);

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].textureType, "HD");
    // The offset is the whole spare width, not half of it: 1136 - 960 = 176. The height of 640
    // leaves nothing spare, hence the zero offsetY below.
    EXPECT_DOUBLE_EQ(seen[0].offsetX, 176);
    EXPECT_EQ(seen[0].stageWidth, 1136);
    EXPECT_TRUE(seen[0].firstStepSent) << "the context starts before the root's handler returns";
    ASSERT_NE(root->context(), nullptr);
    EXPECT_EQ(root->context()->contextView(), root);
    EXPECT_DOUBLE_EQ(GetVantelAssets::offsetY(), 0);
    EXPECT_EQ(bramble::ConfigApplication::STAGE_HEIGHT_HALF, 320);

    BrambleSprintContext* first = root->context();
    // A second arrival must keep the same context; the pointer comparison checks this apart from
    // the observer count.
    root->removeFromParent();
    stage->addChild(root);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(root->context(), first);
}

} // namespace
