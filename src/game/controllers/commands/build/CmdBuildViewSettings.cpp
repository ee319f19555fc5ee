/*
 * Loads the textures, then fills a fresh record from the save and player models and shows it on
 * the POPUP layer. Any record on the request is ignored; only its transition is used.
 */
#include "controllers/commands/build/CmdBuildViewSettings.hpp"

#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderSettings.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "views/components/ViewSettings.hpp"

namespace bramble {

void CmdBuildViewSettings::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    deactivateTouchable();
    loadView(ViewSettings::TEXTURES);
}

void CmdBuildViewSettings::buildView()
{
    CmdBuildViewBase::buildView();
    auto record = std::make_shared<DataBuilderSettings>();
    record->saveType = injector().getInstance<ModelSave>()->saveType;
    // Without a player the account id keeps the record's default, and the pop-up still opens.
    if (const auto& user = injector().getInstance<ModelUser>()->user())
        record->aid = user->aid();
    std::shared_ptr<EventUI> asked = request();
    // Dispatched directly rather than through showPopup, so that the request's transition can be
    // passed along.
    EventUI show(EventUI::SHOW, this, ViewSettings::viewClass(), record, LayersList::POPUP,
                 asked ? asked->transition() : std::string(TransitionsList::RIGHT_TO_LEFT));
    dispatch(show);
    activateTouchable(1);
}

} // namespace bramble
