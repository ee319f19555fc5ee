#include "controllers/commands/startUp/CmdLoadDatas.hpp"

#include "controllers/commands/startUp/StartUpIntro.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "config/ConfigApplication.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelSave.hpp"
#include "models/SaveTypes.hpp"
#include "vantel/utils/ProcessTime.hpp"

#include <utility>

namespace bramble {

void CmdLoadDatas::execute()
{
    _modelSave = injector().getInstance<ModelSave>();
    _modelSave->pullDB();
    if (_modelSave->saveType != SaveTypes::REMOTE) {
        handOn();
        return;
    }

    // The listener holds the step until the login has ended one way or the other.
    _onReboot = platform::EventListener([this, alive = keepAlive()](platform::Event&) { onReboot(); });
    eventDispatcher()->addEventListener(EventApplication::CMD_REBOOT, _onReboot);
    _listening = true;
    // Failures come back through the social model's Retry/Cancel dialog, whose Cancel is ours.
    login([this, alive = keepAlive()](bool) { onLoggedIn(); }, [this, alive = keepAlive()] { handOn(); });
}

void CmdLoadDatas::login(ModelFacebook::OnComplete onComplete, ModelFacebook::Callback onCancel)
{
    injector().getInstance<ModelFacebook>()->login(std::move(onComplete), std::move(onCancel));
}

void CmdLoadDatas::onLoggedIn()
{
    if (_handedOn)
        return;
    // The login synchronised the cloud save into the database.
    _modelSave->pullDB();
    handOn();
}

void CmdLoadDatas::onReboot()
{
    if (_handedOn)
        return;
    // The login put another account's data into the models and rebooted instead of answering.
    // The models are not pulled again: a cloud apply may still wait for its save. The chain
    // goes on, and its intro request stands in for the reboot's.
    Log::i("CmdLoadDatas :: the login rebooted the game; start-up goes on with its data", this);
    StartUpIntro::coverReboot();
    handOn();
}

void CmdLoadDatas::stopListening()
{
    if (!_listening)
        return;
    _listening = false;
    eventDispatcher()->removeEventListener(EventApplication::CMD_REBOOT, _onReboot);
    // A dispatch under way keeps its own copy of the listener, so dropping ours is safe even
    // from inside it.
    _onReboot = {};
}

void CmdLoadDatas::verifyPendingPurchases()
{
    // Purchases a stop or a lost answer left pending are checked once the saved game they credit
    // is read, and only with a cloud session to check them; the chain does not wait for them.
    if (!SystemProperties::isMobileDevice() || ConfigApplication::PLATFORM_WEB)
        return;
    if (injector().getInstance<ModelCloud>()->isSessionExpired())
        return;
    injector().getInstance<ModelInApp>()->verifyPendingTransactions(nullptr);
}

void CmdLoadDatas::handOn()
{
    if (_handedOn)
        return;
    _handedOn = true;
    stopListening();
    verifyPendingPurchases();
    ProcessTime::stop("CMD_LOAD_DATAS");
    ProcessTime::start("CMD_LOAD_TEXTURES_STARTUP");
    ProcessTime::start("CMD_PREPARE_INTRO");
    // The loading branch first: its first load is under way before the intro is asked for.
    EventStartUp loading(EventStartUp::CMD_LOAD_TEXTURES_STARTUP, this);
    dispatch(loading);
    EventStartUp intro(EventStartUp::CMD_PREPARE_INTRO, this);
    dispatch(intro);
}

} // namespace bramble
