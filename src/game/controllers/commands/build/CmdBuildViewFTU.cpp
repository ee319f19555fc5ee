/*
 * Picks the pending chapter before anything is loaded, and hands it to the overlay once the
 * textures are there.
 */
#include "controllers/commands/build/CmdBuildViewFTU.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderFTU.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelFTU.hpp"
#include "views/components/ViewFTU.hpp"

namespace bramble {

void CmdBuildViewFTU::execute()
{
    CmdBuildViewBase::execute();
    deactivateTouchable();
    Log::i("execute", this);
    auto model = injector().getInstance<ModelFTU>();
    // Kept in a member because buildView runs after loading: the overlay gets the chapter chosen
    // here, even if the model has moved on meanwhile.
    _ftu = model ? model->getFTU() : nullptr;
    if (!_ftu) {
        activateTouchable();
        return;
    }
    loadView(ViewFTU::TEXTURES);
}

void CmdBuildViewFTU::buildView()
{
    CmdBuildViewBase::buildView();
    auto record = std::make_shared<DataBuilderFTU>();
    record->ftu = _ftu;
    showPopup(ViewFTU::viewClass(), record, LayersList::HIGH);
}

} // namespace bramble
