/*
 * Lists a sponsor's possible helpers by filtering the friends model on the sponsor's world.
 */
#include "controllers/commands/sponsor/sponsorCandidates.hpp"

#include "models/vos/VOSponsor.hpp"

namespace bramble {

ModelFriends::FriendList sponsorCandidates(ModelFriends& friends, const VOSponsor& sponsor)
{
    return friends.getFriendsByCond(ModelFriends::ifUnusedIntoWorld, sponsor.world(), true);
}

} // namespace bramble
