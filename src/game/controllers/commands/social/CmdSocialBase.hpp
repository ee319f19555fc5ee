#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

#include <functional>
#include <memory>

namespace bramble {

class ModelFacebook;
class VOSocial;

// Base of the story and invitation commands: which build runs, the request's record, the
// connect pop-up and a login followed by the command's next step. Each step's callback keeps the
// command alive, so it lives until its last step has run.
class CmdSocialBase : public CmdVantelBase, public IPackaged {
public:
    std::string_view packageName() const override { return "controllers.commands.social"; }

protected:
    enum class Build { Web, Mobile, Desktop };
    static Build build();

    // The request's record; null when it has none.
    std::shared_ptr<VOSocial> social();
    std::shared_ptr<ModelFacebook> facebook();

    // The login chain, then the step; a login that ends otherwise (cancel, failure, reboot)
    // leaves the step unrun.
    void loginThen(std::function<void()> step);
    // The connect pop-up on "popupHigh"; its connect button runs loginThen(step), its close
    // button nothing.
    void askConnectThen(std::function<void()> step);
};

} // namespace bramble
