#include "SocialPeople.hpp"

#include "Crypto.hpp"

#include "platform/core/Json.hpp"

#include <algorithm>

namespace cloudsvc {

using platform::Result;
using platform::Value;

namespace {

constexpr std::size_t kMaxPeople = 1000;
constexpr std::size_t kMaxIdDigits = 20;
constexpr std::size_t kMaxText = 128;
constexpr std::size_t kMinTokenBytes = 32;
constexpr std::size_t kMaxTokenBytes = 256;

bool isSocialId(const Value& v)
{
    const std::string& s = v.asString();
    return v.isString() && !s.empty() && s.size() <= kMaxIdDigits &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Printable ASCII without blanks: the token travels in JSON bodies and is compared byte for byte.
bool isToken(const Value& v)
{
    const std::string& s = v.asString();
    return v.isString() && s.size() >= kMinTokenBytes && s.size() <= kMaxTokenBytes &&
           std::all_of(s.begin(), s.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

bool readText(const Value& v, std::string& out)
{
    if (!v.isString() || v.asString().size() > kMaxText)
        return false;
    out = v.asString();
    return true;
}

Result<SocialPeople> wrong(const std::string& what)
{
    return Result<SocialPeople>::failure(std::string("\"") + SocialPeople::kPeopleKey + "\": " + what);
}

void befriend(SocialPerson& person, const std::string& other)
{
    if (std::find(person.friends.begin(), person.friends.end(), other) == person.friends.end())
        person.friends.push_back(other);
}

} // namespace

Result<SocialPeople> SocialPeople::read(const Value& config)
{
    SocialPeople read;
    if (!config.has(kPeopleKey))
        return read;
    const Value& list = config[kPeopleKey];
    if (!list.isArray() || list.size() > kMaxPeople)
        return wrong("not a list of at most 1000 people");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& p = list.at(i);
        const std::string where = "person " + std::to_string(i);
        SocialPerson person;
        if (!p.isObject() || !isSocialId(p["id"]))
            return wrong(where + " has no \"id\" of decimal digits");
        person.id = p["id"].asString();
        if (read.find(person.id))
            return wrong(where + " repeats the id " + person.id);
        if (!readText(p["first_name"], person.firstName) || !readText(p["last_name"], person.lastName) ||
            !readText(p["email"], person.email) || !readText(p["locale"], person.locale))
            return wrong(where + " lacks a \"first_name\", \"last_name\", \"email\" or \"locale\" text");
        // The token is not quoted: it is a secret, however much of a test value.
        if (!isToken(p["token"]))
            return wrong(where + " has no \"token\" of 32 to 256 printable characters");
        for (const SocialPerson& other : read._people)
            if (sameSecret(other.token, p["token"].asString()))
                return wrong(where + " shares its token with person " + other.id);
        person.token = p["token"].asString();
        read._people.push_back(std::move(person));
    }

    // Pairs from "socialFriends", then each person's own "friends", in that order.
    std::vector<std::pair<std::string, std::string>> pairs;
    auto pairOf = [&](const Value& a, const Value& b, const std::string& where) -> platform::Status {
        if (!isSocialId(a) || !isSocialId(b) || !read.find(a.asString()) || !read.find(b.asString()))
            return platform::Status::failure(where + " names someone who is not among the people");
        if (a.asString() == b.asString())
            return platform::Status::failure(where + " makes someone their own friend");
        pairs.emplace_back(a.asString(), b.asString());
        return {};
    };
    if (config.has(kFriendsKey)) {
        const Value& friends = config[kFriendsKey];
        if (!friends.isArray())
            return Result<SocialPeople>::failure(std::string("\"") + kFriendsKey + "\": not a list of pairs");
        for (std::size_t i = 0; i < friends.size(); ++i) {
            const Value& pair = friends.at(i);
            if (!pair.isArray() || pair.size() != 2)
                return Result<SocialPeople>::failure(std::string("\"") + kFriendsKey + "\": entry " +
                                                     std::to_string(i) + " is not a pair of ids");
            if (auto s = pairOf(pair.at(0), pair.at(1), std::string("\"") + kFriendsKey + "\": entry " +
                                                            std::to_string(i));
                !s)
                return Result<SocialPeople>::failure(s.error());
        }
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& own = list.at(i)["friends"];
        if (own.isUndefined())
            continue;
        if (!own.isArray())
            return wrong("person " + std::to_string(i) + " has a \"friends\" that is not a list of ids");
        for (const Value& other : own.items())
            if (auto s = pairOf(list.at(i)["id"], other, "the friends of person " + std::to_string(i)); !s)
                return wrong(s.error());
    }
    for (const auto& [a, b] : pairs)
        for (SocialPerson& person : read._people) {
            if (person.id == a)
                befriend(person, b);
            if (person.id == b)
                befriend(person, a);
        }
    // Each person's friends in the order of the people list.
    auto rank = [&read](const std::string& id) {
        return std::find_if(read._people.begin(), read._people.end(),
                            [&](const SocialPerson& p) { return p.id == id; }) -
               read._people.begin();
    };
    for (SocialPerson& person : read._people)
        std::sort(person.friends.begin(), person.friends.end(),
                  [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    return read;
}

const SocialPerson* SocialPeople::find(const std::string& id) const
{
    for (const SocialPerson& person : _people)
        if (person.id == id)
            return &person;
    return nullptr;
}

const SocialPerson* SocialPeople::byTestToken(const std::string& token) const
{
    // Every token is compared, whichever matches.
    const SocialPerson* found = nullptr;
    for (const SocialPerson& person : _people)
        if (sameSecret(person.token, token) && !found)
            found = &person;
    return found;
}

bool SocialPeople::areFriends(const std::string& a, const std::string& b) const
{
    const SocialPerson* person = find(a);
    return person && std::find(person->friends.begin(), person->friends.end(), b) != person->friends.end();
}

Result<SocialPeople> takeSocialPeople(std::string& configJson)
{
    auto parsed = platform::parseJson(configJson);
    if (!parsed || !parsed.value().isObject())
        return SocialPeople();
    Value config = std::move(parsed).value();
    auto people = SocialPeople::read(config);
    const bool hadPeople = config.remove(SocialPeople::kPeopleKey);
    const bool hadFriends = config.remove(SocialPeople::kFriendsKey);
    if (hadPeople || hadFriends)
        configJson = platform::toJson(config);
    return people;
}

} // namespace cloudsvc
