#pragma once

#include "models/ModelFacebook.hpp"
#include "platform/core/EventListener.hpp"
#include "platform/mvc/Command.hpp"

#include <memory>

namespace bramble {

class ModelSave;

// Start-up step: reads the saved game into the models, after a social login when the save is
// linked to the social account, then forks the chain: the loading branch first, the intro
// second. Both go out once, however the login ends: with its answer, a cancel, or a soft reboot
// (a login that switched to another account answers nothing and reboots instead). On a phone
// with a cloud session it then has the purchases left pending checked again.
class CmdLoadDatas : public platform::mvc::Command {
public:
    void execute() override;

protected:
    // The social login of a linked save; on its own so that tests can play its outcomes.
    virtual void login(ModelFacebook::OnComplete onComplete, ModelFacebook::Callback onCancel);

private:
    void onLoggedIn();
    void onReboot();
    void stopListening();
    void verifyPendingPurchases();
    void handOn();

    std::shared_ptr<ModelSave> _modelSave;
    platform::EventListener _onReboot;
    bool _listening = false;
    bool _handedOn = false;
};

} // namespace bramble
