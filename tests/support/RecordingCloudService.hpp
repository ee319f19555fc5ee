#pragma once

#include "fw/tools/net/services/ICloudService.hpp"
#include "platform/core/Value.hpp"

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// A cloud client that answers nothing by itself: each call is kept, with its arguments and
// callbacks, until the test answers it (answer / fail), or answered at once by a scripted reply.
class RecordingCloudService : public bramble::ICloudService {
public:
    struct Call {
        std::string method; // the remote name ("pullData")
        platform::Value::Array args;
        Callback onComplete;
        Callback onError;
    };

    // Every call in the order made, answered or not.
    std::vector<std::string> made;
    std::deque<Call> open;

    // Replies given at once, inside the call, to the next calls of a method: a value answers,
    // none fails with a message.
    void script(const std::string& method, std::optional<platform::Value> reply)
    {
        _script.emplace_back(method, std::move(reply));
    }

    bool hasOpen(const std::string& method) const
    {
        for (const Call& call : open)
            if (call.method == method)
                return true;
        return false;
    }

    // Answers the oldest open call of that method; false when there is none.
    bool answer(const std::string& method, const platform::Value& reply)
    {
        std::optional<Call> call = take(method);
        if (!call)
            return false;
        if (call->onComplete)
            call->onComplete(reply);
        return true;
    }

    bool fail(const std::string& method, const std::string& message = "ERROR - No answer from server in time.")
    {
        std::optional<Call> call = take(method);
        if (!call)
            return false;
        if (call->onError)
            call->onError(platform::Value(message));
        return true;
    }

    void connect(const std::string&) override { made.push_back("connect"); }
    void authenticate(const std::string& device, const std::string& nid, Callback onComplete,
                      Callback onError) override
    {
        record("authenticate", {device, nid}, std::move(onComplete), std::move(onError));
    }
    void setLocale(const std::string& locale, Callback onComplete, Callback onError) override
    {
        record("setLocale", {locale}, std::move(onComplete), std::move(onError));
    }
    void batch(const std::shared_ptr<bramble::Batch>&) override { made.push_back("batch"); }
    void checkSaveStatus(std::int32_t uidLocal, std::int32_t versionLocal, Callback onComplete,
                         Callback onError) override
    {
        record("checkSaveStatus", {uidLocal, versionLocal}, std::move(onComplete), std::move(onError));
    }
    void deleteInbox(std::int32_t index, Callback onComplete, Callback onError,
                     std::optional<std::string> applicationId) override
    {
        platform::Value::Array args{index};
        if (applicationId)
            args.emplace_back(*applicationId);
        record("deleteInbox", std::move(args), std::move(onComplete), std::move(onError));
    }
    void getConfig(Callback onComplete, Callback onError) override
    {
        record("getConfig", {}, std::move(onComplete), std::move(onError));
    }
    void getFriends(const std::string& accessToken, const std::optional<std::vector<std::string>>&,
                    Callback onComplete, Callback onError) override
    {
        record("getFriends", {accessToken}, std::move(onComplete), std::move(onError));
    }
    void getInbox(Callback onComplete, Callback onError, std::optional<std::string> applicationId) override
    {
        platform::Value::Array args;
        if (applicationId)
            args.emplace_back(*applicationId);
        record("getInbox", std::move(args), std::move(onComplete), std::move(onError));
    }
    void pullData(Callback onComplete, Callback onError) override
    {
        record("pullData", {}, std::move(onComplete), std::move(onError));
    }
    void pushData(const std::string& data, std::int32_t versionLocal, Callback onComplete,
                  Callback onError) override
    {
        record("pushData", {data, versionLocal}, std::move(onComplete), std::move(onError));
    }
    void resetVersion(Callback onComplete, Callback onError) override
    {
        record("resetVersion", {}, std::move(onComplete), std::move(onError));
    }
    void resolveConflict(Callback onComplete, Callback onError) override
    {
        record("resolveConflict", {}, std::move(onComplete), std::move(onError));
    }
    void sendNotification(const std::string& auid, const std::string& message, const std::string& type,
                          Callback onComplete, Callback onError) override
    {
        record("sendNotification", {auid, message, type}, std::move(onComplete), std::move(onError));
    }
    void sendOpenGraph(const std::string& accessToken, const std::string& action, const std::string& object,
                       const std::string& title, const std::string& description, const std::string& image,
                       const std::string& link, bool explicitShare, Callback onComplete,
                       Callback onError) override
    {
        record("sendOpenGraph", {accessToken, action, object, title, description, image, link, explicitShare},
               std::move(onComplete), std::move(onError));
    }
    void setCRM(const platform::Value& data, Callback onComplete, Callback onError) override
    {
        record("setCRM", {data}, std::move(onComplete), std::move(onError));
    }
    void setInbox(const std::string& auid, const std::string& data, Callback onComplete,
                  Callback onError) override
    {
        record("setInbox", {auid, data}, std::move(onComplete), std::move(onError));
    }
    void setNotificationToken(const std::string& token, Callback onComplete, Callback onError) override
    {
        record("setNotificationToken", {token}, std::move(onComplete), std::move(onError));
    }
    void verifyInapp(const std::string& platformName, const std::string& receipt, const std::string& signature,
                     Callback onComplete, Callback onError) override
    {
        record("verifyInapp", {platformName, receipt, signature}, std::move(onComplete), std::move(onError));
    }
    void getAppleRates(const std::string& currency, Callback onComplete, Callback onError) override
    {
        record("getAppleRates", {currency}, std::move(onComplete), std::move(onError));
    }
    void getExchangeRate(const std::string& currency, Callback onComplete, Callback onError) override
    {
        record("getExchangeRate", {currency}, std::move(onComplete), std::move(onError));
    }
    void call(const std::string& method, Callback onComplete, Callback onError,
              platform::Value::Array args) override
    {
        record(method, std::move(args), std::move(onComplete), std::move(onError));
    }

private:
    void record(const std::string& method, platform::Value::Array args, Callback onComplete, Callback onError)
    {
        made.push_back(method);
        for (auto it = _script.begin(); it != _script.end(); ++it) {
            if (it->first != method)
                continue;
            std::optional<platform::Value> reply = std::move(it->second);
            _script.erase(it);
            if (reply && onComplete)
                onComplete(*reply);
            else if (!reply && onError)
                onError(platform::Value("ERROR - scripted failure"));
            return;
        }
        open.push_back({method, std::move(args), std::move(onComplete), std::move(onError)});
    }

    std::optional<Call> take(const std::string& method)
    {
        for (auto it = open.begin(); it != open.end(); ++it)
            if (it->method == method) {
                Call call = std::move(*it);
                open.erase(it);
                return call;
            }
        return std::nullopt;
    }

    std::vector<std::pair<std::string, std::optional<platform::Value>>> _script;
};

} // namespace testing_support
