#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

namespace bramble {

// The soft reboot after the player's data was replaced (a login into another account, the
// server's save taken after a conflict): the splash covers everything, every screen but the
// warnings goes, and a second later the intro comes back. Models, assets and settings stay; the
// start-up chain does not run again. Touch stays off until the intro has been built.
class CmdReboot : public CmdVantelBase, public IPackaged {
public:
    static constexpr double INTRO_DELAY_SECONDS = 1;

    void execute() override;

    std::string_view packageName() const override { return "controllers.commands.application"; }

private:
    void restart();
};

} // namespace bramble
