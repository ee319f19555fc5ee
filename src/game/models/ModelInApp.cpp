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

} // namespace bramble
