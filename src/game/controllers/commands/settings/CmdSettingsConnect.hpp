#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

#include <memory>

namespace bramble {

class ModelFacebook;
class ModelUser;

// The settings' link switch. On: a social login, after the connect pop-up when none is active;
// the own account answers the pop-up, another account's data reboot the game. Off: a logout,
// then the answer. A login that is cancelled or fails answers nothing, so the switch stays as it
// was. The command lives until the login or logout calls back.
class CmdSettingsConnect : public CmdVantelBase, public IPackaged {
public:
    void execute() override;
    std::string_view packageName() const override { return "controllers.commands.settings"; }

private:
    void askConnect();
    void login();
    void reply(bool connected);

    std::shared_ptr<ModelFacebook> _modelFacebook;
    std::shared_ptr<ModelUser> _modelUser;
};

} // namespace bramble
