#include "models/ModelFacebook.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/events/EventApplication.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/SaveTypes.hpp"
#include "models/WaitingOverlay.hpp"

namespace bramble {

void ModelFacebook::inject(platform::mvc::Injector& injector)
{
    Actor::inject(injector);
    _injector = &injector;
}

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

bool ModelFacebook::hasPermission(const std::string& /*permission*/) const { return false; }

void ModelFacebook::askPublishPermissions(std::vector<std::string> /*publishPermissions*/, Callback /*onComplete*/,
                                          Callback onCancel, Callback onError)
{
    if (onError)
        onError();
    else if (onCancel)
        onCancel();
}

void ModelFacebook::invite(std::shared_ptr<VOFacebookInvite> /*vo*/, Callback /*onComplete*/, Callback onError)
{
    if (onError)
        onError();
}

void ModelFacebook::logout(Callback onComplete, Callback /*onError*/)
{
    WaitingOverlay::show(*this);
    if (_injector) {
        _injector->getInstance<ModelUser>()->resetFBData();
        _injector->getInstance<ModelSave>()->saveType = SaveTypes::LOCAL;
    } else {
        Log::w("Warning : ModelFacebook :: logout without its models; the save stays as it is", this);
    }
    // Counted, so the unlinked save is the newer one.
    EventApplication save(EventApplication::CMD_SAVE, this, true);
    dispatch(save);
    _logged = false;
    WaitingOverlay::hide(*this);
    if (onComplete)
        onComplete();
}

} // namespace bramble
