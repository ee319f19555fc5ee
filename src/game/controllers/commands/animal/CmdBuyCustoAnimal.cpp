/*
 * Charges the player for a changed look and stores it. The checks that can end the command, for a
 * missing look, a missing player, nothing to pay or too little money, come before the first change
 * made here, so an early return leaves player and animal as they were. The save request follows
 * both model updates.
 */
#include "controllers/commands/animal/CmdBuyCustoAnimal.hpp"

#include "consts/OpenGraphList.hpp"
#include "consts/TextKeys.hpp"
#include "consts/TransitionsList.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/CustoLook.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "platform/text/Translations.hpp"

#include <string>

namespace bramble {

void CmdBuyCustoAnimal::execute()
{
    CmdCustoBase::execute();
    auto [stored, look] = takeLook("CmdBuyCustoAnimal");
    if (!look)
        return;
    auto modelUser = injector().getInstance<ModelUser>();
    auto user = modelUser->getClonedUser();
    if (!user) {
        Log::w("Warning : CmdBuyCustoAnimal -> no player; nothing paid", this);
        return;
    }
    // Counted against what is stored, whatever the pop-up showed.
    const int price = CustoLook::price(*stored, *look);
    if (price == 0) {
        // Nothing left to pay for: the stored animal already wears this look.
        requestHome(TransitionsList::LEFT_TO_RIGHT);
        return;
    }
    // At 10 per changed group, three changes cost 30: a player with 30 pays and is left with 0,
    // one with 29 is sent to the shop and the look is not stored.
    if (user->hardMoney() < price) {
        requestShop();
        return;
    }

    user->setHardMoney(user->hardMoney() - price);
    playSound(SoundsList::HARD_USE);
    modelUser->update(user);
    injector().getInstance<ModelAnimals>()->update(look);

    using platform::text::Translations;
    requestShare(OpenGraphList::ACTION_CUSTOMISE, OpenGraphList::CUSTOMISE_SHEEP,
                 Translations::translate(TextKeys::OG_EXPLICIT_CUSTOMIZE_SHEEP_TITLE),
                 Translations::translate(TextKeys::OG_EXPLICIT_CUSTOMIZE_SHEEP_DESCRIPTION),
                 OpenGraphList::picture(OpenGraphList::PICTURE_CUSTOMISE_SHEEP, look->id()));
    requestSave();
    requestHome(TransitionsList::RIGHT_TO_LEFT);
}

} // namespace bramble
