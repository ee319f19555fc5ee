#pragma once

#include "platform/core/Value.hpp"
#include "platform/mvc/Actor.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

class ICloudService;
class ModelSave;
class ModelUser;

// Keeps the local save in step with the cloud copy: asks the service how the two stand, pulls,
// pushes, fetches the cloud copy of a conflict and carries out the player's choice, and makes a
// failed call again up to MAX_RETRY times. Each outcome goes out as an EventCloudSave notice.
//
// The client is called directly: no network test, no waiting screen, no dialog of its own. Every
// call of the client ends in one of its two callbacks (a time-out fails it), so every exchange
// ends and the busy flag never stays set.
class ModelCloudSave : public platform::mvc::Actor {
public:
    // needReboot: the exchange completed a resolution that kept the cloud copy.
    using OnComplete = std::function<void(bool needReboot)>;
    using Callback = std::function<void()>;

    static constexpr int MAX_RETRY = 3;

    ModelCloudSave();
    ~ModelCloudSave() override;

    void inject(platform::mvc::Injector& injector) override;
    // The collaborators of a model made by hand.
    void setCollaborators(std::shared_ptr<ICloudService> cloudService, std::shared_ptr<ModelSave> modelSave,
                          std::shared_ptr<ModelUser> modelUser);

    // Ignored while an exchange runs (the next push carries the whole save anyway); a push once
    // initialised, else a status query that runs beside any other exchange. Virtual for tests.
    virtual void saveCloud();
    // Starts the run's sync with a status query. Called while an exchange runs, it is answered
    // when that exchange ends instead, so its caller always hears back.
    void initialize(OnComplete onComplete, Callback onError = nullptr);
    void pullData();
    void pullConflictingData();
    void pushData(bool forceCheckStatus = false);
    void resolvingConflictKeepingLocalData();
    void resolvingConflictKeepingRemoteData();
    // Counts the local version up when it is not above the one the service confirmed.
    void updateData();

    bool busy() const { return _busy; }
    bool conflicted() const { return _conflicted; }
    bool initialized() const { return _initialized; }

private:
    // What a failure makes again.
    enum class Step { Status, GuardedStatus, Pull, ConflictingPull, Push, ResolveLocal, ResolveRemote };

    struct Waiting {
        OnComplete onComplete;
        Callback onError;
    };

    using Handler = void (ModelCloudSave::*)(const platform::Value&);
    std::function<void(const platform::Value&)> answerTo(Handler handler);
    std::function<void(const platform::Value&)> failureOf(Step step);

    bool ready() const { return _cloudService && _modelSave; }
    void checkStatus(bool guarded);
    void sendPull();
    void sendPush();
    void reportNewWebUser();

    void onStatus(const platform::Value& answer);
    void onGuardedStatus(const platform::Value& answer);
    void status(const platform::Value& answer, bool guarded);
    void onPull(const platform::Value& answer);
    void onPush(const platform::Value& answer);
    void onConflictingPull(const platform::Value& answer);
    void onResolvedKeepingLocal(const platform::Value& answer);
    void onResolvedKeepingRemote(const platform::Value& answer);

    void resolve(bool keepRemote);
    void confirmed(std::int32_t ui, std::int32_t v, const char* noticeOnceInitialized);
    void fail(Step step, const std::string& message);
    void retry(Step step);
    // The ending of a completed exchange: callbacks, the notice, then the end of a conflict.
    void completed(const char* noticeOnceInitialized, bool reportReboot);
    void creditWebPayment(const platform::Value& envelope);
    void requestSave(bool counted);
    void notify(const char* type, bool withLocalData = true);

    void deliver(bool succeeded, bool needReboot = false);

    std::shared_ptr<ICloudService> _cloudService;
    std::shared_ptr<ModelSave> _modelSave;
    std::shared_ptr<ModelUser> _modelUser;

    bool _initialized = false;
    bool _conflicted = false;
    bool _isRemote = false;
    int _retry = 0;
    bool _busy = false;
    // Every initialize not yet answered, in the order of the calls.
    std::vector<Waiting> _waiting;
    // Answers of calls still open do nothing once the model has gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace bramble
