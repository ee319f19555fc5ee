#include "models/ModelFacebook.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/WaitingOverlay.hpp"

namespace bramble {

void ModelFacebook::init(const std::string& /*appId*/)
{
    if (ConfigApplication::PLATFORM_WEB || SystemProperties::isDesktopDevice()) {
        _initialized = true;
        return;
    }
    Log::i("ModelFacebook :: no social network SDK on this device", this);
}

void ModelFacebook::login(OnComplete /*onComplete*/, Callback onCancel, Callback onError)
{
    WaitingOverlay::show(*this);
    Log::w("ModelFacebook :: login is not available on this build", this);
    WaitingOverlay::hide(*this);
    // Without an error callback the failure ends as a cancel, as the dialog's Cancel would, so a
    // caller that passed only completion and cancel is never left waiting.
    if (onError)
        onError();
    else if (onCancel)
        onCancel();
}

} // namespace bramble
