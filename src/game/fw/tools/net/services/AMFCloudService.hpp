#pragma once

#include "fw/tools/net/services/ICloudService.hpp"

#include <memory>
#include <string>

namespace platform::net {
class RemotingConnection;
}

namespace bramble {

// The cloud client over AMF remoting. Every call is signed in the query of the gateway address
// with a strictly increasing time stamp and the SHA-1 of it and the signing string, and fails to
// its onError when no answer comes within the time-out.
class AMFCloudService : public ICloudService {
public:
    struct Options {
        std::string signing;         // never logged, sent or shown
        double timeoutSeconds = 30;
    };

    // Reads the options from the settings.
    AMFCloudService();
    explicit AMFCloudService(Options options);
    ~AMFCloudService() override;

    void connect(const std::string& url) override;
    void authenticate(const std::string& device, const std::string& nid, Callback onComplete,
                      Callback onError, std::optional<std::string> socialToken = std::nullopt) override;
    void setLocale(const std::string& locale, Callback onComplete, Callback onError) override;
    void batch(const std::shared_ptr<Batch>& batch) override;
    void checkSaveStatus(std::int32_t uidLocal, std::int32_t versionLocal, Callback onComplete,
                         Callback onError) override;
    void deleteInbox(std::int32_t index, Callback onComplete, Callback onError,
                     std::optional<std::string> applicationId = std::nullopt) override;
    void getConfig(Callback onComplete, Callback onError) override;
    void getFriends(const std::string& accessToken,
                    const std::optional<std::vector<std::string>>& fields, Callback onComplete,
                    Callback onError) override;
    void getInbox(Callback onComplete, Callback onError,
                  std::optional<std::string> applicationId = std::nullopt) override;
    void pullData(Callback onComplete, Callback onError) override;
    void pushData(const std::string& data, std::int32_t versionLocal, Callback onComplete,
                  Callback onError) override;
    void resetVersion(Callback onComplete, Callback onError) override;
    void resolveConflict(Callback onComplete, Callback onError) override;
    void sendNotification(const std::string& auid, const std::string& message,
                          const std::string& type, Callback onComplete, Callback onError) override;
    void sendOpenGraph(const std::string& accessToken, const std::string& action,
                       const std::string& object, const std::string& title,
                       const std::string& description, const std::string& image,
                       const std::string& link, bool explicitShare, Callback onComplete,
                       Callback onError) override;
    void setCRM(const platform::Value& data, Callback onComplete, Callback onError) override;
    void setInbox(const std::string& auid, const std::string& data, Callback onComplete,
                  Callback onError) override;
    void setNotificationToken(const std::string& notificationToken, Callback onComplete,
                              Callback onError) override;
    void verifyInapp(const std::string& platform, const std::string& receipt,
                     const std::string& signature, Callback onComplete, Callback onError) override;
    void confirmTestPayment(const std::string& productId, Callback onComplete, Callback onError) override;
    void getAppleRates(const std::string& currency, Callback onComplete,
                       Callback onError) override;
    void getExchangeRate(const std::string& currency, Callback onComplete,
                         Callback onError) override;
    void call(const std::string& method, Callback onComplete, Callback onError,
              platform::Value::Array args) override;

    // The query of the latest call (tests).
    const std::string& params() const { return _params; }
    // Blocks up to ms milliseconds for network activity (tests driving a manual loop).
    void waitForActivity(int ms);

private:
    void callService(const std::string& name, Callback onComplete, Callback onError,
                     platform::Value::Array args = {});

    Options _options;
    std::string _url;
    std::string _params;
    std::unique_ptr<platform::net::RemotingConnection> _connection;
    double _oldTimeStamp = 0;
    // Time-outs of calls still open do nothing once the client has gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace bramble
