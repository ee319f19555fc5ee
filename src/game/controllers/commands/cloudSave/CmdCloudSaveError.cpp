/*
 * Reports a cloud save failure under the error title, using the notify method inherited from
 * CmdCloudSaveNotice.
 */
#include "controllers/commands/cloudSave/CmdCloudSaveError.hpp"

#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"

namespace bramble {

void CmdCloudSaveError::execute()
{
    CmdCloudSaveNotice::execute();
    Log::i("execute", this);
    notify(TextKeys::NATIVE_POPUP_TITLE_ERROR, TextKeys::NATIVE_POPUP_DATA_ERROR);
}

} // namespace bramble
