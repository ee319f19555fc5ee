#include "BrambleSprint.hpp"

#include "BrambleSprintContext.hpp"
#include "config/ConfigApplication.hpp"
#include "controllers/commands/startUp/StartUpPacks.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/logger/ConsoleOrvix.hpp"
#include "utils/logger/InAppLoggerOrvix.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Stage.hpp"

#include <utility>

namespace bramble {

namespace {

BrambleSprint::ContextObserver& contextObserver()
{
    static BrambleSprint::ContextObserver observer;
    return observer;
}

} // namespace

void BrambleSprint::setContextObserver(ContextObserver observer)
{
    contextObserver() = std::move(observer);
}

BrambleSprint::BrambleSprint()
{
    _onAddedToStage = platform::EventListener([this](platform::Event& event) {
        // Children arriving on the stage pass through here too; only our own arrival counts.
        if (event.target() == this)
            onAddedToStage();
    });
    addEventListener(ADDED_TO_STAGE, _onAddedToStage);
}

BrambleSprint::~BrambleSprint()
{
    removeEventListener(ADDED_TO_STAGE, _onAddedToStage);
    // The context's mediators go while the root still stands.
    _context.reset();
}

void BrambleSprint::onAddedToStage()
{
    removeEventListener(ADDED_TO_STAGE, _onAddedToStage);
    const platform::display::Stage* gpuStage = stage();
    if (!gpuStage || _context)
        return;

    // convertXHD reads the two factors from the registry, so they are stored before the offsets.
    GetVantelAssets::setTextureType(ScaleFactor::findTextureType(gpuStage));
    GetVantelAssets::setScaleFactor(ScaleFactor::findScaleFactor(gpuStage));
    GetVantelAssets::setTextureFactor(ScaleFactor::findTextureFactor(gpuStage));
    const double width = gpuStage->stageWidth();
    const double height = gpuStage->stageHeight();
    GetVantelAssets::setOffsetX(width - convertXHD(1920));
    GetVantelAssets::setOffsetY(height - convertXHD(1280));
    GetVantelAssets::setAssetManager(std::make_shared<platform::display::AssetManager>(1.0));
    // With the texture set known, the start-up's packs can decode while the steps before them run.
    StartUpPacks::decodeAhead();

    ConfigApplication::STAGE_WIDTH = width;
    ConfigApplication::STAGE_HEIGHT = height;
    ConfigApplication::STAGE_WIDTH_HALF = width / 2;
    ConfigApplication::STAGE_HEIGHT_HALF = height / 2;

    InAppLoggerOrvix::destroy();

    auto self = std::static_pointer_cast<platform::display::DisplayObjectContainer>(shared_from_this());
    _context = std::make_unique<BrambleSprintContext>(self);
    if (const ContextObserver& observer = contextObserver())
        observer(*_context);
    // The root is on the stage already, so this starts the context at once.
    _context->checkAutoStartup();
}

} // namespace bramble
