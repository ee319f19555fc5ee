#pragma once

#include "platform/mvc/Actor.hpp"

#include <functional>

namespace bramble {

// The in-app store. Until the store service exists, starting it completes at once on every
// build: the start-up waits on this, so every call ends in a callback with the overlay hidden.
class ModelInApp : public platform::mvc::Actor {
public:
    using Callback = std::function<void()>;

    // Shows the waiting overlay, starts the store, hides the overlay and calls onComplete once.
    void init(Callback onComplete, Callback onError = nullptr, Callback onCancel = nullptr);

    bool isInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

} // namespace bramble
