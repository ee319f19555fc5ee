#pragma once

#include "platform/core/AppIdentity.hpp"
#include "platform/core/Value.hpp"
#include "platform/device/NativeExtension.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::social {

// The phone's social network: its login with permissions, graph reads and writes, and dialogs.
// None on the desktop and in the web build (the page has the social network there); a phone
// build links one in, and tests install the local stand-in (LocalSocialNetwork) or a scripted one.
//
// Every answer comes later, on the loop, never inside the call.
class SocialNetworkExtension : public device::NativeExtension {
public:
    // Found under the application's name: <name>.social.
    static std::string name() { return AppIdentity::extensionName("social"); }

    // The outcome of a login or permission request.
    struct Outcome {
        bool success = false;
        bool cancelled = false;
        std::optional<std::string> error;
    };
    using OutcomeCallback = std::function<void(const Outcome& outcome)>;
    // A graph or dialog answer: the answer's object, or an error object {"error": {...}}.
    using AnswerCallback = std::function<void(const Value& answer)>;

    virtual bool isSupported() = 0;

    virtual void init(const std::string& appId) = 0;
    virtual void setLogging(bool enabled) = 0;
    // Tells the network that the application was installed and opened.
    virtual void activateApp(const std::string& appId) = 0;
    virtual void setUsesGpuLayer(bool usesGpuLayer) = 0;

    virtual bool isSessionOpen() = 0;
    // Unix seconds; 0 when no login is open.
    virtual std::int64_t expirationTimestamp() = 0;
    // "" when no login is open. Never to be logged.
    virtual std::string accessToken() = 0;

    // allowLoginUI: the network may show its own login (the person chooser of the stand-in).
    virtual void openSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                                OutcomeCallback onOutcome, bool allowLoginUI) = 0;
    virtual void reauthorizeSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                                       OutcomeCallback onOutcome) = 0;
    virtual void reauthorizeSessionWithPublishPermissions(const std::vector<std::string>& permissions,
                                                          OutcomeCallback onOutcome) = 0;
    virtual void closeSessionAndClearTokenInformation() = 0;

    // parameters: an object, or null for none; method "GET" or "POST".
    virtual void requestWithGraphPath(const std::string& graphPath, const Value& parameters,
                                      const std::string& httpMethod, AnswerCallback onAnswer) = 0;
    // A dialog by its method name, such as "apprequests".
    virtual void dialog(const std::string& method, const Value& parameters, AnswerCallback onAnswer) = 0;
};

} // namespace platform::social
