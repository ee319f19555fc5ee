#include "models/ModelInApp.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/WaitingOverlay.hpp"

namespace bramble {

void ModelInApp::init(Callback onComplete, Callback /*onError*/, Callback /*onCancel*/)
{
    WaitingOverlay::show(*this);
    // The web and desktop builds pay through the page; a phone without a store service reports
    // nothing, so it goes on as after a successful start too.
    if (!ConfigApplication::PLATFORM_WEB && !SystemProperties::isDesktopDevice())
        Log::i("ModelInApp :: no store service on this device", this);
    _initialized = true;
    WaitingOverlay::hide(*this);
    if (onComplete)
        onComplete();
}

void ModelInApp::getProductsInfo(const std::vector<std::string>& /*productsIds*/, Callback onComplete,
                                 Callback /*onError*/, Callback /*onCancel*/)
{
    // No store here: an answer without products.
    _productsInfos.clear();
    if (onComplete)
        onComplete();
}

void ModelInApp::makePurchase(const std::shared_ptr<VOPack>& /*pack*/, PurchaseCallback /*onComplete*/,
                              Callback /*onError*/, Callback onCancel)
{
    Log::w("Warning : ModelInApp :: no store service on this device", this);
    if (onCancel)
        onCancel();
}

void ModelInApp::verifyPendingTransactions(Callback onDone)
{
    if (onDone)
        onDone();
}

} // namespace bramble
