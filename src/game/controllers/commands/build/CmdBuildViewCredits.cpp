/*
 * Opens the shop through a chain of asynchronous steps, each started by the callback of the one
 * before. authenticate() leads to onCloudAuthenticate(), which on the web and the desktop goes
 * straight to the atlas load and elsewhere first settles pending purchases and fetches the product
 * details. onProductsComplete() stores those details before buildView() clones the packs. The
 * callbacks hold keepAlive(), so the command outlives execute(), and giving up ends in cancel(),
 * which unlocks touch.
 */
#include "controllers/commands/build/CmdBuildViewCredits.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/LayersList.hpp"
#include "consts/TextKeys.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderCredits.hpp"
#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelInApp.hpp"
#include "models/ModelPacks.hpp"
#include "utils/system/hasInternet.hpp"
#include "views/components/ViewCredits.hpp"
#include "views/components/ViewWarning.hpp"
#include "platform/mvc/Injector.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

using platform::text::Translations;

void CmdBuildViewCredits::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    deactivateTouchable();
    authenticate();
}

void CmdBuildViewCredits::authenticate()
{
    if (!hasInternet()) {
        warnOffline(&CmdBuildViewCredits::authenticate);
        return;
    }
    // The cloud's own Retry/Cancel prompts: a Cancel there gives touch back too.
    injector().getInstance<ModelCloud>()->authenticate([this, alive = keepAlive()] { onCloudAuthenticate(); },
                                                      nullptr, [this, alive = keepAlive()] { cancel(); });
}

void CmdBuildViewCredits::onCloudAuthenticate()
{
    if (ConfigApplication::PLATFORM_WEB || SystemProperties::isDesktopDevice()) {
        loadView(ViewCredits::TEXTURES);
        return;
    }
    // Checked again because the connection may have dropped during the authentication. Retry comes
    // back to this method, so the cloud step is not repeated.
    if (!hasInternet()) {
        warnOffline(&CmdBuildViewCredits::onCloudAuthenticate);
        return;
    }
    // Purchases left pending are tried again first: the store model runs one operation at a time.
    auto inApp = injector().getInstance<ModelInApp>();
    inApp->verifyPendingTransactions([this, alive = keepAlive(), inApp] {
        // alive is copied into both inner callbacks, because the outer lambda may be gone before
        // the store answers.
        inApp->getProductsInfo(injector().getInstance<ModelPacks>()->getProductsIds(),
                               [this, alive] { onProductsComplete(); }, nullptr, [this, alive] { cancel(); });
    });
}

void CmdBuildViewCredits::onProductsComplete()
{
    // Has to come before the load: buildView() clones the packs afterwards, and the clones would
    // otherwise lack the store's details.
    injector().getInstance<ModelPacks>()->setProductsInfos(injector().getInstance<ModelInApp>()->productsInfos());
    loadView(ViewCredits::TEXTURES);
}

void CmdBuildViewCredits::buildView()
{
    CmdBuildViewBase::buildView();
    auto data = std::make_shared<DataBuilderCredits>();
    // Only packs that pass ifActive are cloned, and the pop-up works on these copies rather than
    // on the model's own packs.
    data->packs = injector().getInstance<ModelPacks>()->getClonedPacksByCond(&ModelPacks::ifActive);
    std::shared_ptr<EventUI> asked = request();
    EventUI show(EventUI::SHOW, this, ViewCredits::viewClass(), data, LayersList::POPUP,
                 asked ? asked->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
    activateTouchable(1);
}

void CmdBuildViewCredits::cancel()
{
    Log::i("the shop does not open", this);
    activateTouchable();
}

// retry names the step to resume. From authenticate() the whole chain starts again, while from
// onCloudAuthenticate() it goes on after the cloud login.
void CmdBuildViewCredits::warnOffline(void (CmdBuildViewCredits::*retry)())
{
    auto warning = std::make_shared<DataBuilderWarning>();
    warning->title = Translations::translate(TextKeys::NATIVE_POPUP_TITLE_WARNING);
    warning->message = Translations::translate(TextKeys::NATIVE_POPUP_NEEDINTERNET_CREDITS);
    warning->button1 = Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_RETRY);
    warning->button2 = Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_CANCEL);
    // The warning keeps the command until one of the two has run.
    warning->callback1 = [this, alive = keepAlive(), retry] { (this->*retry)(); };
    // Giving up must reach cancel(), or the lock taken in execute() would stay.
    warning->callback2 = [this, alive = keepAlive()] { cancel(); };
    EventUI request(EventUI::CMD_BUILD_WARNING, this, ViewWarning::viewClass(), warning, LayersList::POPUP_HIGH);
    dispatch(request);
}

} // namespace bramble
