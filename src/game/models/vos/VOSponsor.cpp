/*
 * Converts the player's part of a sponsor to and from its plain form, deep-copies its friends, and
 * derives its text keys and star rating. ClonedFriends wraps the friend list so that the sponsor's
 * implicit copy constructor, which cloneSponsor() relies on, gives the copy its own friend records
 * instead of sharing pointers.
 */
#include "models/vos/VOSponsor.hpp"

#include "consts/SponsorsPowers.hpp"
#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/text/Translations.hpp"
#include "utils/convert/arrayToVectorVOFriend.hpp"
#include "utils/convert/vectorToArray.hpp"
#include "utils/test/hasObject.hpp"

namespace bramble {

namespace {

// Keeps length and positions: a null entry stays null in the result.
VOSponsor::Friends cloneFriends(const VOSponsor::Friends& friends)
{
    VOSponsor::Friends out;
    out.reserve(friends.size());
    for (const auto& one : friends)
        out.push_back(one ? one->cloneFriend() : nullptr);
    return out;
}

} // namespace

VOSponsor::ClonedFriends::ClonedFriends(const ClonedFriends& other) : items(cloneFriends(other.items)) {}

VOSponsor::ClonedFriends& VOSponsor::ClonedFriends::operator=(const ClonedFriends& other)
{
    // The new list is built in full before it replaces the old one; the test only spares a
    // pointless cloning on self-assignment.
    if (this != &other)
        items = cloneFriends(other.items);
    return *this;
}

platform::Value VOSponsor::getObject() const
{
    return platform::Value::object({{"id", _id},
                                    {"friends", vectorToArray(_friends.items)},
                                    {"available", _available},
                                    {"unlocked", _unlocked}});
}

void VOSponsor::setObject(const platform::Value& value)
{
    fill(value, "id", _id);
    // A list replaces the friends as a whole. Another kind of value is at most logged, and the
    // remaining keys are still read.
    const platform::Value& friends = value.get("friends");
    if (friends.isArray())
        _friends.items = arrayToVectorVOFriend(friends);
    else if (hasObject(friends))
        Log::w("VOSponsor :: setObject -> \"friends\" is not a list, kept as it was", this);
    fill(value, "available", _available);
    fill(value, "unlocked", _unlocked);
}

std::string VOSponsor::sponsorNameKey() const
{
    const std::string world = std::to_string(_world);
    const std::string id = std::to_string(_id);
    return TextKeys::fill(TextKeys::SPONSOR_NAME, {{"%worldId", world}, {"%sponsorId", id}});
}

std::string VOSponsor::sponsorTextKey() const
{
    const std::string world = std::to_string(_world);
    const std::string id = std::to_string(_id);
    return TextKeys::fill(TextKeys::SPONSOR_TEXT, {{"%worldId", world}, {"%sponsorId", id}});
}

std::string VOSponsor::sponsorName() const
{
    return platform::text::Translations::translate(sponsorNameKey());
}

// Tested from power3 down because the first match returns: with power1 first, a sponsor that also
// reaches the higher marks would stop at 2. Meeting a threshold exactly counts, and a sponsor that
// meets none of them still has 1 star.
int VOSponsor::stars() const
{
    if (_points >= SponsorsPowers::power3)
        return 4;
    if (_points >= SponsorsPowers::power2)
        return 3;
    if (_points >= SponsorsPowers::power1)
        return 2;
    return 1;
}

} // namespace bramble
