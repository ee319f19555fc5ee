#pragma once

#include "platform/core/Value.hpp"
#include "platform/mvc/Actor.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bramble {

class ModelCloud;
class ModelCloudSave;
class ModelFriends;
class ModelSave;
class ModelUser;
class VOFacebookInvite;

// The social login chain: links the game to a social-network account and keeps the cloud
// session, the friends and the cloud save in step with it. On a phone it logs in through
// FacebookManager, reads the profile, permissions and friends and decides whose account it is;
// the web build (logged in by its page) and the desktop build start at the cloud
// authentication. Then the cloud friends are merged and the cloud save starts.
//
// Each operation keeps its own callbacks, so operations that overlap each get their own answers.
// A step that needs the network and has none, or fails, ends with the caller's onError; without
// one the player is offered Retry/Cancel (the game's own dialog where the platform has none).
// The overlay is up while an operation runs. Tokens are never logged.
class ModelFacebook : public platform::mvc::Actor {
public:
    using Callback = std::function<void()>;
    using OnComplete = std::function<void(bool ownAccount)>;

    // Keeps the injector to reach the player and save models when a logout needs them; they are
    // not made earlier than the rest of the start-up makes them.
    void inject(platform::mvc::Injector& injector) override;

    static inline const std::vector<std::string> READ_PERMISSIONS{"public_profile", "user_friends"};

    ModelFacebook();
    ~ModelFacebook() override;
    ModelFacebook(const ModelFacebook&) = delete;
    ModelFacebook& operator=(const ModelFacebook&) = delete;

    // Reports nothing back. The id is never logged.
    void init(const std::string& appId);
    bool isInitialized() const { return _initialized; }
    // A social login is active in this run; never without the SDK.
    virtual bool isLogged() const { return _logged; }
    // The permission was read as "granted" by a login of this run.
    virtual bool hasPermission(const std::string& permission) const;

    // Virtual so that tests of the callers can answer a login themselves.
    //
    // A login that has authenticated with the cloud and merged the cloud friends ends by
    // starting the cloud save: ModelCloudSave::initialize. Its needReboot (a conflict settled on
    // the cloud copy), a login into another account, or any desktop login ends in
    // "EventApplication.CMD_REBOOT"; the save's own account completes with true. initialize always
    // answers, also when a cloud-save exchange is already running.
    //
    // A login into another account replaces the local progress with a new player's; when that
    // login then fails or is cancelled, the previous progress comes back and is saved.
    virtual void login(OnComplete onComplete, Callback onCancel = nullptr, Callback onError = nullptr);
    // Unlinks the save: the social network's login closes, the player's social id and token go,
    // the save type turns "local", the cloud session is dropped and a counted save is asked for;
    // then onComplete. Offline, onError, else Retry/Cancel (Cancel ends without a call).
    virtual void logout(Callback onComplete, Callback onError = nullptr);
    // The game asks for ["publish_actions"].
    virtual void askPublishPermissions(std::vector<std::string> publishPermissions, Callback onComplete,
                                       Callback onCancel = nullptr, Callback onError = nullptr);
    // The request dialog (phone) or the page's "invite" (web); onComplete() whatever it answers.
    virtual void invite(std::shared_ptr<VOFacebookInvite> vo, Callback onComplete, Callback onError = nullptr);

    bool isMyAccount() const { return _isMyAccount; }

protected:
    bool _logged = false;

private:
    struct Operation;
    struct Step;
    using OperationRef = std::shared_ptr<Operation>;
    using StepRef = std::shared_ptr<const Step>;
    enum class End { Complete, Cancel, Error, Silent, Reboot };
    enum class OnCancelOfStep { CancelPath, Silent };

    OperationRef begin(OnComplete onComplete, Callback onCancel, Callback onError);
    // A step that needs the network: started when there is one, else the failure path with its
    // offline text. `start` gets the operation and its own failure call.
    StepRef makeStep(const char* offlineKey, const char* failKey, OnCancelOfStep cancel,
                     std::function<void(const OperationRef&, const Callback& failed)> start);
    void runStep(const OperationRef& operation, const StepRef& step);
    void stepFailed(const OperationRef& operation, const StepRef& step, const char* key);
    void cancelPath(const OperationRef& operation);
    void end(const OperationRef& operation, End how);

    // The login chain's steps.
    StepRef socialLoginStep();
    StepRef profileStep();
    StepRef permissionsStep();
    StepRef friendsStep();
    StepRef cloudAuthenticationStep();
    StepRef cloudFriendsStep();
    StepRef cloudSaveStep();
    void decideAccount(const OperationRef& operation);
    void keepPreviousSave(Operation& operation);
    void restorePreviousSave(Operation& operation);

    void requestSave(bool counted);
    void trackConnection(const std::string& nid);

    std::shared_ptr<ModelUser> modelUser() const;
    std::shared_ptr<ModelFriends> modelFriends() const;
    std::shared_ptr<ModelCloud> modelCloud() const;
    std::shared_ptr<ModelCloudSave> modelCloudSave() const;
    std::shared_ptr<ModelSave> modelSave() const;

    bool _initialized = false;
    std::string _appid;
    std::map<std::string, std::string> _permissions;
    std::vector<std::string> _publishPermissions;
    std::shared_ptr<VOFacebookInvite> _facebookInvite;
    std::string _fbuidBeforeLogin;
    bool _isMyAccount = false;
    platform::Value _oUser;
    platform::Value _oFriends;
    // The injector owns this model, so it outlives it; null for a model made by hand.
    platform::mvc::Injector* _injector = nullptr;
    // Lets answers and dialogs that come after the model has gone see it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace bramble
