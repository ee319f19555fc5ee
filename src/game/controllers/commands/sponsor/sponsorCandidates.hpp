#pragma once

#include "models/ModelFriends.hpp"

namespace bramble {

class VOSponsor;

// Copies of the friends who may help to unlock the sponsor, in the friends model's order: those
// who have not helped in its world yet, the farmer included, the player's own entry left out.
ModelFriends::FriendList sponsorCandidates(ModelFriends& friends, const VOSponsor& sponsor);

} // namespace bramble
