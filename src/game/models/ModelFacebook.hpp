#pragma once

#include "platform/mvc/Actor.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

class VOFacebookInvite;

// The social network. Until its SDK is linked in, init only marks the model initialised on the
// web and desktop builds, and a login fails through its error callback (its cancel callback
// when it has none). A logout unlinks the save all the same.
class ModelFacebook : public platform::mvc::Actor {
public:
    using Callback = std::function<void()>;
    using OnComplete = std::function<void(bool ownAccount)>;

    // Keeps the injector to reach the player and save models when a logout needs them; they are
    // not made earlier than the rest of the start-up makes them.
    void inject(platform::mvc::Injector& injector) override;

    // Reports nothing back. The id is never logged.
    void init(const std::string& appId);
    bool isInitialized() const { return _initialized; }
    // A social login is active in this run; never without the SDK.
    virtual bool isLogged() const { return _logged; }
    // The permission was read as "granted" by a login of this run.
    virtual bool hasPermission(const std::string& permission) const;

    // Virtual so that tests can answer a login as the SDK would.
    //
    // With the SDK, a login that has authenticated with the cloud and merged the cloud friends
    // ends by starting the cloud save: ModelCloudSave::initialize. Its needReboot (a conflict
    // settled on the cloud copy), or a login into another account, ends in
    // "EventApplication.CMD_REBOOT"; the save's own account completes with true. initialize always
    // answers, also when a cloud-save exchange is already running.
    virtual void login(OnComplete onComplete, Callback onCancel = nullptr, Callback onError = nullptr);
    // Unlinks the save: the player's social id and token go, the save type turns "local" and a
    // counted save is asked for; then onComplete.
    virtual void logout(Callback onComplete, Callback onError = nullptr);
    // The game asks for ["publish_actions"].
    virtual void askPublishPermissions(std::vector<std::string> publishPermissions, Callback onComplete,
                                       Callback onCancel = nullptr, Callback onError = nullptr);
    // The request dialog (phone) or the page's "invite" (web); onComplete() whatever it answers.
    virtual void invite(std::shared_ptr<VOFacebookInvite> vo, Callback onComplete, Callback onError = nullptr);

protected:
    bool _logged = false;

private:
    bool _initialized = false;
    // The injector owns this model, so it outlives it; null for a model made by hand.
    platform::mvc::Injector* _injector = nullptr;
};

} // namespace bramble
