#pragma once

#include "platform/mvc/Actor.hpp"

#include <functional>

namespace bramble {

// The game's cloud service session. Until the cloud client exists, authenticating fails: the
// overlay goes up and down again and onError runs, so callers take their failure path. Keys and
// tokens are never logged.
class ModelCloud : public platform::mvc::Actor {
public:
    using Callback = std::function<void()>;

    void authenticate(Callback onComplete, Callback onError = nullptr);
    // No session exists yet.
    bool isSessionExpired() const { return true; }
};

} // namespace bramble
