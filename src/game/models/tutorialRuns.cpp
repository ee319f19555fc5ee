/*
 * Combines the pending chapter of ModelFTU with the flag of the current user, answering false
 * while there is no user.
 */
#include "models/tutorialRuns.hpp"

#include "models/ModelFTU.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "platform/mvc/Injector.hpp"

namespace bramble {

bool tutorialRuns(platform::mvc::Injector& injector)
{
    // Both mappings are checked before either model is requested.
    if (!injector.hasMapping<ModelFTU>() || !injector.hasMapping<ModelUser>())
        return false;
    auto user = injector.getInstance<ModelUser>()->user();
    return injector.getInstance<ModelFTU>()->getFTU() != nullptr && user && user->ftu() == 0;
}

} // namespace bramble
