/*
 * Gives each packed call an id and files its two callbacks under it, then uses the ids in the
 * service's answer to find the callback to run. One call can fail alone, through null results, or
 * the whole batch can fail through onBatchError.
 */
#include "fw/tools/net/services/Batch.hpp"

#include "platform/core/Json.hpp"

namespace bramble {

namespace {
// Spelled as the callers have always matched it.
constexpr const char* kNoData = "ERROR - No data retreived from server.";
} // namespace

void Batch::add(const std::string& method, Callback onComplete, Callback onError,
                platform::Value::Array params)
{
    // Counted up before use, so the run's first call gets id 1; a second batch made after two
    // calls starts at 3.
    const std::int32_t id = ++ID;
    _onCompleteHandlers[id] = std::move(onComplete);
    _onErrorHandlers[id] = std::move(onError);
    _content.push(platform::Value::object(
        {{"id", id}, {"method", method}, {"params", platform::Value(std::move(params))}}));
}

std::string Batch::content() const
{
    return platform::toJson(_content);
}

void Batch::onBatchComplete(const platform::Value& answer)
{
    if (answer.isNullish() || !answer.isArray()) {
        onBatchError(kNoData);
        return;
    }
    // Entries are matched by id, so the service may answer in another order; a call it leaves out
    // runs neither callback.
    for (const platform::Value& entry : answer.items()) {
        const platform::Value& id = entry["id"];
        if (!id.isNumber())
            continue;
        const auto key = static_cast<std::int32_t>(id.asInt());
        const platform::Value& results = entry["results"];
        if (results.isNullish()) {
            auto it = _onErrorHandlers.find(key);
            if (it != _onErrorHandlers.end() && it->second)
                it->second(kNoData);
        } else {
            auto it = _onCompleteHandlers.find(key);
            if (it != _onCompleteHandlers.end() && it->second)
                it->second(results);
        }
    }
}

void Batch::onBatchError(const platform::Value& message)
{
    for (auto& [id, onError] : _onErrorHandlers)
        if (onError)
            onError(message);
}

} // namespace bramble
