/*
 * Maps the game's parts at start-up, then relays the application's trips to the background and
 * back as events. startup() first gathers rows in the wiring, then maps views, events and
 * singletons, and only after that dispatches the first step, so whatever serves it is mapped by
 * then. From there two listeners take turns: each handler removes its own and adds the other's.
 * The application is held weakly, so the handlers and the destructor lock it before use.
 */
#include "BrambleSprintContext.hpp"

#include "BrambleSprint.hpp"
#include "controllers/commands/animal/mapStable.hpp"
#include "controllers/commands/application/mapApplication.hpp"
#include "controllers/commands/cloudSave/mapCloud.hpp"
#include "controllers/commands/ftu/mapTutorial.hpp"
#include "controllers/commands/inbox/mapInbox.hpp"
#include "controllers/commands/pack/mapEconomy.hpp"
#include "controllers/commands/race/mapRace.hpp"
#include "controllers/commands/reward/mapRewards.hpp"
#include "controllers/commands/social/mapSocial.hpp"
#include "controllers/commands/startUp/mapStartUp.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/logger/log.hpp"
#include "vantel/utils/ProcessTime.hpp"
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
    // Both listeners capture this, so neither may stay registered once the context is gone. Either
    // may be the registered one, depending on whether the application was last seen leaving or
    // returning.
    if (auto application = _application.lock()) {
        application->removeEventListener(NativeApplication::DEACTIVATE, _onDeactivate);
        application->removeEventListener(NativeApplication::ACTIVATE, _onActivate);
    }
}

void BrambleSprintContext::startup()
{
    log("BrambleSprintContext :: startup");
    Log::i("BrambleSprintContext", this);

    // The root first: it is on the stage, so the screen stack exists once its row is mapped.
    _wiring.root<BrambleSprint, StageMediator>();
    mapStartUp(_wiring);
    mapApplication(_wiring);
    mapRace(_wiring);
    mapStable(_wiring);
    mapEconomy(_wiring);
    mapRewards(_wiring);
    mapCloud(_wiring);
    mapSocial(_wiring);
    mapInbox(_wiring);
    mapTutorial(_wiring);

    log("BrambleSprintContext :: _mapViews");
    _wiring.mapViews();
    log("BrambleSprintContext :: _mapEvents");
    _wiring.mapEvents();
    log("BrambleSprintContext :: _mapSingletons");
    _wiring.mapSingletons();
    Context::startup();

    ProcessTime::start("CMD_REGISTER_FONTS");
    EventStartUp first(EventStartUp::CMD_REGISTER_FONTS, this);
    dispatch(first);

    // Comes after the dispatch has returned, so no DEACTIVATE is heard here while the first step
    // is being sent.
    listenForDeactivate();
}

void BrambleSprintContext::listenForDeactivate()
{
    auto application = platform::device::Device::nativeApplication();
    if (!application)
        return; // the web build: nothing to hear
    _application = application;
    _onDeactivate = platform::EventListener([this](platform::Event&) { onDeactivate(); });
    _onActivate = platform::EventListener([this](platform::Event&) { onActivate(); });
    // Only DEACTIVATE is registered now; ACTIVATE waits for onDeactivate(), so CMD_ACTIVATE is not
    // sent without a CMD_DEACTIVATE before it.
    application->addEventListener(NativeApplication::DEACTIVATE, _onDeactivate);
}

void BrambleSprintContext::onDeactivate()
{
    auto application = _application.lock();
    if (!application)
        return;
    // The swap precedes the dispatch: the return is already listened for while the request is
    // handled, and a repeated DEACTIVATE sends nothing.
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
