#include "BrambleSprintContext.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/storage/sql/ISQLStorage.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeApplication.hpp"
#include "platform/display/Sprite.hpp"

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
    {"contextView -> StageMediator", Missing},
    {"ViewSplash -> MediatorSplash", Missing},
    {"ViewIntro -> MediatorIntro", Missing},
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
    {"ViewWaiting -> MediatorWaiting", Missing},
    {"ViewFTU -> MediatorFTU", Missing},
    {"ViewPushRate -> MediatorPushRate", Missing},
    {"ViewPushConnect -> MediatorPushConnect", Missing},
};
const std::vector<Row> kCommands = {
    {"StartUpEvent.CMD_REGISTER_FONTS -> CmdRegisterFonts", Missing},
    {"StartUpEvent.CMD_INIT_ANE -> CmdInitAne", Missing},
    {"StartUpEvent.CMD_INIT -> CmdPrepareDatas", Missing},
    {"StartUpEvent.CMD_LOAD_CONFIG -> CmdLoadConfig", Missing},
    {"StartUpEvent.CMD_LOAD_TRADS -> CmdLoadTrads", Missing},
    {"StartUpEvent.CMD_FILL_MODELS -> CmdFillModels", Missing},
    {"StartUpEvent.CMD_LOAD_SOUNDS -> CmdLoadSounds", Missing},
    {"StartUpEvent.CMD_LOAD_TEXTURES_BASE -> CmdLoadTexturesBase", Missing},
    {"StartUpEvent.CMD_INIT_PARSE -> CmdInitParse", Missing},
    {"StartUpEvent.CMD_VERIFY_CLOUD -> CmdVerifyCloud", Missing},
    {"StartUpEvent.CMD_LOAD_DATAS -> CmdLoadDatas", Missing},
    {"StartUpEvent.CMD_LOAD_TEXTURES_STARTUP -> CmdLoadTexturesStartUp", Missing},
    {"StartUpEvent.CMD_LOAD_ANIMALS -> CmdLoadAnimals", Missing},
    {"StartUpEvent.CMD_LOAD_ITEMS -> CmdLoadItems", Missing},
    {"StartUpEvent.CMD_PREPARE_INTRO -> CmdPrepareIntro", Missing},
    {"UIEvent.CMD_BUILD_SPLASH -> CmdBuildViewSplash", Missing},
    {"UIEvent.CMD_BUILD_FTU -> CmdBuildViewFTU", Missing},
    {"UIEvent.CMD_BUILD_WAITING -> CmdBuildWaiting", Missing},
    {"UIEvent.CMD_BUILD_INTRO -> CmdBuildViewIntro", Missing},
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
    {"EventApplication.CMD_START_VIEWS -> CmdStartViews", Missing},
    {"EventApplication.CMD_REBOOT -> CmdReboot", Missing},
    {"EventApplication.CMD_SAVE -> CmdSave", Missing},
    {"EventApplication.CMD_ACTIVATE -> CmdActivate", Missing},
    {"EventApplication.CMD_DEACTIVATE -> CmdDeactivate", Missing},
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
    {"ModelSave -> ModelSave", Missing},
    {"ModelUser -> ModelUser", Missing},
    {"ModelAnimals -> ModelAnimals", Missing},
    {"ModelAnimalsItems -> ModelAnimalsItems", Missing},
    {"ModelSponsors -> ModelSponsors", Missing},
    {"ModelFriends -> ModelFriends", Missing},
    {"ModelRaces -> ModelRaces", Missing},
    {"ModelTransactions -> ModelTransactions", Missing},
    {"ModelFTU -> ModelFTU", Missing},
    {"ModelCloud -> ModelCloud", Missing},
    {"ModelCloudSave -> ModelCloudSave", Missing},
    {"ModelInApp -> ModelInApp", Missing},
    {"ModelFacebook -> ModelFacebook", Missing},
    {"ModelPacks -> ModelPacks", Missing},
    {"ModelPlayers -> ModelPlayers", Missing},
    {"ModelWorlds -> ModelWorlds", Missing},
    {"ModelLevels -> ModelLevels", Missing},
    {"ModelMarketing -> ModelMarketing", Missing},
    {"ModelDownload -> ModelDownload", Missing},
};
// clang-format on

class ContextWiring : public utils_test::StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        platform::device::Device::reset();
        bramble::ConfigApplication::PLATFORM_WEB = false;
        bramble::ProcessTime::reset();
    }
    void TearDown() override
    {
        context.reset();
        bramble::ConfigApplication::PLATFORM_WEB = false;
        bramble::ProcessTime::reset();
        platform::device::Device::reset();
        StageFixture::TearDown();
    }

    // Boots the context on a root already on the stage, hearing the bus from the first event.
    void boot()
    {
        root = addSprite();
        context = std::make_unique<BrambleSprintContext>(root);
        for (const char* type :
             {bramble::EventStartUp::CMD_REGISTER_FONTS, bramble::EventApplication::CMD_ACTIVATE,
              bramble::EventApplication::CMD_DEACTIVATE})
            context->eventDispatcher()->addEventListener(type,
                                                         [this](Event& e) { heard.push_back(e.type()); });
        context->checkAutoStartup();
    }

    std::shared_ptr<Sprite> root;
    std::unique_ptr<BrambleSprintContext> context;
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

    context.reset();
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
    context.reset(); // nothing to unhook either
}

} // namespace
