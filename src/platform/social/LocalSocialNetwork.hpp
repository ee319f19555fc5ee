#pragma once

#include "platform/core/Value.hpp"
#include "platform/social/SocialNetworkExtension.hpp"
#include "platform/social/SocialStandInClient.hpp"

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
class LocalSocialNetwork : public SocialNetworkExtension {
public:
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

    // The address of the settings (SocialStandInClient). Answers not given yet are dropped with it.
    LocalSocialNetwork();
    explicit LocalSocialNetwork(std::string baseUrl);

    // Without one, a login that may show its interface fails as one that may not.
    void setPersonChooser(PersonChooser chooser) { _chooser = std::move(chooser); }
    const std::string& baseUrl() const { return _client.baseUrl(); }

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

private:
    // A graph or dialog exchange on the open login's token, which goes first in the body.
    void postWithToken(const std::string& path, std::vector<Value::Field> fields, AnswerCallback onAnswer);
    // A failed outcome with its text.
    static SocialNetworkExtension::Outcome failure(const std::string& message);
    void choosePerson(const Value& answer, std::vector<std::string> permissions, OutcomeCallback onOutcome);
    void login(const std::string& personId, std::vector<std::string> permissions, OutcomeCallback onOutcome);
    void reauthorize(const std::vector<std::string>& permissions, OutcomeCallback onOutcome);
    // The token the service refuses is no login any more, unless a newer one replaced it.
    void dropRefused(const Value& answer, const std::string& token);

    SocialStandInClient _client;
    bool _logging = false;
    PersonChooser _chooser;
    std::string _token;
    std::int64_t _expires = 0;
    std::vector<std::string> _granted;
    // Lets the chooser's late answer see that the network is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform::social
