/*
 * Completes the record that came with the request and chooses between two pop-ups. execute() locks
 * touch and loads the atlas; buildView() then finds the friends who can help and either shows the
 * unlock pop-up or, when they are too few, calls askForInvitation(). The sponsor must arrive
 * inside the request, as it is not looked up here.
 */
#include "controllers/commands/build/CmdBuildViewUnlockSponsor.hpp"

#include "consts/LayersList.hpp"
#include "consts/TextKeys.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderUnlockSponsor.hpp"
#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "controllers/commands/sponsor/SponsorSocial.hpp"
#include "controllers/commands/sponsor/sponsorCandidates.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelFriends.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "views/components/ViewUnlockSponsor.hpp"
#include "views/components/ViewWarning.hpp"
#include "platform/mvc/Injector.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

void CmdBuildViewUnlockSponsor::execute()
{
    CmdBuildViewBase::execute();
    Log::i("execute", this);
    deactivateTouchable();
    loadView(ViewUnlockSponsor::TEXTURES);
}

void CmdBuildViewUnlockSponsor::buildView()
{
    CmdBuildViewBase::buildView();
    std::shared_ptr<EventUI> asked = request();
    // A request carrying another type of record gives null here, and is handled like a missing
    // request.
    auto record = asked ? std::dynamic_pointer_cast<DataBuilderUnlockSponsor>(asked->dataBuilder()) : nullptr;
    if (!record || !record->sponsor) {
        Log::w("Warning : CmdBuildViewUnlockSponsor -> no sponsor to unlock; nothing shown", this);
        // Frees the lock taken in execute(), since no pop-up will follow to do it.
        activateTouchable();
        return;
    }
    // Written into the request's own record, not a copy, so the caller's object gets the list too.
    record->friends = sponsorCandidates(*injector().getInstance<ModelFriends>(), *record->sponsor);
    // The size is cast to compare signed with signed. With a quantity of 3, two candidates lead to
    // the invitation and three to the pop-up.
    if (static_cast<int>(record->friends.size()) < record->sponsor->quantity()) {
        askForInvitation();
        return;
    }
    activateTouchable(1);
    // asked needs no test here: record came out of it, so it is set.
    EventUI show(EventUI::SHOW, this, ViewUnlockSponsor::viewClass(), record, LayersList::POPUP,
                 asked->transition());
    dispatch(show);
}

void CmdBuildViewUnlockSponsor::askForInvitation()
{
    using platform::text::Translations;
    auto warning = std::make_shared<DataBuilderWarning>();
    warning->title = Translations::translate(TextKeys::NATIVE_POPUP_TITLE_WARNING);
    warning->message = Translations::translate(TextKeys::UNLOCKSPONSOR_NOT_ENOUGH_FRIENDS);
    warning->button1 = Translations::translate(TextKeys::UNLOCKSPONSOR_INVITE);
    warning->button2 = Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_CANCEL);
    // The warning keeps the command until one of the two has run.
    warning->callback1 = [this, alive = keepAlive()] {
        TrackerManager::getInstance().trackInsightsEID(InsightEvents::ASK_FRIEND_SPONSOR,
                                                       platform::Value::object({{"value", 0}}));
        auto social = std::make_shared<VOSocial>();
        social->setFacebookInvite(
            SponsorSocial::invite(std::nullopt, Translations::translate(TextKeys::REQUEST_SPONSORSHEEP_THANKS)));
        EventSocial invite(EventSocial::CMD_INVITE, this, social);
        dispatch(invite);
    };
    // Touch has been locked since execute(); declining the invitation releases it.
    warning->callback2 = [alive = keepAlive()] { activateTouchable(); };
    EventUI request(EventUI::CMD_BUILD_WARNING, this, ViewWarning::viewClass(), warning, LayersList::POPUP_HIGH);
    dispatch(request);
}

} // namespace bramble
