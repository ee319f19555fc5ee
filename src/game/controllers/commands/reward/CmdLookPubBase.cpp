/*
 * Runs a rewarded video from request to payout, leaving the reward itself to the subclass hooks.
 * On the web one callback grants and closes; on a phone, listeners on the shared video manager and
 * a time limit compete to end the wait. Both routes meet in grant(), which counts, pays and saves,
 * and in close(), which gives the screen back. The command outlives execute() through the
 * keepAlive() handles captured in its callbacks.
 */
#include "controllers/commands/reward/CmdLookPubBase.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/LayersList.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "managers/pub/AdColonyEvent.hpp"
#include "managers/pub/ManagerAdColony.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/external/PageFunctions.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "utils/system/hasInternet.hpp"
#include "utils/tween/removeDelayVantel.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"

namespace bramble {

void CmdLookPubBase::execute()
{
    CmdVantelBase::execute();
    auto marketing = injector().getInstance<ModelMarketing>();
    // A reached cap or a missing connection ends the request silently, before any overlay or touch
    // lock exists that would need undoing.
    if (!allowed(*marketing) || !hasInternet())
        return;

    if (ConfigApplication::PLATFORM_WEB) {
        auto user = injector().getInstance<ModelUser>()->user();
        // The page's first call back grants; PageFunctions takes the callback back at once.
        PageFunctions::showOfferWall(user ? user->nid() : std::string(), points().ticketOffer,
                                     [this, alive = keepAlive()] {
                                         TrackerManager::getInstance().trackInsightsEID(points().grantEvent);
                                         ManagerAdColony::getInstance().removeListeners();
                                         grant();
                                         close();
                                     });
        return;
    }

    ManagerAdColony& videos = ManagerAdColony::getInstance();
    if (!videos.isV4VCAvailableWithVideo(zone()))
        return;
    EventUI waiting(EventUI::CMD_BUILD_WAITING, this, ViewClass("ViewWaiting"));
    dispatch(waiting);
    deactivateTouchable();
    // Asked a second time now that the overlay is up. From here on every exit has to go through
    // close(), or the player would be left behind the overlay without touch.
    if (!videos.isV4VCAvailableWithVideo(zone())) {
        close();
        return;
    }
    TrackerManager::getInstance().trackInsightsEID(points().startEvent);
    auto user = injector().getInstance<ModelUser>()->user();
    videos.setCustomID(user ? user->did() : std::string());
    // The listeners are in place before the video is shown, so that even an immediate notice finds
    // them.
    listenToVideo();
    videos.showV4VCWithVideo(zone());
}

void CmdLookPubBase::listenToVideo()
{
    ManagerAdColony& videos = ManagerAdColony::getInstance();
    // The manager's listeners hold the command until the video's end; the command keeps none of
    // them, or it would hold itself for ever.
    platform::EventListener rewarded([this, alive = keepAlive()](platform::Event&) { onRewarded(); });
    platform::EventListener failed([this, alive = keepAlive()](platform::Event&) { onFailed(); });
    // The two play notices settle nothing: a video played to its end is not yet a reward, so they
    // neither grant nor close.
    platform::EventListener goingOn([](platform::Event&) {});
    videos.addEventListener(AdColonyEvent::ON_PLAY_V4VC_START, goingOn);
    videos.addEventListener(AdColonyEvent::ON_PLAY_V4VC_SUCCESS, goingOn);
    videos.addEventListener(AdColonyEvent::ON_REWARD_V4VC_SUCCESS, rewarded);
    videos.addEventListener(AdColonyEvent::ON_PLAY_V4VC_FAIL, failed);
    videos.addEventListener(AdColonyEvent::ON_REWARD_V4VC_FAIL, failed);

    if (platform::display::Stage* stage = platform::display::Stage::current()) {
        // Kept weakly, since the delayed call already holds the command. When it fires, the
        // listeners stay registered on purpose: a reward arriving at second 200 still reaches
        // onRewarded(), where grant() pays and close() finds its work done. Without a current
        // stage there is no limit and only a notice ends the wait.
        _limit = stage->juggler().delayCall(
            [this, alive = keepAlive()] {
                _limit.reset();
                close();
            },
            VIDEO_TIME_LIMIT);
    }
}

void CmdLookPubBase::onRewarded()
{
    // Holds itself: dropping the listeners drops what keeps the command alive.
    auto alive = keepAlive();
    TrackerManager::getInstance().trackInsightsEID(points().grantEvent);
    ManagerAdColony::getInstance().removeListeners();
    // Stops the pending limit, whose callback would otherwise keep the command alive until the
    // full time had run.
    endLimit();
    grant();
    close();
}

void CmdLookPubBase::onFailed()
{
    // The same self-hold as in onRewarded(): removing the listeners may release the last other
    // handle while this method still runs.
    auto alive = keepAlive();
    ManagerAdColony::getInstance().removeListeners();
    endLimit();
    close();
}

void CmdLookPubBase::grant()
{
    LocalStorage& storage = LocalStorage::getInstance();
    const char* counter = points().counterKey;
    // The day's count goes up before the hooks run, as afterReward() asks whether another video is
    // still allowed and must see this one counted: a stored 2 becomes 3 first.
    storage.addData(counter, storage.getData(counter).toInt() + 1);

    auto marketing = injector().getInstance<ModelMarketing>();
    auto modelUser = injector().getInstance<ModelUser>();
    // The reward is applied to a copy and handed back through update(). Without a user nothing is
    // paid, yet the video stays counted and the save is still requested.
    if (std::shared_ptr<VOUser> user = modelUser->getClonedUser()) {
        reward(*user, *marketing);
        modelUser->update(user);
    }
    EventApplication save(EventApplication::CMD_SAVE, this, 1);
    dispatch(save);
    afterReward(*marketing);
}

void CmdLookPubBase::close()
{
    // Once: a late end notice after the time limit only grants.
    if (_closed)
        return;
    // Set before the dispatch, so a second call during it returns at once.
    _closed = true;
    EventUI hide(EventUI::HIDE, this, ViewClass("ViewWaiting"), nullptr, LayersList::HIGH);
    dispatch(hide);
    activateTouchable(1);
}

void CmdLookPubBase::endLimit()
{
    removeDelayVantel(_limit.lock());
    _limit.reset();
}

} // namespace bramble
