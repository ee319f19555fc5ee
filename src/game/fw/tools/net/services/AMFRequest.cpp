#include "fw/tools/net/services/AMFRequest.hpp"

#include "fw/tools/loggers/Log.hpp"

namespace bramble {

AMFRequest::AMFRequest(Callback onComplete, Callback onError)
    : _onComplete(std::move(onComplete)), _onError(std::move(onError))
{
}

void AMFRequest::onResult(const platform::Value& result)
{
    if (result.isNullish())
        end(_onError, "ERROR - No data retrieved from server.");
    else
        end(_onComplete, result);
}

void AMFRequest::onStatus(const platform::Value& status)
{
    Log::d(platform::Value::object({{"msg", "onStatusH"}, {"detail", status}}));
    // Any other level leaves the call open; the time-out still ends it.
    if (status["level"].asString() == "error")
        end(_onError, status);
}

void AMFRequest::onFailure(const std::string& message)
{
    Log::e(platform::Value::object({{"msg", "ERROR"}, {"detail", message}}));
    end(_onError, message);
}

void AMFRequest::end(const Callback& chosen, const platform::Value& answer)
{
    if (_ended)
        return;
    _ended = true;
    _timeout.cancel();
    // Dropped before the call: the callback may start the next call or drop this responder.
    Callback callback = chosen;
    _onComplete = nullptr;
    _onError = nullptr;
    if (callback)
        callback(answer);
}

} // namespace bramble
