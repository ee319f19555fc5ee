#include "models/ModelCloud.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/WaitingOverlay.hpp"

namespace bramble {

void ModelCloud::authenticate(Callback /*onComplete*/, Callback onError)
{
    WaitingOverlay::show(*this);
    Log::w("ModelCloud :: authenticate: no cloud service on this build", this);
    WaitingOverlay::hide(*this);
    if (onError)
        onError();
}

} // namespace bramble
