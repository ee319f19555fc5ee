/*
 * Checks the request's record before locking touch or loading, then passes that same record to the
 * pop-up.
 */
#include "controllers/commands/build/CmdBuildViewPushConnect.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "views/components/ViewPushConnect.hpp"

namespace bramble {

void CmdBuildViewPushConnect::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    std::shared_ptr<EventUI> asked = request();
    // A record of another type is refused like a missing one. This path gives touch back although
    // this command has not locked it.
    if (!asked || !std::dynamic_pointer_cast<DataBuilderPushConnect>(asked->dataBuilder())) {
        Log::w("Warning : CmdBuildViewPushConnect -> no connect record; nothing shown", this);
        activateTouchable();
        return;
    }
    deactivateTouchable();
    loadView(ViewPushConnect::TEXTURES);
}

void CmdBuildViewPushConnect::buildView()
{
    CmdBuildViewBase::buildView();
    std::shared_ptr<EventUI> asked = request();
    // The request is read again here because execute keeps nothing but its verdict.
    showPopup(ViewPushConnect::viewClass(), asked ? asked->dataBuilder() : nullptr, LayersList::POPUP_HIGH);
}

} // namespace bramble
