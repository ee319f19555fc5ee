#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

#include <string>

namespace bramble {

class ModelFriends;
class ModelSponsors;
class VOSponsor;

// Records a sponsor unlocked with its helping friends: each friend has then helped in the
// sponsor's world, the sponsor keeps them, a story is posted and the game saved. The request is
// checked against the models first, so a pop-up's word alone never unlocks anything.
class CmdUnlockSponsor : public CmdVantelBase, public IPackaged {
public:
    void execute() override;

    std::string_view packageName() const override { return "controllers.commands.sponsor"; }

private:
    // Why the request cannot be granted, or "" when it can.
    std::string refusal(const VOSponsor& asked, ModelSponsors& sponsors, ModelFriends& friends) const;
};

} // namespace bramble
