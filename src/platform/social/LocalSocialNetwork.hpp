#pragma once

#include "platform/core/Scheduler.hpp"
#include "platform/core/Value.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/social/SocialNetworkExtension.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::social {

// The social network of a phone-facts run on the desktop: the local service's test people stand
// in for the real network, over its "/social/" paths (JSON bodies, tokens only in bodies). A login
// shows the installed person chooser, which picks one of the service's people; the login it gets
// lives in memory only. Every answer comes later on the loop; a transfer that fails becomes an
// error object for graph and dialog calls and a failed outcome with its text for logins.
//
// The address must be https, or http on this machine: the bodies carry the player's token.
class LocalSocialNetwork : public SocialNetworkExtension {
public:
    static constexpr const char* URL_SETTING = "social.standIn.url";
    // Where scripts/run starts the local service.
    static constexpr const char* DEFAULT_URL = "http://127.0.0.1:47020";

    struct Person {
        std::string id;
        std::string firstName;
        std::string lastName;
        // An address of the service, such as "/social/avatar/1001.png".
        std::string picture;
    };
    // The chosen person's id, or none for a cancel. Once; later calls are ignored.
    using ChooserAnswer = std::function<void(const std::optional<std::string>& personId)>;
    using PersonChooser = std::function<void(const std::vector<Person>& people, ChooserAnswer answer)>;

    // The address of the settings.
    LocalSocialNetwork();
    explicit LocalSocialNetwork(std::string baseUrl);
    // Answers not given yet are dropped with it.
    ~LocalSocialNetwork() override;
    LocalSocialNetwork(const LocalSocialNetwork&) = delete;
    LocalSocialNetwork& operator=(const LocalSocialNetwork&) = delete;

    // Without one, a login that may show its interface fails as one that may not.
    void setPersonChooser(PersonChooser chooser) { _chooser = std::move(chooser); }
    const std::string& baseUrl() const { return _baseUrl; }
    // Whether the address may carry tokens.
    static bool isAllowedAddress(const std::string& url);

    bool isSupported() override { return true; }
    void init(const std::string& appId) override;
    void setLogging(bool enabled) override { _logging = enabled; }
    void activateApp(const std::string& appId) override;
    void setUsesGpuLayer(bool) override {}

    bool isSessionOpen() override { return !_token.empty(); }
    std::int64_t expirationTimestamp() override { return _token.empty() ? 0 : _expires; }
    std::string accessToken() override { return _token; }
    const std::vector<std::string>& granted() const { return _granted; }

    void openSessionWithReadPermissions(const std::vector<std::string>& permissions, OutcomeCallback onOutcome,
                                        bool allowLoginUI) override;
    void reauthorizeSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                               OutcomeCallback onOutcome) override;
    void reauthorizeSessionWithPublishPermissions(const std::vector<std::string>& permissions,
                                                  OutcomeCallback onOutcome) override;
    void closeSessionAndClearTokenInformation() override;

    void requestWithGraphPath(const std::string& graphPath, const Value& parameters,
                              const std::string& httpMethod, AnswerCallback onAnswer) override;
    void dialog(const std::string& method, const Value& parameters, AnswerCallback onAnswer) override;

    // {"error": {"message", "type", "code"}}, as the network writes its own.
    static Value errorObject(const std::string& message, const std::string& type, std::int64_t code);
    // The answer's error message; none when it is no error object.
    static std::optional<std::string> errorMessage(const Value& answer);

private:
    // An answer object: the parsed body of a 2xx, the body's error object otherwise, or one made
    // for a body that holds none. Never inside the call.
    using OnObject = std::function<void(const Value& answer)>;
    void post(const std::string& path, const Value& body, OnObject onObject);
    // A graph or dialog exchange on the open login's token, which goes first in the body.
    void postWithToken(const std::string& path, std::vector<Value::Field> fields, AnswerCallback onAnswer);
    void later(std::function<void()> call);
    // A failed outcome with its text.
    static SocialNetworkExtension::Outcome failure(const std::string& message);
    void choosePerson(const Value& answer, std::vector<std::string> permissions, OutcomeCallback onOutcome);
    void login(const std::string& personId, std::vector<std::string> permissions, OutcomeCallback onOutcome);
    void reauthorize(const std::vector<std::string>& permissions, OutcomeCallback onOutcome);
    // The token the service refuses is no login any more, unless a newer one replaced it.
    void dropRefused(const Value& answer, const std::string& token);

    std::string _baseUrl;
    bool _allowed = false;
    bool _logging = false;
    PersonChooser _chooser;
    std::string _token;
    std::int64_t _expires = 0;
    std::vector<std::string> _granted;
    std::vector<net::UrlLoader::Handle> _exchanges;
    std::vector<ScheduledCall> _calls;
    // Lets a late answer see that the network is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform::social
