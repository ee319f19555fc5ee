#pragma once

#include "controllers/commands/build/CmdBuildViewBase.hpp"
#include "fw/tools/loggers/Log.hpp"

#include <memory>

namespace bramble {

// A pop-up that needs nothing from the models: its atlases, then the pop-up on "popup" with a
// new empty record, whatever layer the request names.
template <class View, class Record> class CmdBuildViewPopup : public CmdBuildViewBase {
public:
    void execute() override
    {
        CmdBuildViewBase::execute();
        Log::i("execute", this);
        deactivateTouchable();
        loadView(View::TEXTURES);
    }

protected:
    void buildView() override
    {
        CmdBuildViewBase::buildView();
        showPopup(View::viewClass(), std::make_shared<Record>());
    }
};

} // namespace bramble
