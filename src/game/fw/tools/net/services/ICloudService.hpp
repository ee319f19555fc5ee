/*
 * Sets the contract between game code and whatever carries its remote calls: a request goes out
 * with its arguments, and the answer comes back as a platform::Value to one of two callbacks.
 * Named operations stand beside two general ways in: call reaches a remote method by its full
 * name, and batch sends several calls packed together. No operation returns its answer directly,
 * so code that needs one must continue inside a callback.
 */
#pragma once

#include "platform/core/Value.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bramble {

// Declared only, since a shared_ptr reference needs no full type; Batch.hpp includes this header,
// so including it here would make a circle.
class Batch;

// The game's one channel to its cloud service. Every operation but connect and batch ends in at
// most one of its two callbacks, later, on the event thread.
class ICloudService {
public:
    using Callback = std::function<void(const platform::Value&)>;

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~ICloudService() = default;

    virtual void connect(const std::string& url) = 0;
    // socialToken: the player's social access token, sent for a social identity only (the
    // service checks it belongs to that identity); never logged.
    virtual void authenticate(const std::string& device, const std::string& nid,
                              Callback onComplete = nullptr, Callback onError = nullptr,
                              std::optional<std::string> socialToken = std::nullopt) = 0;
    // Default arguments follow the static type of the caller's pointer, so an override that
    // declares other defaults would behave differently when called directly.
    virtual void setLocale(const std::string& locale, Callback onComplete = nullptr,
                           Callback onError = nullptr) = 0;
    // Takes no callbacks because each packed call carries its own; those handlers live in the
    // Batch object, so it has to stay alive until the answer is handed to it.
    virtual void batch(const std::shared_ptr<Batch>& batch) = 0;
    // Both numbers have the same type, so swapping them still compiles: the uid comes first, then
    // the version.
    virtual void checkSaveStatus(std::int32_t uidLocal, std::int32_t versionLocal,
                                 Callback onComplete = nullptr, Callback onError = nullptr) = 0;
    virtual void deleteInbox(std::int32_t index, Callback onComplete = nullptr,
                             Callback onError = nullptr,
                             std::optional<std::string> applicationId = std::nullopt) = 0;
    virtual void getConfig(Callback onComplete = nullptr, Callback onError = nullptr) = 0;
    // fields has no default: the caller passes a list or std::nullopt, and an empty list is a
    // different value from std::nullopt.
    virtual void getFriends(const std::string& accessToken,
                            const std::optional<std::vector<std::string>>& fields,
                            Callback onComplete = nullptr, Callback onError = nullptr) = 0;
    // To name an applicationId, both callbacks must be written out first; nullptr stands for none.
    virtual void getInbox(Callback onComplete = nullptr, Callback onError = nullptr,
                          std::optional<std::string> applicationId = std::nullopt) = 0;
    virtual void pullData(Callback onComplete = nullptr, Callback onError = nullptr) = 0;
    virtual void pushData(const std::string& data, std::int32_t versionLocal,
                          Callback onComplete = nullptr, Callback onError = nullptr) = 0;
    virtual void resetVersion(Callback onComplete = nullptr, Callback onError = nullptr) = 0;
    virtual void resolveConflict(Callback onComplete = nullptr, Callback onError = nullptr) = 0;
    virtual void sendNotification(const std::string& auid, const std::string& message,
                                  const std::string& type, Callback onComplete = nullptr,
                                  Callback onError = nullptr) = 0;
    // The compiler cannot tell seven neighbouring strings apart, so their order needs care;
    // callbacks can be given only after explicitShare is spelled out.
    virtual void sendOpenGraph(const std::string& accessToken, const std::string& action,
                               const std::string& object, const std::string& title,
                               const std::string& description, const std::string& image,
                               const std::string& link, bool explicitShare = false,
                               Callback onComplete = nullptr, Callback onError = nullptr) = 0;
    virtual void setCRM(const platform::Value& data, Callback onComplete = nullptr,
                        Callback onError = nullptr) = 0;
    virtual void setInbox(const std::string& auid, const std::string& data,
                          Callback onComplete = nullptr, Callback onError = nullptr) = 0;
    virtual void setNotificationToken(const std::string& notificationToken,
                                      Callback onComplete = nullptr, Callback onError = nullptr) = 0;
    virtual void verifyInapp(const std::string& platform, const std::string& receipt,
                             const std::string& signature, Callback onComplete = nullptr,
                             Callback onError = nullptr) = 0;
    // The desktop web run's test payment of a pack: the service credits it with the next pull.
    virtual void confirmTestPayment(const std::string& productId, Callback onComplete = nullptr,
                                    Callback onError = nullptr) = 0;
    virtual void getAppleRates(const std::string& currency, Callback onComplete = nullptr,
                               Callback onError = nullptr) = 0;
    virtual void getExchangeRate(const std::string& currency, Callback onComplete = nullptr,
                                 Callback onError = nullptr) = 0;
    // method is the full remote name ("CloudService.getConfig").
    virtual void call(const std::string& method, Callback onComplete, Callback onError,
                      platform::Value::Array args = {}) = 0;
};

} // namespace bramble
