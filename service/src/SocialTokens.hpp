#pragma once

#include "SocialPeople.hpp"
#include "Store.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace cloudsvc {

// The access tokens of the local social network: each configured person's test token, and the
// tokens its login issues, kept in the store (by their SHA-256) so that every service process over
// one database knows them. Tokens are never logged.
class SocialTokens {
public:
    // What a configured test token holds without asking.
    static const std::vector<std::string>& testGrant();

    // Both must outlive this.
    SocialTokens(Store& store, const SocialPeople& people) : _store(store), _people(people) {}

    static std::string keyOf(const std::string& token);

    // The person a token is good for now: a configured test token, or an issued one neither
    // expired nor revoked; null otherwise. A failure when the store cannot be reached.
    platform::Result<const SocialPerson*> personOf(const std::string& token, std::int64_t now) const;
    // The permissions a token holds (a token already checked with personOf).
    platform::Result<std::vector<std::string>> grantOf(const std::string& token) const;
    bool isTestToken(const std::string& token) const { return _people.byTestToken(token) != nullptr; }

private:
    Store& _store;
    const SocialPeople& _people;
};

} // namespace cloudsvc
