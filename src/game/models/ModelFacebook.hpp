#pragma once

#include "platform/mvc/Actor.hpp"

#include <functional>
#include <string>

namespace bramble {

// The social network. Until its SDK is linked in, init only marks the model initialised on the
// web and desktop builds, and a login fails through its error callback (its cancel callback
// when it has none).
class ModelFacebook : public platform::mvc::Actor {
public:
    using Callback = std::function<void()>;
    using OnComplete = std::function<void(bool ownAccount)>;

    // Reports nothing back. The id is never logged.
    void init(const std::string& appId);
    bool isInitialized() const { return _initialized; }
    // A social login is active in this run; never without the SDK.
    bool isLogged() const { return _logged; }

    void login(OnComplete onComplete, Callback onCancel = nullptr, Callback onError = nullptr);

private:
    bool _initialized = false;
    bool _logged = false;
};

} // namespace bramble
