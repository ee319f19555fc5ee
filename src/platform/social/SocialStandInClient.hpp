#pragma once

#include "platform/core/Scheduler.hpp"
#include "platform/core/Value.hpp"
#include "platform/net/UrlLoader.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::social {

// The HTTP side of the local social network that the local service plays: JSON bodies posted to its
// "/social/" paths, each answered later on the loop by one object. Bodies carry tokens, so only
// paths are logged, and the address must be https, or http on this machine.
class SocialStandInClient {
public:
    static constexpr const char* URL_SETTING = "social.standIn.url";
    // Where scripts/run starts the local service.
    static constexpr const char* DEFAULT_URL = "http://127.0.0.1:47020";

    // The parsed body of a 2xx; for another status the body's error object, or one made when it
    // holds none; an error object too for a transfer without an answer or a refused address.
    using OnObject = std::function<void(const Value& answer)>;

    // The address of the settings.
    SocialStandInClient();
    explicit SocialStandInClient(std::string baseUrl);
    // Answers not given yet are dropped with it.
    ~SocialStandInClient();
    SocialStandInClient(const SocialStandInClient&) = delete;
    SocialStandInClient& operator=(const SocialStandInClient&) = delete;

    const std::string& baseUrl() const { return _baseUrl; }
    static bool isAllowedAddress(const std::string& url);

    void post(const std::string& path, const Value& body, OnObject onObject);
    // Runs the call on the loop's next turn, unless the client goes first.
    void later(std::function<void()> call);

    // {"error": {"message", "type", "code"}}, as the network writes its own.
    static Value errorObject(const std::string& message, const std::string& type, std::int64_t code);
    // The answer's error message; none when it is no error object.
    static std::optional<std::string> errorMessage(const Value& answer);

private:
    std::string _baseUrl;
    bool _allowed = false;
    std::vector<net::UrlLoader::Handle> _exchanges;
    std::vector<ScheduledCall> _calls;
    // Lets a late answer see that the client is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform::social
