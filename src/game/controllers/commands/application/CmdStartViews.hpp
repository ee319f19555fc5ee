#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"
#include "models/ModelFacebook.hpp"

namespace bramble {

// After the intro: the tutorial check and the main screens (header, footer, background, animals
// layer, home), then the intro goes. On a mobile device the intro's connect button logs in
// first; a login into another account reboots instead, since the models now hold its data.
class CmdStartViews : public CmdVantelBase, public IPackaged {
public:
    void execute() override;

    std::string_view packageName() const override { return "controllers.commands.application"; }

protected:
    // The social login; a seam for tests.
    virtual void login(ModelFacebook::OnComplete onComplete, ModelFacebook::Callback onCancel);

private:
    void startViews();
};

} // namespace bramble
