#include "BrambleSprintContext.hpp"

#include "BrambleSprint.hpp"
#include "config/ConfigApplication.hpp"
#include "controllers/commands/build/CmdBuildViewIntro.hpp"
#include "controllers/commands/build/CmdBuildViewSplash.hpp"
#include "controllers/commands/build/CmdBuildWaiting.hpp"
#include "controllers/commands/application/CmdActivate.hpp"
#include "controllers/commands/application/CmdDeactivate.hpp"
#include "controllers/commands/application/CmdReboot.hpp"
#include "controllers/commands/application/CmdSave.hpp"
#include "controllers/commands/application/CmdStartViews.hpp"
#include "controllers/commands/startUp/CmdFillModels.hpp"
#include "controllers/commands/startUp/CmdInitAne.hpp"
#include "controllers/commands/startUp/CmdInitParse.hpp"
#include "controllers/commands/startUp/CmdLoadAnimals.hpp"
#include "controllers/commands/startUp/CmdLoadConfig.hpp"
#include "controllers/commands/startUp/CmdLoadDatas.hpp"
#include "controllers/commands/startUp/CmdLoadItems.hpp"
#include "controllers/commands/startUp/CmdLoadSounds.hpp"
#include "controllers/commands/startUp/CmdLoadTexturesBase.hpp"
#include "controllers/commands/startUp/CmdLoadTexturesStartUp.hpp"
#include "controllers/commands/startUp/CmdLoadTrads.hpp"
#include "controllers/commands/startUp/CmdPrepareDatas.hpp"
#include "controllers/commands/startUp/CmdPrepareIntro.hpp"
#include "controllers/commands/startUp/CmdRegisterFonts.hpp"
#include "controllers/commands/startUp/CmdVerifyCloud.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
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
#include "models/ModelPlayers.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelTransactions.hpp"
#include "models/ModelUser.hpp"
#include "models/ModelWorlds.hpp"
#include "utils/logger/log.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "vantel/view/IView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/ViewIntro.hpp"
#include "views/components/ViewSplash.hpp"
#include "views/components/ViewWaiting.hpp"
#include "views/mediators/MediatorIntro.hpp"
#include "views/mediators/MediatorSplash.hpp"
#include "views/mediators/MediatorWaiting.hpp"
#include "views/mediators/StageMediator.hpp"

#include "platform/device/Device.hpp"
#include "platform/device/NativeApplication.hpp"

namespace bramble {

using platform::device::NativeApplication;

BrambleSprintContext::BrambleSprintContext(
    const std::shared_ptr<platform::display::DisplayObjectContainer>& contextView, bool autoStartup)
    : Context(contextView, autoStartup)
{
}

BrambleSprintContext::~BrambleSprintContext()
{
    if (auto application = _application.lock()) {
        application->removeEventListener(NativeApplication::DEACTIVATE, _onDeactivate);
        application->removeEventListener(NativeApplication::ACTIVATE, _onActivate);
    }
}

template <class View, class Med>
void BrambleSprintContext::view(const char* viewName, const char* mediatorName)
{
    mediatorMap().mapView<View, Med, IView>();
    // Requests made below the screens name the class alone; the stack creates it by that name.
    ViewClass::define(ViewClass::of<View>(viewName));
    _wiring.views.push_back(std::string(viewName) + " -> " + mediatorName);
}

template <class Cmd, class Ev>
void BrambleSprintContext::command(const char* type, const char* commandName, bool oneShot)
{
    commandMap().mapEvent<Cmd, Ev>(type, oneShot);
    _wiring.commands.push_back(std::string(type) + " -> " + commandName);
}

template <class Contract, class Impl>
void BrambleSprintContext::singleton(const char* contract, const char* impl)
{
    injector().mapSingletonOf<Contract, Impl>();
    _wiring.singletons.push_back(std::string(contract) + " -> " + impl);
}

void BrambleSprintContext::startup()
{
    log("BrambleSprintContext :: startup");
    Log::i("BrambleSprintContext", this);

    mapViews();
    mapEvents();
    mapSingletons();
    Context::startup();

    ProcessTime::start("CMD_REGISTER_FONTS");
    EventStartUp first(EventStartUp::CMD_REGISTER_FONTS, this);
    dispatch(first);

    listenForDeactivate();
}

void BrambleSprintContext::mapViews()
{
    log("BrambleSprintContext :: _mapViews");
    // The root first: it is on the stage, so the screen stack exists from here on.
    mediatorMap().mapView<BrambleSprint, StageMediator>();
    _wiring.views.push_back("contextView -> StageMediator");
    view<ViewSplash, MediatorSplash>("ViewSplash", "MediatorSplash");
    view<ViewIntro, MediatorIntro>("ViewIntro", "MediatorIntro");
    view<ViewWaiting, MediatorWaiting>("ViewWaiting", "MediatorWaiting");
}

void BrambleSprintContext::mapEvents()
{
    log("BrambleSprintContext :: _mapEvents");
    // The start-up chain: each step runs once.
    command<CmdRegisterFonts, EventStartUp>(EventStartUp::CMD_REGISTER_FONTS, "CmdRegisterFonts", true);
    command<CmdInitAne, EventStartUp>(EventStartUp::CMD_INIT_ANE, "CmdInitAne", true);
    command<CmdPrepareDatas, EventStartUp>(EventStartUp::CMD_PREPARE_DATAS, "CmdPrepareDatas", true);
    command<CmdLoadConfig, EventStartUp>(EventStartUp::CMD_LOAD_CONFIG, "CmdLoadConfig", true);
    command<CmdLoadTrads, EventStartUp>(EventStartUp::CMD_LOAD_TRADS, "CmdLoadTrads", true);
    command<CmdFillModels, EventStartUp>(EventStartUp::CMD_FILL_MODELS, "CmdFillModels", true);
    command<CmdLoadSounds, EventStartUp>(EventStartUp::CMD_LOAD_SOUNDS, "CmdLoadSounds", true);
    command<CmdLoadTexturesBase, EventStartUp>(EventStartUp::CMD_LOAD_TEXTURES_BASE, "CmdLoadTexturesBase",
                                               true);
    command<CmdInitParse, EventStartUp>(EventStartUp::CMD_INIT_PARSE, "CmdInitParse", true);
    command<CmdVerifyCloud, EventStartUp>(EventStartUp::CMD_VERIFY_CLOUD, "CmdVerifyCloud", true);
    command<CmdLoadDatas, EventStartUp>(EventStartUp::CMD_LOAD_DATAS, "CmdLoadDatas", true);
    command<CmdLoadTexturesStartUp, EventStartUp>(EventStartUp::CMD_LOAD_TEXTURES_STARTUP,
                                                  "CmdLoadTexturesStartUp", true);
    command<CmdLoadAnimals, EventStartUp>(EventStartUp::CMD_LOAD_ANIMALS, "CmdLoadAnimals", true);
    command<CmdLoadItems, EventStartUp>(EventStartUp::CMD_LOAD_ITEMS, "CmdLoadItems", true);
    command<CmdPrepareIntro, EventStartUp>(EventStartUp::CMD_PREPARE_INTRO, "CmdPrepareIntro", true);
    command<CmdBuildViewSplash, EventUI>(EventUI::CMD_BUILD_SPLASH, "CmdBuildViewSplash", false);
    command<CmdBuildViewIntro, EventUI>(EventUI::CMD_BUILD_INTRO, "CmdBuildViewIntro", false);
    command<CmdBuildWaiting, EventUI>(EventUI::CMD_BUILD_WAITING, "CmdBuildWaiting", false);
    // The life cycle.
    command<CmdStartViews, EventApplication>(EventApplication::CMD_START_VIEWS, "CmdStartViews", false);
    command<CmdReboot, EventApplication>(EventApplication::CMD_REBOOT, "CmdReboot", false);
    command<CmdSave, EventApplication>(EventApplication::CMD_SAVE, "CmdSave", false);
    command<CmdActivate, EventApplication>(EventApplication::CMD_ACTIVATE, "CmdActivate", false);
    command<CmdDeactivate, EventApplication>(EventApplication::CMD_DEACTIVATE, "CmdDeactivate", false);
}

void BrambleSprintContext::mapSingletons()
{
    log("BrambleSprintContext :: _mapSingletons");
    // Chosen once: the web build has no database of its own.
    if (ConfigApplication::PLATFORM_WEB)
        singleton<ISQLStorage, SQLStorageFake>("ISQLStorage", "SQLStorageFake");
    else
        singleton<ISQLStorage, SQLStorage>("ISQLStorage", "SQLStorage");
    singleton<ModelSave, ModelSave>("ModelSave", "ModelSave");
    singleton<ModelUser, ModelUser>("ModelUser", "ModelUser");
    singleton<ModelAnimals, ModelAnimals>("ModelAnimals", "ModelAnimals");
    singleton<ModelAnimalsItems, ModelAnimalsItems>("ModelAnimalsItems", "ModelAnimalsItems");
    singleton<ModelSponsors, ModelSponsors>("ModelSponsors", "ModelSponsors");
    singleton<ModelFriends, ModelFriends>("ModelFriends", "ModelFriends");
    singleton<ModelRaces, ModelRaces>("ModelRaces", "ModelRaces");
    singleton<ModelTransactions, ModelTransactions>("ModelTransactions", "ModelTransactions");
    singleton<ModelFTU, ModelFTU>("ModelFTU", "ModelFTU");
    singleton<ModelCloud, ModelCloud>("ModelCloud", "ModelCloud");
    singleton<ModelCloudSave, ModelCloudSave>("ModelCloudSave", "ModelCloudSave");
    singleton<ModelInApp, ModelInApp>("ModelInApp", "ModelInApp");
    singleton<ModelFacebook, ModelFacebook>("ModelFacebook", "ModelFacebook");
    singleton<ModelPlayers, ModelPlayers>("ModelPlayers", "ModelPlayers");
    singleton<ModelWorlds, ModelWorlds>("ModelWorlds", "ModelWorlds");
    singleton<ModelLevels, ModelLevels>("ModelLevels", "ModelLevels");
    singleton<ModelDownload, ModelDownload>("ModelDownload", "ModelDownload");
}

void BrambleSprintContext::listenForDeactivate()
{
    auto application = platform::device::Device::nativeApplication();
    if (!application)
        return; // the web build: nothing to hear
    _application = application;
    _onDeactivate = platform::EventListener([this](platform::Event&) { onDeactivate(); });
    _onActivate = platform::EventListener([this](platform::Event&) { onActivate(); });
    application->addEventListener(NativeApplication::DEACTIVATE, _onDeactivate);
}

void BrambleSprintContext::onDeactivate()
{
    auto application = _application.lock();
    if (!application)
        return;
    application->removeEventListener(NativeApplication::DEACTIVATE, _onDeactivate);
    application->addEventListener(NativeApplication::ACTIVATE, _onActivate);
    EventApplication request(EventApplication::CMD_DEACTIVATE, this);
    dispatch(request);
}

void BrambleSprintContext::onActivate()
{
    auto application = _application.lock();
    if (!application)
        return;
    application->removeEventListener(NativeApplication::ACTIVATE, _onActivate);
    application->addEventListener(NativeApplication::DEACTIVATE, _onDeactivate);
    EventApplication request(EventApplication::CMD_ACTIVATE, this);
    dispatch(request);
}

} // namespace bramble
