#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <optional>
#include <string>
#include <vector>

namespace cloudsvc {

// One test person of the local social network, as the configuration names it.
struct SocialPerson {
    std::string id; // the social id, decimal digits
    std::string firstName;
    std::string lastName;
    std::string email;
    std::string locale;
    std::string token; // a long-lived test access token; never logged, never answered
    std::vector<std::string> friends; // ids, in configuration order

    std::string name() const { return firstName + " " + lastName; }
};

// The people the service plays the social network for and who is friends with whom: the
// configuration's "socialPeople" list and its "socialFriends" pairs (or each person's own
// "friends" list). Friendship goes both ways.
class SocialPeople {
public:
    static constexpr const char* kPeopleKey = "socialPeople";
    static constexpr const char* kFriendsKey = "socialFriends";

    // From a configuration object; no "socialPeople" key: nobody. A section that is not of that
    // shape is a failure saying where.
    static platform::Result<SocialPeople> read(const platform::Value& config);

    const std::vector<SocialPerson>& people() const { return _people; }
    const SocialPerson* find(const std::string& id) const;
    // The person whose configured test token this is, compared in constant time.
    const SocialPerson* byTestToken(const std::string& token) const;
    bool areFriends(const std::string& a, const std::string& b) const;

private:
    std::vector<SocialPerson> _people;
};

// Takes the social network's keys out of a configuration's JSON text, so that getConfig never
// answers the people's tokens, and reads them. A text that is not a JSON object keeps its text
// and gives nobody.
platform::Result<SocialPeople> takeSocialPeople(std::string& configJson);

} // namespace cloudsvc
