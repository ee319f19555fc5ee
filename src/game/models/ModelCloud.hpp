#pragma once

#include "platform/core/Value.hpp"
#include "platform/mvc/Actor.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace bramble {

class ICloudService;
class ModelDownload;
class ModelMarketing;
class ModelPacks;
class ModelUser;
class VOFacebookShare;
class VOTransaction;
class VOUser;

// The game's way to its cloud service, but for the cloud save: opens and renews the session of
// the current player (each time with the locale and the server's configuration, handed on to the
// packs, the marketing and the data-file download) and wraps the social, inbox, receipt and rate
// calls. Around each call it checks the network, puts the waiting overlay up, and without an
// error callback offers Retry/Cancel on a missing network or a failed call.
//
// Each operation keeps its own callbacks, so operations that overlap each get the answers to
// their own calls. Every end of an operation takes the overlay down and calls one callback at
// most. Keys, tokens and identities are never logged.
class ModelCloud : public platform::mvc::Actor {
public:
    using Callback = std::function<void()>;
    using AnswerCallback = std::function<void(const platform::Value& answer)>;

    // Identity kinds of a session besides the operating system's name.
    static constexpr const char* DEVICE_FACEBOOK = "facebook";
    static constexpr const char* DEVICE_AUID = "auid";

    ModelCloud() = default;
    ~ModelCloud() override;
    ModelCloud(const ModelCloud&) = delete;
    ModelCloud& operator=(const ModelCloud&) = delete;

    // Keeps the injector: the collaborators are taken when first used, not earlier than the rest
    // of the start-up makes them.
    void inject(platform::mvc::Injector& injector) override;

    // Opens a session for the player's identity, or reuses the open one, then sends the locale and
    // reads the configuration; onComplete() once all three went through. onCancel() when the
    // player cancelled a Retry/Cancel prompt of it, so a caller that locked touch can give it back.
    virtual void authenticate(Callback onComplete, Callback onError = nullptr, Callback onCancel = nullptr);
    bool isSessionExpired() const;
    // Forgets the session; nothing is sent.
    void deauthentication();

    // Explicit posts show the overlay and end with onComplete(); implicit ones never call back.
    void sendOpenGraph(const std::shared_ptr<VOFacebookShare>& share, Callback onComplete,
                       Callback onError = nullptr);
    // onComplete() only when the service accepted the receipt. With onRefused, a receipt the
    // service refused (its answer says no, or an error status about the receipt) ends there, and
    // onError() means only that no answer came (offline, transport, time-out, session): the
    // purchase may still be good. Without it a refusal ends as a failure. With repeatAccepted,
    // the service's "already used by this account" counts as accepted: a purchase checked again
    // because its first answer never came.
    void verifyInApp(const std::shared_ptr<VOTransaction>& transaction, Callback onComplete,
                     Callback onError = nullptr, Callback onRefused = nullptr, bool repeatAccepted = false);
    void getFriends(AnswerCallback onComplete, Callback onError = nullptr);
    void getInbox(AnswerCallback onComplete, Callback onError = nullptr,
                  std::optional<std::string> inboxAppid = std::nullopt);
    void setInbox(const std::string& inboxAuid, const std::string& inboxData, Callback onComplete,
                  Callback onError = nullptr);
    void deleteInbox(std::int32_t inboxIndex, Callback onComplete, Callback onError = nullptr,
                     std::optional<std::string> inboxAppid = std::nullopt);
    // The desktop web run's test payment of the pack with that payment product id, on the open
    // session: onComplete() once the service has taken it (its credits come with the next pull).
    void confirmTestPayment(const std::string& productId, Callback onComplete, Callback onError = nullptr);
    // Neither shows the overlay; both take it down when they end.
    void getAppleRates(const std::string& currency, AnswerCallback onComplete, Callback onError = nullptr);
    void getExchangeRate(const std::string& currency, AnswerCallback onComplete, Callback onError = nullptr);

    // The session's identity kind and identity ("" when none).
    const std::string& device() const { return _device; }
    const std::string& id() const { return _id; }

private:
    struct Operation;
    struct Step;
    using OperationRef = std::shared_ptr<Operation>;
    using StepRef = std::shared_ptr<const Step>;
    enum class End { Complete, Error, Cancel, Refused };
    using Reply = std::function<void(const platform::Value&)>;
    // Makes a step's client call, which ends in one of the two replies at most, later.
    using Send = std::function<void(Reply answered, Reply failed)>;
    // What a step's answer does: goes on, ends the operation, or calls failed() for an answer that
    // does not count as one.
    using Answered =
        std::function<void(const OperationRef&, const platform::Value& answer, const Callback& failed)>;

    OperationRef begin(bool overlay, AnswerCallback onComplete, Callback onError);
    // An operation whose completion carries no answer.
    OperationRef begin(bool overlay, Callback onComplete, Callback onError);
    static StepRef makeStep(const char* offlineKey, const char* failKey, Send send, Answered answered);
    // A step that ends the operation with the service's answer, or without it.
    // The two rate operations.
    void rate(Send send, AnswerCallback onComplete, Callback onError);
    StepRef finalStep(const char* offlineKey, const char* failKey, Send send, bool passAnswer);
    void runStep(const OperationRef& operation, const StepRef& step);
    void stepFailed(const OperationRef& operation, const StepRef& step, const char* key);
    void end(const OperationRef& operation, End how, const platform::Value& answer = nullptr);

    // The three steps of an authentication.
    StepRef authenticateStep(const std::string& device, const std::string& id,
                             std::optional<std::string> socialToken, const std::string& auidBefore);
    StepRef localeStep();
    StepRef configStep();
    bool canReuseSession() const;
    void chooseIdentity();
    void applyConfig(const platform::Value& config);

    // Retry/Cancel prompts, one on screen at a time: another operation's prompt waits its turn.
    void prompt(const char* key, Callback retry, Callback cancel);
    void showNextPrompt();

    std::shared_ptr<ICloudService> cloudService() const;
    std::shared_ptr<ModelUser> modelUser() const;
    // The live player record; null before it exists.
    VOUser* player() const;

    bool _isAuthenticate = false;
    double _tsSessionExpire = 0;
    std::string _device;
    std::string _id;
    std::string _auidBeforeAuthenticate;

    struct Prompt {
        const char* key;
        Callback retry;
        Callback cancel;
    };
    std::deque<Prompt> _prompts;
    bool _promptShown = false;

    // The injector owns this model, so it outlives it; null for a model made by hand.
    platform::mvc::Injector* _injector = nullptr;
    // Lets answers and dialogs that come after the model has gone see it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace bramble
