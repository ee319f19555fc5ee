/*
 * Loads the intro's textures under a touch lock, works out whether the player counts as logged in,
 * then swaps the splash for the intro.
 */
#include "controllers/commands/build/CmdBuildViewIntro.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/LayersList.hpp"
#include "controllers/commands/build/datas/DataBuilderIntro.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelSave.hpp"
#include "models/SaveTypes.hpp"
#include "views/components/ViewIntro.hpp"
#include "views/components/ViewSplash.hpp"

namespace bramble {

void CmdBuildViewIntro::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    deactivateTouchable();
    loadView(ViewIntro::TEXTURES);
}

// On a mobile device both conditions must hold: a save of type REMOTE and a live Facebook login. A
// remote save whose session has ended therefore counts as not logged.
bool CmdBuildViewIntro::isLogged()
{
    // The page has logged the player in already; the desktop build has no social network.
    if (ConfigApplication::PLATFORM_WEB)
        return true;
    if (!SystemProperties::isMobileDevice())
        return false;
    return injector().getInstance<ModelSave>()->saveType == SaveTypes::REMOTE &&
           injector().getInstance<ModelFacebook>()->isLogged();
}

void CmdBuildViewIntro::buildView()
{
    CmdBuildViewBase::buildView();
    auto record = std::make_shared<DataBuilderIntro>();
    record->isLogged = isLogged();
    EventUI show(EventUI::SHOW, this, ViewIntro::viewClass(), record, LayersList::HIGH);
    dispatch(show);
    // The splash sits on the same layer and is hidden only after the intro was asked for, so the
    // layer is not left empty in between.
    EventUI hideSplash(EventUI::HIDE, this, ViewSplash::viewClass(), nullptr, LayersList::HIGH);
    dispatch(hideSplash);
    activateTouchable(1);
}

} // namespace bramble
