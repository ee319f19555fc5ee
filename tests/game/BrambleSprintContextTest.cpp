#include "BrambleSprintContext.hpp"

#include "BrambleSprint.hpp"
#include "config/ConfigApplication.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/storage/sql/ISQLStorage.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeApplication.hpp"
#include "platform/display/Sprite.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Settings.hpp"
#include "support/TestPaths.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "game/utils/tween/StageFixture.hpp"
#include "game/vantel/VantelFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

using bramble::BrambleSprintContext;
using platform::Event;
using platform::display::Sprite;

namespace {

enum State { Wired, Missing };
struct Row {
    const char* text;
    State state;
};

// The whole wiring of the game. A row is marked Missing until its screen, command or model
// exists; whoever wires it flips the mark, so this list of gaps can only shrink.
// clang-format off
const std::vector<Row> kViews = {
    {"contextView -> StageMediator", Wired},
    {"ViewSplash -> MediatorSplash", Wired},
    {"ViewIntro -> MediatorIntro", Wired},
    {"ViewBackground -> MediatorBackground", Missing},
    {"ViewSheep -> MediatorSheep", Missing},
    {"ViewHeader -> MediatorHeader", Missing},
    {"ViewFooter -> MediatorFooter", Missing},
    {"ViewHome -> MediatorHome", Missing},
    {"ViewGarage -> MediatorGarage", Missing},
    {"ViewMaps -> MediatorMaps", Missing},
    {"ViewRace -> MediatorRace", Missing},
    {"ViewRaceResult -> MediatorRaceResult", Missing},
    {"ViewCusto -> MediatorCusto", Missing},
    {"ViewConfirmCusto -> MediatorConfirmCusto", Missing},
    {"ViewSponsorsheep -> MediatorSponsorsheep", Missing},
    {"ViewTickets -> MediatorTickets", Missing},
    {"ViewTicketsPub -> MediatorTicketsPub", Missing},
    {"ViewLevelUp -> MediatorLevelUp", Missing},
    {"ViewWarning -> MediatorWarning", Missing},
    {"ViewConflict -> MediatorConflict", Missing},
    {"ViewSettings -> MediatorSettings", Missing},
    {"ViewCredits -> MediatorCredits", Missing},
    {"ViewStartDelivery -> MediatorStartDelivery", Missing},
    {"ViewEndDeliveryAnimal -> MediatorEndDeliveryAnimal", Missing},
    {"ViewEndDeliveryItem -> MediatorEndDeliveryItem", Missing},
    {"ViewInbox -> MediatorInbox", Missing},
    {"ViewUnlockSponsor -> MediatorUnlockSponsor", Missing},
    {"ViewAskTickets -> MediatorAskTickets", Missing},
    {"ViewWaiting -> MediatorWaiting", Wired},
    {"ViewFTU -> MediatorFTU", Missing},
    {"ViewPushRate -> MediatorPushRate", Missing},
    {"ViewPushConnect -> MediatorPushConnect", Missing},
};
const std::vector<Row> kCommands = {
    {"StartUpEvent.CMD_REGISTER_FONTS -> CmdRegisterFonts", Wired},
    {"StartUpEvent.CMD_INIT_ANE -> CmdInitAne", Wired},
    {"StartUpEvent.CMD_INIT -> CmdPrepareDatas", Wired},
    {"StartUpEvent.CMD_LOAD_CONFIG -> CmdLoadConfig", Wired},
    {"StartUpEvent.CMD_LOAD_TRADS -> CmdLoadTrads", Wired},
    {"StartUpEvent.CMD_FILL_MODELS -> CmdFillModels", Wired},
    {"StartUpEvent.CMD_LOAD_SOUNDS -> CmdLoadSounds", Wired},
    {"StartUpEvent.CMD_LOAD_TEXTURES_BASE -> CmdLoadTexturesBase", Wired},
    {"StartUpEvent.CMD_INIT_PARSE -> CmdInitParse", Wired},
    {"StartUpEvent.CMD_VERIFY_CLOUD -> CmdVerifyCloud", Wired},
    {"StartUpEvent.CMD_LOAD_DATAS -> CmdLoadDatas", Wired},
    {"StartUpEvent.CMD_LOAD_TEXTURES_STARTUP -> CmdLoadTexturesStartUp", Wired},
    {"StartUpEvent.CMD_LOAD_ANIMALS -> CmdLoadAnimals", Wired},
    {"StartUpEvent.CMD_LOAD_ITEMS -> CmdLoadItems", Wired},
    {"StartUpEvent.CMD_PREPARE_INTRO -> CmdPrepareIntro", Wired},
    {"UIEvent.CMD_BUILD_SPLASH -> CmdBuildViewSplash", Wired},
    {"UIEvent.CMD_BUILD_FTU -> CmdBuildViewFTU", Missing},
    {"UIEvent.CMD_BUILD_WAITING -> CmdBuildWaiting", Wired},
    {"UIEvent.CMD_BUILD_INTRO -> CmdBuildViewIntro", Wired},
    {"UIEvent.CMD_BUILD_HEADER -> CmdBuildViewHeader", Missing},
    {"UIEvent.CMD_BUILD_FOOTER -> CmdBuildViewFooter", Missing},
    {"UIEvent.CMD_BUILD_BACKGROUND -> CmdBuildViewBackground", Missing},
    {"UIEvent.CMD_BUILD_SHEEP -> CmdBuildViewSheep", Missing},
    {"UIEvent.CMD_BUILD_HOME -> CmdBuildViewHome", Missing},
    {"UIEvent.CMD_BUILD_GARAGE -> CmdBuildViewGarage", Missing},
    {"UIEvent.CMD_BUILD_CUSTO -> CmdBuildViewCusto", Missing},
    {"UIEvent.CMD_BUILD_MAPS -> CmdBuildViewMaps", Missing},
    {"UIEvent.CMD_BUILD_RACE -> CmdBuildViewRace", Missing},
    {"UIEvent.CMD_BUILD_RACE_RESULT -> CmdBuildViewRaceResult", Missing},
    {"UIEvent.CMD_BUILD_SPONSORSHEEP -> CmdBuildViewSponsorsheep", Missing},
    {"UIEvent.CMD_BUILD_TICKETS -> CmdBuildViewTickets", Missing},
    {"UIEvent.CMD_BUILD_TICKETS_PUB -> CmdBuildViewTicketsPub", Missing},
    {"UIEvent.CMD_BUILD_SETTINGS -> CmdBuildViewSettings", Missing},
    {"UIEvent.CMD_BUILD_INBOX -> CmdBuildViewInbox", Missing},
    {"UIEvent.CMD_BUILD_CREDITS -> CmdBuildViewCredits", Missing},
    {"UIEvent.CMD_BUILD_UNLOCK_SPONSOR -> CmdBuildViewUnlockSponsor", Missing},
    {"UIEvent.CMD_BUILD_CONFIRM_CUSTO -> CmdBuildViewConfirmCusto", Missing},
    {"UIEvent.CMD_BUILD_ASK_TICKETS -> CmdBuildViewAskTickets", Missing},
    {"UIEvent.CMD_BUILD_LEVEL_UP -> CmdBuildViewLevelUp", Missing},
    {"UIEvent.CMD_BUILD_CONFLICT -> CmdBuildViewConflict", Missing},
    {"UIEvent.CMD_BUILD_WARNING -> CmdBuildViewError", Missing},
    {"UIEvent.CMD_BUILD_START_DELIVERY -> CmdBuildViewStartDelivery", Missing},
    {"UIEvent.CMD_BUILD_END_DELIVERY_ANIMAL -> CmdBuildViewEndDeliveryAnimal", Missing},
    {"UIEvent.CMD_BUILD_END_DELIVERY_ITEM -> CmdBuildViewEndDeliveryItem", Missing},
    {"UIEvent.CMD_BUILD_PUSH_RATE -> CmdBuildViewPushRate", Missing},
    {"UIEvent.CMD_BUILD_PUSH_CONNECT -> CmdBuildViewPushConnect", Missing},
    {"EventApplication.CMD_START_VIEWS -> CmdStartViews", Wired},
    {"EventApplication.CMD_REBOOT -> CmdReboot", Wired},
    {"EventApplication.CMD_SAVE -> CmdSave", Wired},
    {"EventApplication.CMD_ACTIVATE -> CmdActivate", Wired},
    {"EventApplication.CMD_DEACTIVATE -> CmdDeactivate", Wired},
    {"EventSocial.CMD_SHARE -> CmdShare", Missing},
    {"EventSocial.CMD_INVITE -> CmdInvite", Missing},
    {"EventAnimal.CMD_BUY -> CmdBuyAnimal", Missing},
    {"EventAnimal.CMD_NEXT -> CmdNextAnimal", Missing},
    {"EventAnimal.CMD_PREV -> CmdPrevAnimal", Missing},
    {"EventAnimal.CMD_UPDATE -> CmdUpdateAnimal", Missing},
    {"EventAnimal.CMD_DELIVERY -> CmdDeliveryAnimal", Missing},
    {"EventAnimal.CMD_CONFIRM_CUSTO -> CmdConfirmCustoAnimal", Missing},
    {"EventAnimal.CMD_BUY_CUSTO -> CmdBuyCustoAnimal", Missing},
    {"EventAnimalItem.CMD_BUY -> CmdBuyAnimalItem", Missing},
    {"EventAnimalItem.CMD_DELIVERY -> CmdDeliveryAnimalItem", Missing},
    {"EventAnimalItem.CMD_EQUIP -> CmdEquipAnimalItem", Missing},
    {"EventAnimalItem.CMD_UNEQUIP -> CmdUnequipAnimalItem", Missing},
    {"EventSponsor.CMD_UNLOCK -> CmdUnlockSponsor", Missing},
    {"EventRace.CMD_LAUNCH -> CmdLaunchRace", Missing},
    {"EventRace.CMD_FINISH -> CmdFinishRace", Missing},
    {"EventPack.CMD_BUY -> CmdBuyPack", Missing},
    {"EventPack.CMD_GET_EURO_PRICE -> CmdGetEuroPrice", Missing},
    {"EventInbox.CMD_GET_INBOX -> CmdGetInbox", Missing},
    {"EventInbox.CMD_SET_INBOX -> CmdSetInbox", Missing},
    {"EventInbox.CMD_DELETE_INBOX -> CmdDeleteInbox", Missing},
    {"EventInbox.CMD_CHECK_INBOX -> CmdCheckInbox", Missing},
    {"EventSettings.CONNECT -> CmdSettingsConnect", Missing},
    {"EventSettings.MUTE_MUSIC -> CmdSettingsMuteMusic", Missing},
    {"EventSettings.MUTE_SOUND -> CmdSettingsMuteSound", Missing},
    {"EventTicket.CMD_LOOK_PUB -> CmdLookPubTickets", Missing},
    {"EventTicket.CMD_BUY -> CmdBuyTickets", Missing},
    {"EventReward.CMD_LOOK_PUB_NOTES -> CmdLookPubNotes", Missing},
    {"EventFTU.CMD_CHECK -> CmdCheckFTU", Missing},
    {"EventFTU.CMD_FOCUS -> CmdFocusFTU", Missing},
    {"EventFTU.CMD_FAKE_RACE -> CmdFakeRace", Missing},
    {"EventFTU.CMD_REDIRECT -> CmdRedirectFTU", Missing},
    {"EventFTU.CMD_SAVE -> CmdSaveFTU", Missing},
    {"EventCloudSave.CMD_DATA_INITILIZED -> CmdCloudSaveDataInitialized", Missing},
    {"EventCloudSave.CMD_DATA_SENT -> CmdCloudSaveDataSent", Missing},
    {"EventCloudSave.CMD_DATA_UPDATED -> CmdCloudSaveDataUpdated", Missing},
    {"EventCloudSave.CMD_DATA_SYNCHRONISED -> CmdCloudSaveDataSynchronized", Missing},
    {"EventCloudSave.CMD_CONFLICT -> CmdCloudSaveConflit", Missing},
    {"EventCloudSave.CMD_CONFLICT_RESOLVED -> CmdCloudSaveConflitResolved", Missing},
    {"EventCloudSave.CMD_RESOLVE_CONFLICT_LOCAL -> CmdCloudResolveConflictLocal", Missing},
    {"EventCloudSave.CMD_RESOLVE_CONFLICT_REMOTE -> CmdCloudResolveConflictRemote", Missing},
    {"EventCloudSave.CMD_ERROR -> CmdCloudSaveError", Missing},
};
const std::vector<Row> kSingletons = {
    {"ICloudService -> AMFCloudService", Missing},
    {"ISQLStorage -> SQLStorage", Wired},
    {"ModelSave -> ModelSave", Wired},
    {"ModelUser -> ModelUser", Wired},
    {"ModelAnimals -> ModelAnimals", Wired},
    {"ModelAnimalsItems -> ModelAnimalsItems", Wired},
    {"ModelSponsors -> ModelSponsors", Wired},
    {"ModelFriends -> ModelFriends", Wired},
    {"ModelRaces -> ModelRaces", Wired},
    {"ModelTransactions -> ModelTransactions", Wired},
    {"ModelFTU -> ModelFTU", Wired},
    {"ModelCloud -> ModelCloud", Wired},
    {"ModelCloudSave -> ModelCloudSave", Wired},
    {"ModelInApp -> ModelInApp", Wired},
    {"ModelFacebook -> ModelFacebook", Wired},
    {"ModelPacks -> ModelPacks", Missing},
    {"ModelPlayers -> ModelPlayers", Wired},
    {"ModelWorlds -> ModelWorlds", Wired},
    {"ModelLevels -> ModelLevels", Wired},
    {"ModelMarketing -> ModelMarketing", Missing},
    {"ModelDownload -> ModelDownload", Wired},
};
// clang-format on

class ContextWiring : public utils_test::StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        bramble::test::resetStartUpWorld();
        bramble::ConfigApplication::PLATFORM_WEB = false;
        bramble::ProcessTime::reset();
        // The activation requests reach the mixer: a silent one, set back afterwards.
        bramble::AudioEngine::reset();
        bramble::AudioEngine::installMixer(std::make_shared<platform::audio::SilentMixer>());
        // The chain runs from the first step: over an empty package, into a scratch storage.
        _oldApp = platform::storage::Folders::appDir();
        _oldStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setAppDir(_app.path());
        platform::storage::Folders::setStorageDir(_storage.path());
    }
    void TearDown() override
    {
        shutDown();
        bramble::ConfigApplication::PLATFORM_WEB = false;
        bramble::ProcessTime::reset();
        platform::device::Device::reset();
        platform::storage::Folders::setAppDir(_oldApp);
        platform::storage::Folders::setStorageDir(_oldStorage);
        // The chain read the settings and defined screens over the scratch folders.
        platform::storage::Settings::reload();
        bramble::ViewClass::resetDefinitions();
        bramble::test::resetStartUpWorld();
        bramble::AudioEngine::reset();
        StageFixture::TearDown();
    }

    // Boots the game's root on the stage, which makes the context on itself; the bus is heard
    // from the first event.
    void boot()
    {
        bramble::BrambleSprint::setContextObserver([this](BrambleSprintContext& made) {
            for (const char* type :
                 {bramble::EventStartUp::CMD_REGISTER_FONTS, bramble::EventApplication::CMD_ACTIVATE,
                  bramble::EventApplication::CMD_DEACTIVATE})
                made.eventDispatcher()->addEventListener(type,
                                                         [this](Event& e) { heard.push_back(e.type()); });
        });
        root = std::make_shared<bramble::BrambleSprint>();
        stage->addChild(root);
        bramble::BrambleSprint::setContextObserver(nullptr);
        context = root->context();
        ASSERT_NE(context, nullptr);
    }
    void shutDown()
    {
        context = nullptr;
        if (root)
            root->removeFromParent();
        root.reset();
    }

    testing_support::TempDir _app;
    testing_support::TempDir _storage;
    std::filesystem::path _oldApp;
    std::filesystem::path _oldStorage;
    std::shared_ptr<bramble::BrambleSprint> root;
    BrambleSprintContext* context = nullptr;
    std::vector<std::string> heard;
};

void checkTable(const std::vector<Row>& table, const std::vector<std::string>& wired, const char* what)
{
    std::set<std::string> known;
    std::vector<std::string> missing;
    for (const Row& row : table) {
        known.insert(row.text);
        bool isWired = std::find(wired.begin(), wired.end(), row.text) != wired.end();
        if (row.state == Wired)
            EXPECT_TRUE(isWired) << what << ": marked wired but not mapped: " << row.text;
        else if (isWired)
            ADD_FAILURE() << what << ": now wired, mark it Wired: " << row.text;
        else
            missing.push_back(row.text);
    }
    for (const std::string& row : wired)
        EXPECT_TRUE(known.count(row)) << what << ": mapped but not in the game's wiring: " << row;
    std::string list;
    for (const std::string& row : missing)
        list += "\n  " + row;
    std::cout << what << ": " << (table.size() - missing.size()) << " of " << table.size()
              << " wired; missing:" << list << "\n";
}

TEST_F(ContextWiring, MapsTheRowsThatExistAndNamesTheRest)
{
    boot();
    EXPECT_EQ(kViews.size(), 32u);
    EXPECT_EQ(kCommands.size(), 93u);
    EXPECT_EQ(kSingletons.size(), 21u);
    checkTable(kViews, context->wiring().views, "views");
    checkTable(kCommands, context->wiring().commands, "commands");
    checkTable(kSingletons, context->wiring().singletons, "single instances");
}

TEST_F(ContextWiring, SendsTheFirstStartUpStepOnceWithItsTimerStarted)
{
    boot();
    EXPECT_EQ(heard, std::vector<std::string>{bramble::EventStartUp::CMD_REGISTER_FONTS});
    auto logger = std::make_shared<vantel_test::RecordingLogger>();
    bramble::Log::addLogger(logger);
    bramble::ProcessTime::stop("CMD_REGISTER_FONTS");
    EXPECT_EQ(logger->count("w:"), 0u) << "the step timer was not started";
    bramble::Log::reset();
}

TEST_F(ContextWiring, StorageIsOneInstanceChosenByTheBuild)
{
    boot();
    auto first = context->injector().getInstance<bramble::ISQLStorage>();
    EXPECT_EQ(first, context->injector().getInstance<bramble::ISQLStorage>());
    EXPECT_NE(std::dynamic_pointer_cast<bramble::SQLStorage>(first), nullptr);

    shutDown();
    bramble::ConfigApplication::PLATFORM_WEB = true;
    boot();
    EXPECT_NE(std::dynamic_pointer_cast<bramble::SQLStorageFake>(
                  context->injector().getInstance<bramble::ISQLStorage>()),
              nullptr);
}

TEST_F(ContextWiring, BackgroundAndForegroundAlternateStartingWithDeactivation)
{
    boot();
    heard.clear();
    auto application = platform::device::Device::nativeApplication();
    ASSERT_NE(application, nullptr);
    application->activate(); // before any deactivation: nothing
    application->deactivate();
    application->deactivate(); // already in the background
    application->activate();
    application->deactivate();
    EXPECT_EQ(heard, (std::vector<std::string>{bramble::EventApplication::CMD_DEACTIVATE,
                                               bramble::EventApplication::CMD_ACTIVATE,
                                               bramble::EventApplication::CMD_DEACTIVATE}));
}

TEST_F(ContextWiring, WebBuildHearsNoActivation)
{
    platform::device::Device::setWebBuild(platform::Value::object());
    boot();
    heard.clear();
    EXPECT_EQ(platform::device::Device::nativeApplication(), nullptr);
    shutDown(); // nothing to unhook either
}

} // namespace
