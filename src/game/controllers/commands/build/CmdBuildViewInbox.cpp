/*
 * Loads the textures, then passes the request's inbox record to the shared pop-up helper, which
 * also takes care of the touch lock.
 */
#include "controllers/commands/build/CmdBuildViewInbox.hpp"

#include "controllers/commands/build/datas/DataBuilderInbox.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "views/components/ViewInbox.hpp"

#include <memory>

namespace bramble {

void CmdBuildViewInbox::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    deactivateTouchable();
    loadView(ViewInbox::TEXTURES);
}

void CmdBuildViewInbox::buildView()
{
    CmdBuildViewBase::buildView();
    std::shared_ptr<EventUI> asked = request();
    // The cast gives null for a missing record as well as for one of another type, so both cases,
    // and a missing request, end in the same empty list.
    auto record = asked ? std::dynamic_pointer_cast<DataBuilderInbox>(asked->dataBuilder()) : nullptr;
    if (!record) {
        // An empty list rather than nothing: the player still sees the inbox open.
        Log::w("Warning : CmdBuildViewInbox -> the request carries no inbox record; the list is empty", this);
        record = std::make_shared<DataBuilderInbox>();
    }
    showPopup(ViewInbox::viewClass(), record);
}

} // namespace bramble
