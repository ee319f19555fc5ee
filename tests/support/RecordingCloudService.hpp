/*
 * Stands in for the remote service. Apart from connect(), which just notes its URL, the overridden
 * methods turn their arguments into a Value array and hand it to record() with a remote name and
 * two callbacks. record() lists the call and either ends it at once or leaves it open for the test
 * to end with answer() or fail(). All of these endings go through end(), so callbacks run
 * synchronously and may make further calls. Scripts, replies and refuse are looked at while a call
 * is being recorded; setting them later does not touch calls already open.
 */
#pragma once

#include "fw/tools/net/services/Batch.hpp"
#include "fw/tools/net/services/ICloudService.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// A cloud client that records every call, answers at once the methods it has a reply for (for
// good, or once when scripted), fails at once every call when told to refuse, and otherwise holds
// each call open until the test answers it.
class RecordingCloudService : public bramble::ICloudService {
public:
    using Value = platform::Value;

    // One recorded call. The entry stays in the list after it has ended, with open turned false,
    // so its arguments can still be checked.
    struct Call {
        std::string method; // the remote name: "authenticate", "getConfig", ...
        Value::Array args;
        Callback onComplete;
        Callback onError;
        bool open = true;
    };

    // Answered at once with these, by remote name.
    std::map<std::string, Value> replies;
    // Every call fails at once, as with a service that refuses the connection.
    bool refuse = false;

    // Forgets the callbacks of the calls still open: they hold their callers, which may hold this.
    void dropOpenCalls()
    {
        // The entries and their open flags stay. Ended calls lose their callbacks too, since end()
        // copies a callback and leaves the original in place. An answer() after this still finds
        // an open entry, marks it ended and returns true, but invokes nothing.
        for (Call& call : calls) {
            call.onComplete = nullptr;
            call.onError = nullptr;
        }
    }

    // The next call of that method, inside the call: a value answers, none fails.
    void script(const std::string& method, std::optional<Value> reply)
    {
        // Entries for one method are used in the order added: with two for "getConfig", the first
        // goes to the next getConfig and the second to the one after. An entry whose method is not
        // called waits without holding up the others.
        _script.emplace_back(method, std::move(reply));
    }

    std::vector<std::string> connected;
    std::vector<Call> calls;

    // The remote names called, in order.
    std::vector<std::string> methods() const
    {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.method);
        return names;
    }
    std::size_t count(const std::string& method) const
    {
        std::size_t n = 0;
        for (const Call& call : calls)
            n += call.method == method ? 1 : 0;
        return n;
    }
    // The latest call of that name; null when there is none.
    const Call* last(const std::string& method) const
    {
        // Searched from the back, ended calls included. The pointer leads into calls, so use it
        // before another call is recorded, which may move the list.
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->method == method)
                return &*it;
        return nullptr;
    }
    bool hasOpen(const std::string& method) const
    {
        for (const Call& call : calls)
            if (call.open && call.method == method)
                return true;
        return false;
    }
    // The oldest call still open; null when none is.
    const Call* oldestOpen() const
    {
        // Calls are appended as they come, so the first open one is the oldest, whatever its name.
        // The pointer is as short-lived as that of last().
        for (const Call& call : calls)
            if (call.open)
                return &call;
        return nullptr;
    }
    // Ends the oldest open call of that name with its onComplete; false when none is open.
    bool answer(const std::string& method, const Value& answer = Value("ok"))
    {
        return end(method, true, answer);
    }
    // Ends the oldest open call of that name with its onError.
    bool fail(const std::string& method,
              const Value& failure = Value("ERROR - No data retrieved from server."))
    {
        return end(method, false, failure);
    }

    void connect(const std::string& url) override { connected.push_back(url); }
    void authenticate(const std::string& device, const std::string& nid, Callback onComplete,
                      Callback onError, std::optional<std::string> socialToken = std::nullopt) override
    {
        // A missing token adds no argument rather than an empty one: two entries without it, three
        // with it.
        Value::Array args{device, nid};
        if (socialToken)
            args.emplace_back(*socialToken);
        record("authenticate", std::move(args), std::move(onComplete), std::move(onError));
    }
    void setLocale(const std::string& locale, Callback onComplete, Callback onError) override
    {
        record("setLocale", {locale}, std::move(onComplete), std::move(onError));
    }
    void batch(const std::shared_ptr<bramble::Batch>& batch) override
    {
        // The lambdas share ownership of the batch, so it lives at least as long as its entry
        // keeps them, even if the sender lets go of it.
        record(
            "batch", {batch->content()}, [batch](const Value& answer) { batch->onBatchComplete(answer); },
            [batch](const Value& message) { batch->onBatchError(message); });
    }
    void checkSaveStatus(std::int32_t uidLocal, std::int32_t versionLocal, Callback onComplete,
                         Callback onError) override
    {
        record("checkSaveStatus", {uidLocal, versionLocal}, std::move(onComplete), std::move(onError));
    }
    void deleteInbox(std::int32_t index, Callback onComplete, Callback onError,
                     std::optional<std::string> applicationId) override
    {
        Value::Array args{index};
        if (applicationId)
            args.emplace_back(*applicationId);
        record("deleteInbox", std::move(args), std::move(onComplete), std::move(onError));
    }
    void getConfig(Callback onComplete, Callback onError) override
    {
        record("getConfig", {}, std::move(onComplete), std::move(onError));
    }
    void getFriends(const std::string& accessToken, const std::optional<std::vector<std::string>>& fields,
                    Callback onComplete, Callback onError) override
    {
        // Unlike the optional arguments elsewhere, a missing list is recorded as an empty one:
        // there are two arguments either way, and a test cannot tell the two cases apart.
        Value list = Value::array();
        for (const std::string& field : fields.value_or(std::vector<std::string>{}))
            list.push(field);
        record("getFriends", {accessToken, list}, std::move(onComplete), std::move(onError));
    }
    void getInbox(Callback onComplete, Callback onError, std::optional<std::string> applicationId) override
    {
        Value::Array args;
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
    void setCRM(const Value& data, Callback onComplete, Callback onError) override
    {
        record("setCRM", {data}, std::move(onComplete), std::move(onError));
    }
    void setInbox(const std::string& auid, const std::string& data, Callback onComplete,
                  Callback onError) override
    {
        record("setInbox", {auid, data}, std::move(onComplete), std::move(onError));
    }
    void setNotificationToken(const std::string& notificationToken, Callback onComplete,
                              Callback onError) override
    {
        record("setNotificationToken", {notificationToken}, std::move(onComplete), std::move(onError));
    }
    void verifyInapp(const std::string& platform, const std::string& receipt, const std::string& signature,
                     Callback onComplete, Callback onError) override
    {
        record("verifyInapp", {platform, receipt, signature}, std::move(onComplete), std::move(onError));
    }
    void confirmTestPayment(const std::string& productId, Callback onComplete, Callback onError) override
    {
        record("confirmTestPayment", {productId}, std::move(onComplete), std::move(onError));
    }
    void getAppleRates(const std::string& currency, Callback onComplete, Callback onError) override
    {
        record("getAppleRates", {currency}, std::move(onComplete), std::move(onError));
    }
    void getExchangeRate(const std::string& currency, Callback onComplete, Callback onError) override
    {
        record("getExchangeRate", {currency}, std::move(onComplete), std::move(onError));
    }
    void call(const std::string& method, Callback onComplete, Callback onError, Value::Array args) override
    {
        // Recorded under the name the caller passes, so a script or reply for "getConfig" serves
        // both call("getConfig", ...) and getConfig().
        record(method, std::move(args), std::move(onComplete), std::move(onError));
    }

private:
    // Tries the ways to end a new call in a fixed order: a scripted entry, then refuse, then
    // replies; with none of them the call stays open. With refuse set and one value scripted for
    // "getConfig", the first getConfig is answered and the second fails.
    void record(const std::string& method, Value::Array args, Callback onComplete, Callback onError)
    {
        // Listed before any callback runs, so a callback that looks at calls finds this one there.
        calls.push_back({method, std::move(args), std::move(onComplete), std::move(onError)});
        for (auto it = _script.begin(); it != _script.end(); ++it) {
            if (it->first != method)
                continue;
            // Taken out and erased before the callback runs: the callback may call the same method
            // again, which must not meet this entry twice, and may change the list, which would
            // invalidate the iterator.
            std::optional<Value> reply = std::move(it->second);
            _script.erase(it);
            if (reply)
                answer(method, *reply);
            else
                fail(method, Value("ERROR - scripted failure"));
            // Without this return, refuse or replies could go on to end another open call of the
            // same name.
            return;
        }
        if (refuse)
            fail(method);
        else if (auto reply = replies.find(method); reply != replies.end())
            answer(method, reply->second);
    }

    // Ends the first open entry of that name. With getInbox ended at 0, getConfig open at 1 and
    // getInbox open at 2, ending "getInbox" passes over 0 and 1 and ends 2.
    bool end(const std::string& method, bool completed, const Value& value)
    {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].method != method || !calls[i].open)
                continue;
            // Closed before the callback runs, so an answer() made from inside it goes to the next
            // open call and not to this one again.
            calls[i].open = false;
            // The callback may make the next call, which can move the list.
            Callback callback = completed ? calls[i].onComplete : calls[i].onError;
            // An empty callback is skipped, but the call has still ended and the result is true.
            if (callback)
                callback(value);
            return true;
        }
        return false;
    }

    std::vector<std::pair<std::string, std::optional<Value>>> _script;
};

} // namespace testing_support
