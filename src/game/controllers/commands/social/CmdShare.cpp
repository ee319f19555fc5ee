/*
 * Posts a story, with the route depending on the build and on whether the story is explicit.
 * Explicit stories may interrupt the player with a connect pop-up or a permission question, and
 * are counted and confirmed once sent. The game's own stories stay quiet: they need an active
 * login and ask for the permission at most once per local store. All routes that send anything end
 * in post().
 */
#include "controllers/commands/social/CmdShare.hpp"

#include "consts/LayersList.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VOSocial.hpp"
#include "models/vos/VOUser.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "views/components/ViewWarning.hpp"
#include "platform/core/Value.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

void CmdShare::execute()
{
    CmdSocialBase::execute();
    Log::i("execute", this);
    auto record = social();
    _share = record ? record->facebookShare() : nullptr;
    if (!_share) {
        Log::w("Warning : CmdShare -> no story to post", this);
        return;
    }
    switch (build()) {
    case Build::Web:
        post();
        break;
    case Build::Mobile:
        onMobile();
        break;
    case Build::Desktop:
        break;
    }
}

// Sorts the phone's cases: login first, then permission. For a story that is not explicit, a
// missing login drops it without a word, since a pop-up the player did not ask for would interrupt
// the game.
void CmdShare::onMobile()
{
    auto model = facebook();
    const bool isExplicit = _share->isExplicit();
    if (!model->isLogged()) {
        if (isExplicit)
            askConnectThen([this] { withPermission(); });
        return;
    }
    if (isExplicit) {
        // The login again reads the permissions the player holds now.
        loginThen([this] { withPermission(); });
        return;
    }
    if (model->hasPermission(PUBLISH_ACTIONS)) {
        post();
        return;
    }
    LocalStorage& storage = LocalStorage::getInstance();
    // The key's presence alone decides; its value is not read here. Explicit stories never reach
    // this check, so they can ask again.
    if (storage.keyExist(KEY_ASKED_PUBLISH))
        return;
    // Written before the question: a player who refuses is not asked again by the game's stories.
    storage.addData(KEY_ASKED_PUBLISH, platform::Value(std::string("1")));
    askPermissionThenPost();
}

// Runs after a login, when the permission may already be held; the question is put only if it is
// not.
void CmdShare::withPermission()
{
    if (facebook()->hasPermission(PUBLISH_ACTIONS))
        post();
    else
        askPermissionThenPost();
}

// The story is posted from the model's callback, so the handle must keep the command, and with it
// the story, until then.
void CmdShare::askPermissionThenPost()
{
    facebook()->askPublishPermissions({PUBLISH_ACTIONS}, [this, alive = keepAlive()] { post(); });
}

void CmdShare::post()
{
    auto cloud = injector().getInstance<ModelCloud>();
    // No callback for the game's own stories: they neither raise the player's share count nor open
    // the confirmation.
    if (!_share->isExplicit()) {
        cloud->sendOpenGraph(_share, nullptr);
        return;
    }
    cloud->sendOpenGraph(_share, [this, alive = keepAlive()] { onShared(); });
}

// Reached for explicit stories only. The count goes up on a copy that is handed back to the model,
// 3 becoming 4; without a user it is skipped, but the confirmation still opens.
void CmdShare::onShared()
{
    auto users = injector().getInstance<ModelUser>();
    if (auto user = users->getClonedUser()) {
        user->setViralityActions(user->viralityActions() + 1);
        users->update(user);
    } else {
        Log::w("Warning : CmdShare -> no player to count the share for", this);
    }

    using platform::text::Translations;
    auto warning = std::make_shared<DataBuilderWarning>();
    warning->title = Translations::translate(TextKeys::NATIVE_POPUP_TITLE_INFORMATION);
    warning->message = Translations::translate(TextKeys::SHARING_DONE);
    warning->button1 = Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_CONTINUE);
    EventUI done(EventUI::CMD_BUILD_WARNING, this, ViewWarning::viewClass(), warning, LayersList::POPUP_HIGH);
    dispatch(done);
}

} // namespace bramble
