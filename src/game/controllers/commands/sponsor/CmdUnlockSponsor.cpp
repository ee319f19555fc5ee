/*
 * Checks a request to unlock a sponsor against the models, then carries it out in one pass.
 * refusal() runs before any friend or sponsor is marked, so a refused request ends in a log line.
 * execute() then records the helpers in the friends model, hands the sponsor to ModelSponsors, and
 * dispatches the story, the analytics event and the save. The save goes last so that it follows
 * both model changes.
 */
#include "controllers/commands/sponsor/CmdUnlockSponsor.hpp"

#include "consts/TextKeys.hpp"
#include "controllers/commands/sponsor/SponsorSocial.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventSponsor.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelUser.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "platform/mvc/Injector.hpp"

#include <set>

namespace bramble {

std::string CmdUnlockSponsor::refusal(const VOSponsor& asked, ModelSponsors& sponsors, ModelFriends& friends) const
{
    auto stored = sponsors.getSponsorById(asked.id());
    if (!stored)
        return "no sponsor " + std::to_string(asked.id());
    // Availability may still be the one computed before the race counters were read.
    sponsors.updateAvailable();
    if (!stored->available())
        return "the sponsor is not available yet";
    if (stored->unlocked())
        return "the sponsor is already unlocked";

    // Stays empty without a user model or a user record, and the self-help check below is then
    // skipped.
    std::string player;
    if (injector().hasMapping<ModelUser>())
        if (const auto& user = injector().getInstance<ModelUser>()->user())
            player = user->nid();
    std::set<std::string> seen;
    for (const auto& helper : asked.friends()) {
        if (!helper)
            continue;
        // Refused outright rather than merged: with a quantity of 2, the ids A, A, B would pass
        // the count below, and execute() would add the world to A twice.
        if (!seen.insert(helper->fbuid()).second)
            return "a friend is named twice";
        auto known = friends.getFriendByFbuid(helper->fbuid());
        if (!known)
            return "a helper is not a known friend";
        if (!player.empty() && helper->fbuid() == player)
            return "the player cannot help themselves";
        if (known->isUsedIntoWorld(stored->world()))
            return "a friend already helped in world " + std::to_string(stored->world());
    }
    // An exact match, not a minimum: for a quantity of 3, both 2 and 4 friends are refused. Null
    // entries were skipped above and do not count.
    if (static_cast<int>(seen.size()) != stored->quantity())
        return std::to_string(seen.size()) + " friends where " + std::to_string(stored->quantity()) +
               " are needed";
    return "";
}

void CmdUnlockSponsor::execute()
{
    CmdVantelBase::execute();
    auto request = event<EventSponsor>();
    std::shared_ptr<VOSponsor> asked = request ? request->sponsor() : nullptr;
    auto sponsors = injector().getInstance<ModelSponsors>();
    auto friends = injector().getInstance<ModelFriends>();
    const std::string why = asked ? refusal(*asked, *sponsors, *friends) : "no sponsor in the request";
    if (!why.empty()) {
        Log::w("Warning : CmdUnlockSponsor -> " + why + "; nothing unlocked", this);
        return;
    }

    // Needs no null check, since refusal() has just found this id. The helpers are set on the
    // clone and reach the model through unlock().
    auto record = sponsors->getSponsorById(asked->id())->cloneSponsor();
    VOSponsor::Friends helpers;
    for (const auto& helper : asked->friends()) {
        if (!helper)
            continue;
        // The friends model's own record: the request only names who helped.
        auto updated = friends->getFriendByFbuid(helper->fbuid(), true);
        std::vector<std::int32_t> worlds = updated->worlds();
        // A friend with worlds {1} who helps in world 3 ends with {1, 3}. refusal() asks about
        // this same world, so it must be written before the next request.
        worlds.push_back(record->world());
        updated->setWorlds(std::move(worlds));
        friends->update(updated);
        helpers.push_back(updated->cloneFriend());
    }
    record->setFriends(std::move(helpers));
    sponsors->unlock(record);

    auto social = std::make_shared<VOSocial>();
    social->setFacebookShare(SponsorSocial::share(SponsorSocial::ACTION_UNLOCK,
                                                  TextKeys::OG_EXPLICIT_UNLOCK_SPONSORSHEEP_TITLE,
                                                  TextKeys::OG_EXPLICIT_UNLOCK_SPONSORSHEEP_DESCRIPTION, *record));
    EventSocial share(EventSocial::CMD_SHARE, this, social);
    dispatch(share);

    TrackerManager::getInstance().trackInsightsEID(InsightEvents::SUCCESS_ACTIVE_SPONSOR + record->trackId());

    EventApplication save(EventApplication::CMD_SAVE, this, true);
    dispatch(save);
}

} // namespace bramble
