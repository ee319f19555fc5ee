/*
 * Announces updated data in an information pop-up, built by the notify method inherited from
 * CmdCloudSaveNotice.
 */
#include "controllers/commands/cloudSave/CmdCloudSaveDataUpdated.hpp"

#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"

namespace bramble {

void CmdCloudSaveDataUpdated::execute()
{
    CmdCloudSaveNotice::execute();
    Log::i("execute", this);
    notify(TextKeys::NATIVE_POPUP_TITLE_INFORMATION, TextKeys::NATIVE_POPUP_DATA_UPDATED);
}

} // namespace bramble
