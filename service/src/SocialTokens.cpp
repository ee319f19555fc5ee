#include "SocialTokens.hpp"

#include "Crypto.hpp"

#include <algorithm>

namespace cloudsvc {

using platform::Result;

const std::vector<std::string>& SocialTokens::testGrant()
{
    static const std::vector<std::string> grant = {"public_profile", "user_friends"};
    return grant;
}

std::string SocialTokens::keyOf(const std::string& token)
{
    return sha256Hex(token);
}

Result<const SocialPerson*> SocialTokens::personOf(const std::string& token, std::int64_t now) const
{
    if (token.empty())
        return static_cast<const SocialPerson*>(nullptr);
    if (const SocialPerson* person = _people.byTestToken(token))
        return person;
    auto row = _store.socialToken(keyOf(token));
    if (!row)
        return row.as<const SocialPerson*>();
    if (!row.value() || row.value()->expires <= now)
        return static_cast<const SocialPerson*>(nullptr);
    // A person taken out of the configuration since loses the tokens issued to them.
    return _people.find(row.value()->person);
}

Result<std::vector<std::string>> SocialTokens::grantOf(const std::string& token) const
{
    auto stored = _store.socialGrants(keyOf(token));
    if (!stored || !isTestToken(token))
        return stored;
    std::vector<std::string> grant = testGrant();
    for (const std::string& permission : stored.value())
        if (std::find(grant.begin(), grant.end(), permission) == grant.end())
            grant.push_back(permission);
    return grant;
}

} // namespace cloudsvc
