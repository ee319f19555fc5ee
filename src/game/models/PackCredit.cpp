/*
 * Changes a clone and hands it to update without the level-up check, so a pack pays no level
 * rewards; without a player nothing happens.
 */
#include "models/PackCredit.hpp"

#include <cmath>

namespace bramble {

void creditPack(ModelUser& users, const VOPack& pack)
{
    auto user = users.getClonedUser();
    if (!user)
        return;
    user->setPaiements(user->paiements() + 1);
    user->setSoftMoney(static_cast<int>(std::trunc(user->softMoney() + pack.soft())));
    user->setHardMoney(static_cast<int>(std::trunc(user->hardMoney() + pack.hard())));
    users.update(user);
}

} // namespace bramble
