/*
 * Boots the game's root on a test stage and checks the context it makes against tables written
 * here: event types to commands, screens to mediators, contracts to single instances. The root
 * boots either held, where an observer records the commands made and stops them from executing, or
 * live, where the start-up chain runs. The table tests boot held and compare run-time class names
 * with the rows; the other tests boot live and follow events, storage and the device's
 * application. Process-wide state, such as folders, platform flags and the mixer, is set before a
 * boot and put back once the root is gone.
 */
#include "BrambleSprintContext.hpp"

#include "BrambleSprint.hpp"
#include "config/ConfigApplication.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventFooter.hpp"
#include "controllers/events/EventFriend.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventPack.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventReward.hpp"
#include "controllers/events/EventSettings.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventSponsor.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventTypes.hpp"
#include "controllers/events/EventUI.hpp"
#include "controllers/events/EventUser.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/net/services/AMFCloudService.hpp"
#include "fw/tools/storage/sql/ISQLStorage.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelDownload.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelLevels.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelPlayers.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelTransactions.hpp"
#include "models/ModelUser.hpp"
#include "models/ModelWorlds.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "vantel/view/IView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/core/TypeName.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeApplication.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/mvc/Command.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Settings.hpp"
#include "support/TestPaths.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "game/utils/tween/StageFixture.hpp"
#include "game/vantel/VantelFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

using bramble::BrambleSprintContext;
using platform::Event;

namespace {

// A row is marked Missing until its screen, command or model exists; whoever wires it flips the
// mark, so the list of gaps can only shrink. Every row is written down from the game's design,
// not from the code's mapping, so a wrong row in the code fails here.
enum State { Wired, Missing };
// Whether a row answers every request or just the first; a Once row must stay silent from the
// second request on.
enum Runs { Always, Once };

// The type and the event class together are the key, since the same type sent as another class
// must run nothing. All names are plain text, so the table does not lean on the constants it is
// there to check.
struct CommandRow {
    const char* type;
    const char* command;
    const char* eventClass;
    Runs runs;
    State state;
};

// clang-format off
const std::vector<CommandRow> kCommands = {
    {"StartUpEvent.CMD_REGISTER_FONTS", "CmdRegisterFonts", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_INIT_ANE", "CmdInitAne", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_INIT", "CmdPrepareDatas", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_LOAD_CONFIG", "CmdLoadConfig", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_LOAD_TRADS", "CmdLoadTrads", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_FILL_MODELS", "CmdFillModels", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_LOAD_SOUNDS", "CmdLoadSounds", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_LOAD_TEXTURES_BASE", "CmdLoadTexturesBase", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_INIT_PARSE", "CmdInitParse", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_VERIFY_CLOUD", "CmdVerifyCloud", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_LOAD_DATAS", "CmdLoadDatas", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_LOAD_TEXTURES_STARTUP", "CmdLoadTexturesStartUp", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_LOAD_ANIMALS", "CmdLoadAnimals", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_LOAD_ITEMS", "CmdLoadItems", "EventStartUp", Once, Wired},
    {"StartUpEvent.CMD_PREPARE_INTRO", "CmdPrepareIntro", "EventStartUp", Once, Wired},
    {"UIEvent.CMD_BUILD_SPLASH", "CmdBuildViewSplash", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_FTU", "CmdBuildViewFTU", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_WAITING", "CmdBuildWaiting", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_INTRO", "CmdBuildViewIntro", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_HEADER", "CmdBuildViewHeader", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_FOOTER", "CmdBuildViewFooter", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_BACKGROUND", "CmdBuildViewBackground", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_SHEEP", "CmdBuildViewSheep", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_HOME", "CmdBuildViewHome", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_GARAGE", "CmdBuildViewGarage", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_CUSTO", "CmdBuildViewCusto", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_MAPS", "CmdBuildViewMaps", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_RACE", "CmdBuildViewRace", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_RACE_RESULT", "CmdBuildViewRaceResult", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_SPONSORSHEEP", "CmdBuildViewSponsorsheep", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_TICKETS", "CmdBuildViewTickets", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_TICKETS_PUB", "CmdBuildViewTicketsPub", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_SETTINGS", "CmdBuildViewSettings", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_INBOX", "CmdBuildViewInbox", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_CREDITS", "CmdBuildViewCredits", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_UNLOCK_SPONSOR", "CmdBuildViewUnlockSponsor", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_CONFIRM_CUSTO", "CmdBuildViewConfirmCusto", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_ASK_TICKETS", "CmdBuildViewAskTickets", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_LEVEL_UP", "CmdBuildViewLevelUp", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_CONFLICT", "CmdBuildViewConflict", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_WARNING", "CmdBuildViewError", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_START_DELIVERY", "CmdBuildViewStartDelivery", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_END_DELIVERY_ANIMAL", "CmdBuildViewEndDeliveryAnimal", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_END_DELIVERY_ITEM", "CmdBuildViewEndDeliveryItem", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_PUSH_RATE", "CmdBuildViewPushRate", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_PUSH_LIKE", "CmdBuildViewPushLike", "EventUI", Always, Wired},
    {"UIEvent.CMD_BUILD_PUSH_CONNECT", "CmdBuildViewPushConnect", "EventUI", Always, Wired},
    {"EventApplication.CMD_START_VIEWS", "CmdStartViews", "EventApplication", Always, Wired},
    {"EventApplication.CMD_REBOOT", "CmdReboot", "EventApplication", Always, Wired},
    {"EventApplication.CMD_SAVE", "CmdSave", "EventApplication", Always, Wired},
    {"EventApplication.CMD_ACTIVATE", "CmdActivate", "EventApplication", Always, Wired},
    {"EventApplication.CMD_DEACTIVATE", "CmdDeactivate", "EventApplication", Always, Wired},
    {"EventSocial.CMD_SHARE", "CmdShare", "EventSocial", Always, Wired},
    {"EventSocial.CMD_INVITE", "CmdInvite", "EventSocial", Always, Wired},
    {"EventAnimal.CMD_BUY", "CmdBuyAnimal", "EventAnimal", Always, Wired},
    {"EventAnimal.CMD_NEXT", "CmdNextAnimal", "EventAnimal", Always, Wired},
    {"EventAnimal.CMD_PREV", "CmdPrevAnimal", "EventAnimal", Always, Wired},
    {"EventAnimal.CMD_UPDATE", "CmdUpdateAnimal", "EventAnimal", Always, Wired},
    {"EventAnimal.CMD_DELIVERY", "CmdDeliveryAnimal", "EventAnimal", Always, Wired},
    {"EventAnimal.CMD_CONFIRM_CUSTO", "CmdConfirmCustoAnimal", "EventAnimal", Always, Wired},
    {"EventAnimal.CMD_BUY_CUSTO", "CmdBuyCustoAnimal", "EventAnimal", Always, Wired},
    {"EventAnimalItem.CMD_BUY", "CmdBuyAnimalItem", "EventAnimalItem", Always, Wired},
    {"EventAnimalItem.CMD_DELIVERY", "CmdDeliveryAnimalItem", "EventAnimalItem", Always, Wired},
    {"EventAnimalItem.CMD_EQUIP", "CmdEquipAnimalItem", "EventAnimalItem", Always, Wired},
    {"EventAnimalItem.CMD_UNEQUIP", "CmdUnequipAnimalItem", "EventAnimalItem", Always, Wired},
    {"EventAnimalItem.CMD_UPDATE", "CmdUpdateAnimalItem", "EventAnimalItem", Always, Wired},
    {"EventSponsor.CMD_UNLOCK", "CmdUnlockSponsor", "EventSponsor", Always, Wired},
    {"EventRace.CMD_LAUNCH", "CmdLaunchRace", "EventRace", Always, Wired},
    {"EventRace.CMD_FINISH", "CmdFinishRace", "EventRace", Always, Wired},
    {"EventPack.CMD_BUY", "CmdBuyPack", "EventPack", Always, Wired},
    {"EventPack.CMD_GET_EURO_PRICE", "CmdGetEuroPrice", "EventPack", Always, Wired},
    {"EventInbox.CMD_GET_INBOX", "CmdGetInbox", "EventInbox", Always, Wired},
    {"EventInbox.CMD_SET_INBOX", "CmdSetInbox", "EventInbox", Always, Wired},
    {"EventInbox.CMD_DELETE_INBOX", "CmdDeleteInbox", "EventInbox", Always, Wired},
    {"EventInbox.CMD_CHECK_INBOX", "CmdCheckInbox", "EventInbox", Always, Wired},
    {"EventSettings.CONNECT", "CmdSettingsConnect", "EventSettings", Always, Wired},
    {"EventSettings.MUTE_MUSIC", "CmdSettingsMuteMusic", "EventSettings", Always, Wired},
    {"EventSettings.MUTE_SOUND", "CmdSettingsMuteSound", "EventSettings", Always, Wired},
    {"EventTicket.CMD_LOOK_PUB", "CmdLookPubTickets", "EventTicket", Always, Wired},
    {"EventTicket.CMD_BUY", "CmdBuyTickets", "EventTicket", Always, Wired},
    {"EventReward.CMD_LOOK_PUB_NOTES", "CmdLookPubNotes", "EventReward", Always, Wired},
    {"EventFTU.CMD_CHECK", "CmdCheckFTU", "EventFTU", Always, Wired},
    {"EventFTU.CMD_FOCUS", "CmdFocusFTU", "EventFTU", Always, Wired},
    {"EventFTU.CMD_FAKE_RACE", "CmdFakeRace", "EventFTU", Always, Wired},
    {"EventFTU.CMD_REDIRECT", "CmdRedirectFTU", "EventFTU", Always, Wired},
    {"EventFTU.CMD_SAVE", "CmdSaveFTU", "EventFTU", Always, Wired},
    {"EventCloudSave.CMD_DATA_INITILIZED", "CmdCloudSaveDataInitialized", "EventCloudSave", Always, Wired},
    {"EventCloudSave.CMD_DATA_SENT", "CmdCloudSaveDataSent", "EventCloudSave", Always, Wired},
    {"EventCloudSave.CMD_DATA_UPDATED", "CmdCloudSaveDataUpdated", "EventCloudSave", Always, Wired},
    {"EventCloudSave.CMD_DATA_SYNCHRONISED", "CmdCloudSaveDataSynchronized", "EventCloudSave", Always, Wired},
    {"EventCloudSave.CMD_CONFLICT", "CmdCloudSaveConflit", "EventCloudSave", Always, Wired},
    {"EventCloudSave.CMD_CONFLICT_RESOLVED", "CmdCloudSaveConflitResolved", "EventCloudSave", Always, Wired},
    {"EventCloudSave.CMD_RESOLVE_CONFLICT_LOCAL", "CmdCloudResolveConflictLocal", "EventCloudSave", Always, Wired},
    {"EventCloudSave.CMD_RESOLVE_CONFLICT_REMOTE", "CmdCloudResolveConflictRemote", "EventCloudSave", Always, Wired},
    {"EventCloudSave.CMD_ERROR", "CmdCloudSaveError", "EventCloudSave", Always, Wired},
};

// The view name serves twice: ViewClass is asked to create a screen by it, and the created
// object's run-time class must carry it. The mediator name is compared with the class of the
// mediator the context attaches.
struct ViewRow {
    const char* view;
    const char* mediator;
    State state;
};

// The root's own row is checked apart: it is the context view.
const std::vector<ViewRow> kViews = {
    {"ViewSplash", "MediatorSplash", Wired},
    {"ViewIntro", "MediatorIntro", Wired},
    {"ViewBackground", "MediatorBackground", Wired},
    {"ViewSheep", "MediatorSheep", Wired},
    {"ViewHeader", "MediatorHeader", Wired},
    {"ViewFooter", "MediatorFooter", Wired},
    {"ViewHome", "MediatorHome", Wired},
    {"ViewGarage", "MediatorGarage", Wired},
    {"ViewMaps", "MediatorMaps", Wired},
    {"ViewRace", "MediatorRace", Wired},
    {"ViewRaceResult", "MediatorRaceResult", Wired},
    {"ViewCusto", "MediatorCusto", Wired},
    {"ViewConfirmCusto", "MediatorConfirmCusto", Wired},
    {"ViewSponsorsheep", "MediatorSponsorsheep", Wired},
    {"ViewTickets", "MediatorTickets", Wired},
    {"ViewTicketsPub", "MediatorTicketsPub", Wired},
    {"ViewLevelUp", "MediatorLevelUp", Wired},
    {"ViewWarning", "MediatorWarning", Wired},
    {"ViewDialog", "MediatorDialog", Wired},
    {"ViewConflict", "MediatorConflict", Wired},
    {"ViewSettings", "MediatorSettings", Wired},
    {"ViewCredits", "MediatorCredits", Wired},
    {"ViewStartDelivery", "MediatorStartDelivery", Wired},
    {"ViewEndDeliveryAnimal", "MediatorEndDeliveryAnimal", Wired},
    {"ViewEndDeliveryItem", "MediatorEndDeliveryItem", Wired},
    {"ViewInbox", "MediatorInbox", Wired},
    {"ViewUnlockSponsor", "MediatorUnlockSponsor", Wired},
    {"ViewAskTickets", "MediatorAskTickets", Wired},
    {"ViewWaiting", "MediatorWaiting", Wired},
    {"ViewFTU", "MediatorFTU", Wired},
    {"ViewPushRate", "MediatorPushRate", Wired},
    {"ViewPushLike", "MediatorPushLike", Wired},
    {"ViewPushConnect", "MediatorPushConnect", Wired},
};
// clang-format on

// What the injector gave for a contract, asked twice.
struct Given {
    // True when both requests returned the same pointer.
    bool same;
    // The full run-time name with its namespace; whoever compares it with a row strips it through
    // nameIn.
    std::string instanceClass;
};
using Ask = std::function<Given(platform::mvc::Injector&)>;
// Each instantiation is stored in the table as an ordinary function, so a row can carry its
// contract type without being a template itself.
template <class Contract> Given single(platform::mvc::Injector& injector)
{
    auto first = injector.getInstance<Contract>();
    auto second = injector.getInstance<Contract>();
    // Applied to a reference to a polymorphic object, typeid gives the object's own class, not the
    // declared one: asking for ICloudService reports AMFCloudService. With the pointer itself it
    // would name just the pointer type.
    const Contract& made = *first;
    return {first == second, platform::typeName(typeid(made))};
}

// Both names are written without the namespace. The contract gets "bramble::" put in front when it
// is compared with the injector's rules, while the instance is compared after nameIn has taken the
// prefix off.
struct SingletonRow {
    const char* contract;
    const char* instance;
    Ask ask; // none while the contract does not exist
};

// clang-format off
const std::vector<SingletonRow> kSingletons = {
    {"ICloudService", "AMFCloudService", single<bramble::ICloudService>},
    {"ISQLStorage", "SQLStorage", single<bramble::ISQLStorage>},
    {"ModelSave", "ModelSave", single<bramble::ModelSave>},
    {"ModelUser", "ModelUser", single<bramble::ModelUser>},
    {"ModelAnimals", "ModelAnimals", single<bramble::ModelAnimals>},
    {"ModelAnimalsItems", "ModelAnimalsItems", single<bramble::ModelAnimalsItems>},
    {"ModelSponsors", "ModelSponsors", single<bramble::ModelSponsors>},
    {"ModelFriends", "ModelFriends", single<bramble::ModelFriends>},
    {"ModelRaces", "ModelRaces", single<bramble::ModelRaces>},
    {"ModelTransactions", "ModelTransactions", single<bramble::ModelTransactions>},
    {"ModelFTU", "ModelFTU", single<bramble::ModelFTU>},
    {"ModelCloud", "ModelCloud", single<bramble::ModelCloud>},
    {"ModelCloudSave", "ModelCloudSave", single<bramble::ModelCloudSave>},
    {"ModelInApp", "ModelInApp", single<bramble::ModelInApp>},
    {"ModelFacebook", "ModelFacebook", single<bramble::ModelFacebook>},
    {"ModelPacks", "ModelPacks", single<bramble::ModelPacks>},
    {"ModelPlayers", "ModelPlayers", single<bramble::ModelPlayers>},
    {"ModelWorlds", "ModelWorlds", single<bramble::ModelWorlds>},
    {"ModelLevels", "ModelLevels", single<bramble::ModelLevels>},
    {"ModelMarketing", "ModelMarketing", single<bramble::ModelMarketing>},
    {"ModelDownload", "ModelDownload", single<bramble::ModelDownload>},
};
// clang-format on

// An event class of the bus: how to make one of its events, and the request types it names.
struct EventClass {
    // Must be spelled as in the rows' eventClass, because findRow compares the two as text.
    std::string name;
    // Compared with the event class the command observer reports, which shows that the mapping was
    // made for this very class.
    std::type_index type;
    // Hides the concrete class behind Event, so one loop can create events of all the classes.
    // Each call makes a fresh event.
    std::function<std::unique_ptr<Event>(const std::string& type)> make;
    // Sent as this class even when no row names them, so a mapping that the table does not know
    // comes to light.
    std::vector<std::string> requests;
};

// Turns a class known at compile time into a plain value the tests can loop over. The class must
// offer a static types() list and a constructor taking the type and a second argument, here null.
template <class Ev> EventClass eventClass(const char* name)
{
    EventClass made{name, typeid(Ev), nullptr, {}};
    // EventUI is built with a third argument, the screen's class. The choice has to be made at
    // compile time: with an ordinary if, both constructor calls would have to compile for each
    // class.
    made.make = [](const std::string& type) -> std::unique_ptr<Event> {
        if constexpr (std::is_same_v<Ev, bramble::EventUI>)
            return std::make_unique<Ev>(type, nullptr, bramble::ViewClass());
        else
            return std::make_unique<Ev>(type, nullptr);
    };
    // Types that isRequest turns down are left out here; they are sent only if some row of the
    // table names them.
    for (const auto& constant : Ev::types())
        if (bramble::EventTypes::isRequest(constant.value))
            made.requests.emplace_back(constant.value);
    return made;
}

// Writes the class once and uses it both as template argument and as text, so the name cannot
// drift from the type.
#define BRAMBLE_EVENT_CLASS(Ev) eventClass<bramble::Ev>(#Ev)
// A class that a row names must be listed here, or the row fails as having no event class.
// EventFooter, EventUser and EventFriend have no row at all; they are here to show that nothing
// runs when their requests, or the table's types, are sent as them.
const std::vector<EventClass>& eventClasses()
{
    // Built on the first call and not before main, so it does not depend on the order in which
    // other files' static data is initialised.
    static const std::vector<EventClass> all = {
        BRAMBLE_EVENT_CLASS(EventStartUp),     BRAMBLE_EVENT_CLASS(EventUI),
        BRAMBLE_EVENT_CLASS(EventApplication), BRAMBLE_EVENT_CLASS(EventFooter),
        BRAMBLE_EVENT_CLASS(EventSettings),    BRAMBLE_EVENT_CLASS(EventAnimal),
        BRAMBLE_EVENT_CLASS(EventAnimalItem),  BRAMBLE_EVENT_CLASS(EventUser),
        BRAMBLE_EVENT_CLASS(EventRace),        BRAMBLE_EVENT_CLASS(EventSponsor),
        BRAMBLE_EVENT_CLASS(EventPack),        BRAMBLE_EVENT_CLASS(EventTicket),
        BRAMBLE_EVENT_CLASS(EventReward),      BRAMBLE_EVENT_CLASS(EventFTU),
        BRAMBLE_EVENT_CLASS(EventCloudSave),   BRAMBLE_EVENT_CLASS(EventInbox),
        BRAMBLE_EVENT_CLASS(EventSocial),      BRAMBLE_EVENT_CLASS(EventFriend),
    };
    return all;
}
#undef BRAMBLE_EVENT_CLASS

// A command the context made, held back from executing.
struct Ran {
    // The event type that was sent, as the observer reports it.
    std::string type;
    // The event class the observer reports with the command, checked against the class that was
    // sent.
    std::type_index eventClass;
    // The command's run-time class without its namespace, ready to compare with a row.
    std::string command;
    // Shared ownership keeps the command alive while its record exists. A later command therefore
    // cannot be given the same address, and comparing two pointers really tells whether one was
    // reused.
    std::shared_ptr<platform::mvc::Command> instance;
};

// Takes off the 9 characters of the game's namespace, so "bramble::CmdSave" becomes "CmdSave".
// Searching backwards from position 0 matches only at the very start. A name from another
// namespace stays whole and so cannot pass for a game class in the tables.
std::string nameIn(const std::string& qualified)
{
    return qualified.rfind("bramble::", 0) == 0 ? qualified.substr(9) : qualified;
}

// Reports only and fails nothing, so known gaps stay visible in a passing run. With 95 rows and 2
// missing it prints "93 of 95 wired" and the two rows; with none missing the list is empty.
void printMissing(const char* what, std::size_t total, const std::vector<std::string>& missing)
{
    std::string list;
    for (const std::string& row : missing)
        list += "\n  " + row;
    std::cout << what << ": " << (total - missing.size()) << " of " << total << " wired; missing:" << list
              << "\n";
}

// Every test calls boot itself, because the mode and the platform flags have to be chosen before a
// context exists. TearDown shuts down whatever the test leaves running.
class ContextWiring : public utils_test::StageFixture {
protected:
    void SetUp() override
    {
        // The base comes first, as boot needs its stage.
        StageFixture::SetUp();
        bramble::test::resetStartUpWorld();
        // The flag decides which storage class the context maps, so each test starts from the same
        // side and turns it on itself when needed.
        bramble::ConfigApplication::PLATFORM_WEB = false;
        // A step timer left from an earlier test could hide that this boot failed to start its
        // own.
        bramble::ProcessTime::reset();
        // The activation requests reach the mixer: a silent one, set back afterwards.
        bramble::AudioEngine::reset();
        bramble::AudioEngine::installMixer(std::make_shared<platform::audio::SilentMixer>());
        // The chain runs from the first step: over an empty package, into a scratch storage.
        _oldApp = platform::storage::Folders::appDir();
        // Both old folders are read before either is replaced, since TearDown has to hand them
        // back.
        _oldStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setAppDir(_app.path());
        platform::storage::Folders::setStorageDir(_storage.path());
    }
    void TearDown() override
    {
        // The root goes first, while the scratch folders and the silent mixer are still in place,
        // so whatever it does on its way out does not reach the real ones.
        shutDown();
        bramble::ConfigApplication::PLATFORM_WEB = false;
        bramble::ProcessTime::reset();
        // Also takes back the web build that a test may have set on the device.
        platform::device::Device::reset();
        platform::storage::Folders::setAppDir(_oldApp);
        platform::storage::Folders::setStorageDir(_oldStorage);
        // The chain read the settings and defined screens over the scratch folders.
        platform::storage::Settings::reload();
        // Definitions are found by name for the whole process. One left behind would let a later
        // test create a screen that its own context never defined.
        bramble::ViewClass::resetDefinitions();
        bramble::test::resetStartUpWorld();
        bramble::AudioEngine::reset();
        // The reverse of SetUp: the base is torn down last, after the root has left its stage.
        StageFixture::TearDown();
    }

    // Boots the game's root on the stage, which makes the context on itself; the bus is heard
    // from the first event. Holding the commands keeps every row's work from running.
    void boot(bool holdCommands = false)
    {
        // The observer has to be in place before the root is built and added, because the context
        // sends its first start-up step during the boot and a listener added afterwards would miss
        // it.
        bramble::BrambleSprint::setContextObserver([this, holdCommands](BrambleSprintContext& made) {
            if (holdCommands)
                made.commandMap().setObserver([this](const std::string& type, std::type_index eventClass,
                                                     const std::shared_ptr<platform::mvc::Command>& command) {
                    const platform::mvc::Command& made = *command;
                    ran.push_back({type, eventClass, nameIn(platform::typeName(typeid(made))), command});
                    // False keeps the command from executing, yet a one-shot mapping still counts
                    // as used. That is what allows the Once rows to be checked without doing their
                    // work.
                    return false;
                });
            // Only these three types are recorded. Tests that care about what follows the boot
            // clear the list first, since the first start-up step is already in it.
            for (const char* type :
                 {bramble::EventStartUp::CMD_REGISTER_FONTS, bramble::EventApplication::CMD_ACTIVATE,
                  bramble::EventApplication::CMD_DEACTIVATE})
                made.eventDispatcher()->addEventListener(type,
                                                         [this](Event& e) { heard.push_back(e.type()); });
        });
        root = std::make_shared<bramble::BrambleSprint>();
        stage->addChild(root);
        // The hook is static and captures this fixture, so it is taken off before the check below
        // can return early; otherwise a root built later would call into a fixture that is gone.
        bramble::BrambleSprint::setContextObserver(nullptr);
        // Borrowed from the root and good only as long as the root lives.
        context = root->context();
        ASSERT_NE(context, nullptr);
    }
    // Tests may call this midway, to boot again or to watch the root go, and TearDown calls it
    // once more; without a root it does nothing further.
    void shutDown()
    {
        // Cleared before the root goes, so the pointer never outlasts the context it names.
        context = nullptr;
        if (root)
            root->removeFromParent();
        // Comes after the removal, because the stage was given the root too: dropping this pointer
        // alone would leave the root on the tree.
        root.reset();
    }

    // Members are destroyed after TearDown has run, so the scratch folders still exist while the
    // old paths are being put back.
    testing_support::TempDir _app;
    testing_support::TempDir _storage;
    std::filesystem::path _oldApp;
    std::filesystem::path _oldStorage;
    std::shared_ptr<bramble::BrambleSprint> root;
    // Not owned; null before a boot and after shutDown.
    BrambleSprintContext* context = nullptr;
    // Types in the order they arrived on the bus, so a comparison of the whole list checks order
    // and number at once.
    std::vector<std::string> heard;
    // Filled only by a boot that holds the commands.
    std::vector<Ran> ran;
};

// Null means the game maps nothing for this pair: "UIEvent.CMD_BUILD_HOME" with "EventUI" finds
// its row, with "EventPack" it finds none. The pointer leads into the constant table, so its
// address can stand for the row.
const CommandRow* findRow(const std::string& type, const std::string& eventClass)
{
    for (const CommandRow& row : kCommands)
        if (row.type == type && row.eventClass == eventClass)
            return &row;
    return nullptr;
}

// Sends each type as each event class, so both a lost mapping and one that is too wide show up.
// Wired rows are sent twice, to tell one-shot mappings from lasting ones and to see a new command
// each time.
TEST_F(ContextWiring, EveryMappedRequestRunsItsCommandForItsEventClassOnly)
{
    // The size is fixed here so that a row cannot vanish from the table unnoticed along with its
    // mapping.
    EXPECT_EQ(kCommands.size(), 95u);
    // The fifteen one-shot rows are the start-up steps; every other row is Always.
    EXPECT_EQ(std::count_if(kCommands.begin(), kCommands.end(), [](const auto& r) { return r.runs == Once; }),
              15);
    boot(true);
    // The context's own first step is that row's first run.
    const std::vector<Ran> atBoot = ran;
    // This check does not end the test, which is why the code below still asks whether atBoot is
    // empty.
    EXPECT_EQ(atBoot.size(), 1u) << "the context sends its first step once";

    // A misspelt class would match nothing in the loops below and its row would go unchecked, so
    // every row's class is looked up first.
    for (const CommandRow& row : kCommands)
        EXPECT_TRUE(std::any_of(eventClasses().begin(), eventClasses().end(),
                                [&](const EventClass& ev) { return ev.name == row.eventClass; }))
            << row.type << ": no event class " << row.eventClass;

    // Rows are known by address, which holds because the table is constant and its elements never
    // move.
    std::set<const CommandRow*> unmapped;
    for (const EventClass& ev : eventClasses()) {
        // The table's types and every request the class names, sent as this class.
        std::vector<std::string> types = ev.requests;
        // Adding the whole table to each class makes the test cover all pairs: a type belonging to
        // EventRace is also sent as EventPack, where it must run nothing.
        for (const CommandRow& row : kCommands)
            types.emplace_back(row.type);
        // Erasing with unique drops only equal neighbours, hence the sort. A type left in twice
        // would be sent again as if for the first time, and a one-shot row would then seem never
        // to run.
        std::sort(types.begin(), types.end());
        types.erase(std::unique(types.begin(), types.end()), types.end());

        for (const std::string& type : types) {
            const CommandRow* row = findRow(type, ev.name);
            const std::string where = type + " as " + ev.name;
            // Clears the record before each send and returns a copy, so the result holds this
            // event's commands alone and survives the next send.
            auto send = [&] {
                ran.clear();
                auto event = ev.make(type);
                context->dispatch(*event);
                return ran;
            };
            std::vector<Ran> first = send();
            // The boot has already used up the one-shot mapping of its first step, so for that
            // pair the command recorded at boot counts as the first run and the send just made as
            // the second.
            const bool sentAtBoot =
                row && !atBoot.empty() && type == atBoot[0].type && ev.type == atBoot[0].eventClass;
            std::vector<Ran> second;
            if (sentAtBoot) {
                // The order matters: the result of the send is moved over to second before first
                // is replaced by the boot's record.
                second = first;
                first = atBoot;
            } else if (row && row->state == Wired) {
                // Only Wired rows are sent again; for unmapped pairs and Missing rows a single
                // send is enough.
                second = send();
            }

            // No row for this pair, so each command that ran is reported by name.
            if (!row) {
                for (const Ran& r : first)
                    ADD_FAILURE() << where << ": ran " << r.command << ", which the game does not map";
                continue;
            }
            // A gap must still be a gap. Once a command does run, the test fails until the row's
            // mark is changed, which keeps the table in step with the code.
            if (row->state == Missing) {
                if (first.empty())
                    unmapped.insert(row);
                else
                    ADD_FAILURE() << where << ": now runs " << first[0].command << ", mark it Wired";
                continue;
            }
            // Leaves the row here unless exactly one command ran, because the checks below read
            // first[0].
            if (first.size() != 1u) {
                ADD_FAILURE() << where << ": " << first.size() << " commands ran, expected " << row->command;
                continue;
            }
            EXPECT_EQ(first[0].command, row->command) << where << ": the wrong command ran";
            EXPECT_EQ(first[0].eventClass, ev.type) << where << ": mapped for another event class";
            // For example, CMD_REGISTER_FONTS ran once at boot, so the send in this loop must add
            // nothing.
            if (row->runs == Once) {
                EXPECT_TRUE(second.empty()) << where << ": a one-shot row ran again";
            } else if (second.size() != 1u) {
                // Reported without stopping, so the remaining rows are still checked; it also
                // keeps second[0] from being read when the list is empty.
                ADD_FAILURE() << where << ": a second request ran " << second.size()
                              << " commands, expected one new " << row->command;
            } else {
                EXPECT_NE(second[0].instance, first[0].instance) << where << ": the command was reused";
            }
        }
    }
    std::vector<std::string> missing;
    // Walks the table and not the set, so the report follows the table's order instead of the
    // order of addresses.
    for (const CommandRow& row : kCommands)
        if (unmapped.count(&row))
            missing.push_back(std::string(row.type) + " -> " + row.command);
    printMissing("commands", kCommands.size(), missing);
}

// Follows each screen through its whole life on the tree: created by name, added, removed and
// added again, with its mediator coming and going accordingly.
TEST_F(ContextWiring, EveryMappedScreenGetsItsMediatorBelowTheRoot)
{
    // The table has 33 screens; the root, checked just below, is the 34th.
    EXPECT_EQ(kViews.size() + 1, 34u);
    boot(true);
    // The root needs no adding here: the boot put it on the stage, and its mediator must exist by
    // now.
    auto stageMediator = context->mediatorMap().retrieveMediator(root.get());
    ASSERT_NE(stageMediator, nullptr);
    const platform::mvc::Mediator& rootMediator = *stageMediator;
    EXPECT_EQ(nameIn(platform::typeName(typeid(rootMediator))), "StageMediator");

    std::vector<std::string> missing;
    for (const ViewRow& row : kViews) {
        SCOPED_TRACE(row.view);
        // A request below the screens names the class alone; the context defined it by that name.
        bramble::ViewClass clazz(row.view);
        // A screen marked Missing must not be creatable yet; it goes into the report, or fails if
        // it has since been defined.
        if (row.state == Missing) {
            if (clazz.canCreate())
                ADD_FAILURE() << row.view << " is now defined, mark it Wired";
            else
                missing.push_back(std::string(row.view) + " -> " + row.mediator);
            continue;
        }
        std::shared_ptr<bramble::IView> made = clazz.create();
        // Ends the test here, since the next lines look into the object.
        ASSERT_NE(made, nullptr) << "not defined by its name";
        const bramble::IView& screen = *made;
        EXPECT_EQ(nameIn(platform::typeName(typeid(screen))), row.view);
        // The definition yields an IView, while the tree and the mediator map work on display
        // objects. The cast crosses between the two and shares ownership, and it gives null for a
        // screen that is not a display object.
        auto view = std::dynamic_pointer_cast<platform::display::DisplayObject>(made);
        ASSERT_NE(view, nullptr);
        // Creating a screen is not enough to get a mediator; only its place below the root brings
        // one.
        EXPECT_FALSE(context->mediatorMap().hasMediatorForView(view.get())) << "off the tree, no mediator";

        root->addChild(view);
        auto mediator = context->mediatorMap().retrieveMediator(view.get());
        ASSERT_NE(mediator, nullptr) << "no mediator below the root";
        const platform::mvc::Mediator& served = *mediator;
        EXPECT_EQ(nameIn(platform::typeName(typeid(served))), row.mediator);
        // The mediator must serve this very object, not merely one of the same class.
        EXPECT_EQ(mediator->viewComponentAs<bramble::IView>(), made);

        view->removeFromParent();
        // Leaving the tree must end the mapping between the view and its mediator.
        EXPECT_FALSE(context->mediatorMap().hasMediatorForView(view.get()));
        root->addChild(view);
        // The old mediator is still held here, so a new one cannot take over its address and the
        // comparison tells the two apart.
        EXPECT_NE(context->mediatorMap().retrieveMediator(view.get()), mediator) << "added again, a new one";
        // Taken off again so that screens do not pile up under the root from one row to the next.
        view->removeFromParent();
    }
    printMissing("views", kViews.size() + 1, missing);
}

// Checks both directions: each row must give one object of the right class, and each rule in the
// injector must have its row.
TEST_F(ContextWiring, EverySingleInstanceIsOneObjectOfItsClass)
{
    EXPECT_EQ(kSingletons.size(), 21u);
    boot(true);
    auto& injector = context->injector();

    std::set<std::string> tabled;
    std::vector<std::string> missing;
    for (const SingletonRow& row : kSingletons) {
        tabled.insert(std::string("bramble::") + row.contract);
        // An empty function tests as false, which marks a contract that cannot be asked for yet.
        if (!row.ask) {
            missing.push_back(std::string(row.contract) + " -> " + row.instance);
            continue;
        }
        SCOPED_TRACE(row.contract);
        // Asks the injector twice inside single, so one call brings both the identity and the
        // class.
        Given given = row.ask(injector);
        EXPECT_TRUE(given.same) << "two requests, two objects";
        EXPECT_EQ(nameIn(given.instanceClass), row.instance);
    }
    // Whatever else the injector has a rule for is a row the table marks missing, or none at all.
    for (std::type_index type : injector.mappedTypes()) {
        std::string name = platform::typeName(type);
        if (type == std::type_index(typeid(platform::EventDispatcher)))
            continue; // the bus, the framework's own
        // Looks the rule up by its contract and not by the class behind it: a rule for ISQLStorage
        // finds its row, while one for SQLStorage itself would be reported as unknown.
        auto row = std::find_if(kSingletons.begin(), kSingletons.end(), [&](const SingletonRow& r) {
            return name == std::string("bramble::") + r.contract;
        });
        if (row == kSingletons.end())
            ADD_FAILURE() << name << " is mapped but is not one of the game's single instances";
        else if (!row->ask)
            ADD_FAILURE() << name << " is now mapped, give its row the contract";
    }
    printMissing("single instances", kSingletons.size(), missing);
}

// Boots live, so the first step really runs.
TEST_F(ContextWiring, SendsTheFirstStartUpStepOnceWithItsTimerStarted)
{
    boot();
    // Comparing the whole list shows that the step came exactly once and that the boot sent
    // neither of the two activation requests.
    EXPECT_EQ(heard, std::vector<std::string>{bramble::EventStartUp::CMD_REGISTER_FONTS});
    // Added after the boot, so warnings logged during it are not counted.
    auto logger = std::make_shared<vantel_test::RecordingLogger>();
    bramble::Log::addLogger(logger);
    bramble::ProcessTime::stop("CMD_REGISTER_FONTS");
    // Stopping a timer that was never started logs a warning, so no warning means the boot had
    // started it.
    EXPECT_EQ(logger->count("w:"), 0u) << "the step timer was not started";
    // Loggers are kept for the whole process; without this the recorder would go on listening in
    // later tests.
    bramble::Log::reset();
}

// The storage class is settled when the context is made, so the second half needs a fresh boot and
// not just a changed flag.
TEST_F(ContextWiring, StorageIsOneInstanceChosenByTheBuild)
{
    boot();
    auto first = context->injector().getInstance<bramble::ISQLStorage>();
    EXPECT_EQ(first, context->injector().getInstance<bramble::ISQLStorage>());
    // The cast gives null for any other class, so this tells the real storage from the fake one.
    EXPECT_NE(std::dynamic_pointer_cast<bramble::SQLStorage>(first), nullptr);

    shutDown();
    // Set between the two boots, while no context exists; TearDown turns it off again.
    bramble::ConfigApplication::PLATFORM_WEB = true;
    boot();
    EXPECT_NE(std::dynamic_pointer_cast<bramble::SQLStorageFake>(
                  context->injector().getInstance<bramble::ISQLStorage>()),
              nullptr);
}

// The settings' link switch on the running game: without an active login the connect prompt is
// asked for; off logs out, unlinks the save and answers.
TEST_F(ContextWiring, TheLinkSwitchReachesTheSocialModelAndTheSave)
{
    boot();
    std::vector<std::string> answers;
    // Both listeners write into one list, so the test sees the order in which prompt and answer
    // come.
    context->eventDispatcher()->addEventListener(bramble::EventUI::CMD_BUILD_PUSH_CONNECT,
                                                 [&answers](Event&) { answers.push_back("prompt"); });
    context->eventDispatcher()->addEventListener(bramble::EventSettings::CONNECTED, [&answers](Event& e) {
        // The cast to a reference throws if the event is of another class, so a CONNECTED sent as
        // anything but EventSettings fails the test.
        const platform::Value& reply = dynamic_cast<bramble::EventSettings&>(e).dataValue();
        // The fallback is true, so a reply without a usable flag is recorded as "on" and fails
        // against the expected "off".
        answers.push_back(reply.get("connected").asBool(true) ? "on" : "off");
    });
    auto save = context->injector().getInstance<bramble::ModelSave>();
    // Starts from "remote" so that the change to "local" at the end can be seen.
    save->saveType = "remote";

    bramble::EventSettings on(bramble::EventSettings::CMD_CONNECT, nullptr, true);
    context->dispatch(on);
    // Only the prompt has come: switching on without a login must not send any answer yet.
    EXPECT_EQ(answers, std::vector<std::string>{"prompt"});
    bramble::EventSettings off(bramble::EventSettings::CMD_CONNECT, nullptr, false);
    context->dispatch(off);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(answers, (std::vector<std::string>{"prompt", "off"}));
    EXPECT_EQ(save->saveType, "local");
    EXPECT_FALSE(context->injector().getInstance<bramble::ModelFacebook>()->isLogged());
}

// Drives the device's application by hand and checks that repeated or premature changes send
// nothing.
TEST_F(ContextWiring, BackgroundAndForegroundAlternateStartingWithDeactivation)
{
    boot();
    // The boot has already put the first start-up step in the list.
    heard.clear();
    auto application = platform::device::Device::nativeApplication();
    // Must end the test when there is no application, since the calls below go through the
    // pointer.
    ASSERT_NE(application, nullptr);
    application->activate(); // before any deactivation: nothing
    application->deactivate();
    application->deactivate(); // already in the background
    application->activate();
    application->deactivate();
    // Five calls give three requests: the first activation and the second deactivation change
    // nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{bramble::EventApplication::CMD_DEACTIVATE,
                                               bramble::EventApplication::CMD_ACTIVATE,
                                               bramble::EventApplication::CMD_DEACTIVATE}));
}

// Covers the web side, where the device offers no application to listen to, from boot to shutdown.
TEST_F(ContextWiring, WebBuildHearsNoActivation)
{
    // Has to come before the boot, so that the context already finds no native application when it
    // is made. This mark belongs to the device; PLATFORM_WEB stays false here.
    platform::device::Device::setWebBuild(platform::Value::object());
    boot();
    heard.clear();
    EXPECT_EQ(platform::device::Device::nativeApplication(), nullptr);
    // Called here and not left to TearDown, so that shutting down without an application is part
    // of the test itself.
    shutDown(); // nothing to unhook either
}

} // namespace
