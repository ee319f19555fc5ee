#pragma once

#include "models/ModelUser.hpp"
#include "models/vos/VOPack.hpp"

namespace bramble {

// Credits one bought pack to the player: one more payment and the pack's currencies (the wallet
// keeps the whole part of each sum). Sends "EventUser.UPDATED"; saving is the caller's.
void creditPack(ModelUser& users, const VOPack& pack);

} // namespace bramble
