#pragma once

#include "models/ModelFTU.hpp"
#include "models/ModelUser.hpp"
#include "platform/mvc/Injector.hpp"

#include <string>

namespace testing_support {

// The game's models as a player's who finished the tutorial: every chapter of the script finished
// and the player's tutorial flag 1, as the tutorial's last check leaves them. Nothing is saved.
// "" when done, else what is missing.
inline std::string finishTutorial(platform::mvc::Injector& injector)
{
    auto ftu = injector.getInstance<bramble::ModelFTU>();
    auto users = injector.getInstance<bramble::ModelUser>();
    if (!ftu || !users || !users->user())
        return "no tutorial model or no player record";
    if (ftu->ftus().empty())
        return "the tutorial script has no chapter";
    for (const auto& chapter : ftu->getClonedFTUs()) {
        chapter->setFinished(true);
        ftu->update(chapter);
    }
    auto user = users->user()->cloneUser();
    user->setFtu(1);
    users->update(user);
    return ftu->getFTU() || users->user()->ftu() != 1 ? "the tutorial would not finish" : "";
}

} // namespace testing_support
