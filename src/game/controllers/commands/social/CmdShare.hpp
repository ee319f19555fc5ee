#pragma once

#include "controllers/commands/social/CmdSocialBase.hpp"

#include <memory>

namespace bramble {

class VOFacebookShare;

// Posts the request's story through the cloud service. An explicit story (the player's share
// button) needs the social login and the publish permission on a phone, and ends with the
// "sharing done" pop-up and one more virality action. An implicit one (the game's own) is posted
// silently, on a phone only with the permission, which implicit stories ask for once per
// installation. The web build posts at once; the desktop build posts nothing.
class CmdShare : public CmdSocialBase {
public:
    static constexpr const char* PUBLISH_ACTIONS = "publish_actions";
    // Kept in the key-value store once implicit stories have asked for the permission.
    static constexpr const char* KEY_ASKED_PUBLISH = "asked_publish_actions";

    void execute() override;

private:
    void onMobile();
    // After the login of an explicit story: the permission, asked for when missing, then the post.
    void withPermission();
    void askPermissionThenPost();
    void post();
    void onShared();

    std::shared_ptr<VOFacebookShare> _share;
};

} // namespace bramble
