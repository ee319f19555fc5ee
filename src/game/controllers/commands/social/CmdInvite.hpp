#pragma once

#include "controllers/commands/social/CmdSocialBase.hpp"

#include <memory>

namespace bramble {

class VOFacebookInvite;

// Sends the request's invitation after a login: the social network's request dialog on a phone
// (the connect pop-up first when no login is active), the page's invitation on the web build.
// The desktop build sends nothing.
class CmdInvite : public CmdSocialBase {
public:
    void execute() override;

private:
    void invite();

    std::shared_ptr<VOFacebookInvite> _invite;
};

} // namespace bramble
