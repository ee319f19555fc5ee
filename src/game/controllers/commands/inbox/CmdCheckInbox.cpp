/*
 * Decides whether the inbox may be read without disturbing the player, then reports the requests
 * read, or an empty list at once when reading is not allowed.
 */
#include "controllers/commands/inbox/CmdCheckInbox.hpp"

#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelSave.hpp"
#include "models/SaveTypes.hpp"
#include "utils/system/hasInternet.hpp"

namespace bramble {

void CmdCheckInbox::execute()
{
    CmdInboxBase::execute();
    bool read = SystemProperties::isWebDevice();
    // On a mobile device this result replaces the web one, and all three conditions must hold.
    if (SystemProperties::isMobileDevice())
        read = hasInternet() && injector().getInstance<ModelSave>()->saveType == SaveTypes::REMOTE &&
               injector().getInstance<ModelFacebook>()->isLogged();
    if (read)
        readInbox([this](RequestList requests) { report(std::move(requests), false); });
    else
        report({}, false);
}

} // namespace bramble
