#pragma once

#include "fw/tools/utils/SingleInstance.hpp"
#include "platform/core/Value.hpp"
#include "platform/social/SocialNetworkExtension.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

class VOFacebookInvite;
class VOFacebookOG;
class VOFacebookRequest;
class VOFacebookShareLink;
class VOFacebookShareStatus;

// The phone's social network, over the platform's SDK extension: login with read permissions,
// publish permissions, logout, graph reads and writes and the request dialog. Shows nothing: a
// failure or a cancel reaches the caller's callbacks, and the caller decides what the player sees.
//
// Each operation keeps its own callbacks, so operations that overlap each get the answers to
// their own requests. A failed login or permission request is made again up to _MAX_TRY times
// (the SDK's login interface only on the first attempt); a cancel is never repeated. Tokens are
// never logged.
class FacebookManager : public SingleInstance<FacebookManager> {
public:
    using Callback = std::function<void()>;
    using AnswerCallback = std::function<void(const platform::Value& answer)>;

    static constexpr int _MAX_TRY = 2;

    explicit FacebookManager(Token token);
    ~FacebookManager();

    // The SDK is linked in and works on this device.
    static bool isSupported();
    bool isInitialized() const { return _isInitialized; }
    bool isSessionOpen() const;
    // "" without an open login. Never to be logged.
    std::string accessToken() const;

    void initialize(const std::string& appid, bool withGpuLayer = false, bool logEnabled = false);

    // An open, unexpired login completes at once; an expired one is reauthorised.
    void login(std::vector<std::string> readPermissions, Callback onComplete, Callback onCancel = nullptr,
               Callback onError = nullptr);
    // Closes the login; callbacks of operations in flight stay as they are.
    void logout();
    void askPublishPermissions(std::vector<std::string> publishPermissions, Callback onComplete,
                               Callback onCancel = nullptr, Callback onError = nullptr);

    // Graph requests: whatever arrives, an error answer included, goes to onComplete.
    void getUser(AnswerCallback onComplete);
    void getPermissions(AnswerCallback onComplete);
    void getFriends(AnswerCallback onComplete);
    void like(const std::string& object, AnswerCallback onComplete = nullptr);

    // The game never shares through the SDK: these keep their record and log a line, no more.
    void shareStatus(const std::shared_ptr<VOFacebookShareStatus>& vo, AnswerCallback callBack = nullptr);
    void shareLink(const std::shared_ptr<VOFacebookShareLink>& vo, AnswerCallback callBack = nullptr);
    void shareOpenGraph(const std::shared_ptr<VOFacebookOG>& vo, AnswerCallback callBack = nullptr);

    // The request dialog "apprequests"; its answer, whatever it says, goes to onComplete.
    void invite(const std::shared_ptr<VOFacebookInvite>& vo, AnswerCallback onComplete = nullptr);

    const std::vector<std::string>& readPermissions() const { return _readPermissions; }
    const std::vector<std::string>& publishPermissions() const { return _publishPermissions; }
    const std::shared_ptr<VOFacebookRequest>& facebookRequest() const { return _facebookRequest; }
    const std::shared_ptr<VOFacebookInvite>& facebookInvite() const { return _facebookInvite; }
    const std::shared_ptr<VOFacebookShareStatus>& facebookShareStatus() const { return _facebookShareStatus; }
    const std::shared_ptr<VOFacebookShareLink>& facebookShareLink() const { return _facebookShareLink; }
    const std::shared_ptr<VOFacebookOG>& facebookShareOG() const { return _facebookShareOG; }

    // Tests: drops the instance, so the next getInstance starts uninitialised.
    static void resetForTest() { dropInstance(); }

private:
    struct Operation;
    using OperationRef = std::shared_ptr<Operation>;
    enum class End { Complete, Cancel, Error };

    static std::shared_ptr<platform::social::SocialNetworkExtension> sdk();
    OperationRef begin(Callback onComplete, Callback onCancel, Callback onError);
    // A login or permission request: `step` runs now and again on each repeat.
    void startRequest(std::vector<std::string> permissions, void (FacebookManager::*step)(const OperationRef&),
                      Callback onComplete, Callback onCancel, Callback onError);
    // The SDK, or none after ending the operation with onError.
    std::shared_ptr<platform::social::SocialNetworkExtension> sdkFor(const OperationRef& operation, const char* what);
    void unsupported(const OperationRef& operation);
    void loginStep(const OperationRef& operation);
    void publishStep(const OperationRef& operation);
    // The SDK's outcome of that operation's login or permission request.
    platform::social::SocialNetworkExtension::OutcomeCallback outcomeOf(const OperationRef& operation);
    void graph(const std::string& path, platform::Value parameters, const std::string& method,
               AnswerCallback onComplete);
    void end(const OperationRef& operation, End how, const platform::Value* answer = nullptr);

    bool _isInitialized = false;
    std::string _appid;
    bool _logEnabled = false;
    bool _withGpuLayer = false;
    std::vector<std::string> _readPermissions;
    std::vector<std::string> _publishPermissions;
    std::shared_ptr<VOFacebookRequest> _facebookRequest;
    std::shared_ptr<VOFacebookShareStatus> _facebookShareStatus;
    std::shared_ptr<VOFacebookShareLink> _facebookShareLink;
    std::shared_ptr<VOFacebookOG> _facebookShareOG;
    std::shared_ptr<VOFacebookInvite> _facebookInvite;
    // Answers that come after the manager has gone see it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace bramble
