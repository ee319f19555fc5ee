#pragma once

#include "SocialPeople.hpp"
#include "SocialTokens.hpp"
#include "Store.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace cloudsvc {

// What the local social network answers one request: the HTTP status, the body and its type.
struct SocialAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

// The local stand-in of the social network, for the game's tests on the desktop: its test people
// log in, read their profile, permissions and friends, send requests to friends and post likes,
// all as JSON over POST under "/social/"; their avatars are PNG pictures made from their id.
// Every request is checked and bounded; a malformed one gets 400 and an error object.
class SocialNetwork {
public:
    using Clock = std::function<std::int64_t()>; // Unix seconds
    using LogSink = std::function<void(const std::string&)>;

    static constexpr std::size_t kMaxBodyBytes = 64u << 10;
    static constexpr std::int64_t kTokenSeconds = 24 * 3600;
    static constexpr int kAvatarSide = 128;

    // The store and the people must outlive it. The sink gets one line per request, never a token.
    SocialNetwork(Store& store, const SocialPeople& people, Clock clock = {}, LogSink log = {});

    // A POST to "/social/<name>".
    SocialAnswer post(const std::string& name, std::string_view body);
    // GET "/social/avatar/<id>.png".
    SocialAnswer avatar(const std::string& id);

private:
    struct Handled;
    Handled people(const platform::Value& body);
    Handled login(const platform::Value& body);
    Handled permissions(const platform::Value& body);
    Handled logout(const platform::Value& body);
    Handled graph(const platform::Value& body);
    Handled dialog(const platform::Value& body);
    Handled records(const platform::Value& body);
    // The person of the body's "accessToken", else the answer that refuses it.
    Handled checkToken(const platform::Value& body, const SocialPerson*& person);

    void log(const std::string& what, const Handled& handled, double ms);

    Store& _store;
    const SocialPeople& _people;
    SocialTokens _tokens;
    Clock _clock;
    LogSink _log;
};

// A deterministic picture of a person: a disc in a colour of their id with a pattern of it.
platform::Bytes avatarPng(const std::string& id, int side);

} // namespace cloudsvc
