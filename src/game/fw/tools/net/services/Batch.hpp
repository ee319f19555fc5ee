#pragma once

#include "fw/tools/net/services/ICloudService.hpp"

#include <cstdint>
#include <map>
#include <string>

namespace bramble {

// Several calls packed into one remote call; used once.
class Batch {
public:
    using Callback = ICloudService::Callback;

    // Shared by every batch of the run, so ids never repeat across batches.
    static inline std::int32_t ID = 0;

    void add(const std::string& method, Callback onComplete = nullptr, Callback onError = nullptr,
             platform::Value::Array params = {});
    // The JSON text of the packed calls, in the order of adding.
    std::string content() const;

    void onBatchComplete(const platform::Value& answer);
    void onBatchError(const platform::Value& message);

private:
    platform::Value _content = platform::Value::array();
    std::map<std::int32_t, Callback> _onCompleteHandlers;
    std::map<std::int32_t, Callback> _onErrorHandlers;
};

} // namespace bramble
