#include "BrambleSprintContext.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/ISQLStorage.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "fw/tools/storage/sql/SQLStorageFake.hpp"
#include "utils/logger/log.hpp"
#include "vantel/utils/ProcessTime.hpp"
#include "vantel/view/IView.hpp"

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
}

void BrambleSprintContext::mapEvents()
{
    log("BrambleSprintContext :: _mapEvents");
}

void BrambleSprintContext::mapSingletons()
{
    log("BrambleSprintContext :: _mapSingletons");
    // Chosen once: the web build has no database of its own.
    if (ConfigApplication::PLATFORM_WEB)
        singleton<ISQLStorage, SQLStorageFake>("ISQLStorage", "SQLStorageFake");
    else
        singleton<ISQLStorage, SQLStorage>("ISQLStorage", "SQLStorage");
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
