/*
 * Tells of a settled conflict in an information pop-up, built by the notify method inherited from
 * CmdCloudSaveNotice.
 */
#include "controllers/commands/cloudSave/CmdCloudSaveConflitResolved.hpp"

#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"

namespace bramble {

void CmdCloudSaveConflitResolved::execute()
{
    CmdCloudSaveNotice::execute();
    Log::i("execute", this);
    notify(TextKeys::NATIVE_POPUP_TITLE_INFORMATION, TextKeys::NATIVE_POPUP_CONFLIT_RESOLVED);
}

} // namespace bramble
