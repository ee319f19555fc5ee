#pragma once

#include "fw/tools/security/SecureVariable.hpp"
#include "models/vos/IUnlockable.hpp"
#include "models/vos/VOBase.hpp"
#include "models/vos/VOFriend.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

// A sponsor of one world: available once the player has won enough distinct races, unlocked
// with the help of friends, and from then on adding its points to a round of every race of its
// world. Only the player's part (id, helping friends, available, unlocked) makes up the plain
// form; the rest always comes from the sponsors file.
class VOSponsor : public VOBase, public IUnlockable {
public:
    using Friends = std::vector<std::shared_ptr<VOFriend>>;

    // "id", "friends" (their plain forms), "available" and "unlocked".
    platform::Value getObject() const override;
    // Reads the same four keys when present and not null; the booleans are true exactly when the
    // value reads as the integer 1.
    void setObject(const platform::Value& value) override;
    // Every field, with copies of the friends.
    std::shared_ptr<IVOBase> clone() const override { return cloneSponsor(); }
    std::shared_ptr<VOSponsor> cloneSponsor() const { return std::make_shared<VOSponsor>(*this); }

    // The catalogue keys of the name and of the billboard text ("SPONSOR_WORLD0_ID0", ..._TEXT).
    std::string sponsorNameKey() const;
    std::string sponsorTextKey() const;
    // The translated name.
    std::string sponsorName() const;
    // 1 to 4, by the thresholds of SponsorsPowers.
    int stars() const;

    std::int32_t id() const { return _id; }
    void setId(std::int32_t id) { _id = id; }
    std::int32_t world() const { return _world; }
    void setWorld(std::int32_t world) { _world = world; }
    std::int32_t trackId() const { return _trackId; }
    void setTrackId(std::int32_t id) { _trackId = id; }
    std::int32_t skinId() const { return _skinId; }
    void setSkinId(std::int32_t id) { _skinId = id; }
    std::int32_t points() const { return _points; }
    void setPoints(std::int32_t points) { _points = points; }
    std::int32_t quantity() const { return _quantity; }
    void setQuantity(std::int32_t quantity) { _quantity = quantity; }
    const Friends& friends() const { return _friends.items; }
    void setFriends(Friends friends) { _friends.items = std::move(friends); }
    // Distinct races to win before the sponsor is available; guarded, below 0 reads 0.
    std::int32_t races() const { return _races.get(); }
    void setRaces(std::int32_t races) { _races.set(races); }
    bool available() const { return _available; }
    void setAvailable(bool available) { _available = available; }
    bool unlocked() const override { return _unlocked; }
    void setUnlocked(bool unlocked) override { _unlocked = unlocked; }
    // "ground" stands the billboard above the ground layer, anything else above the bushes.
    const std::string& layer() const { return _layer; }
    void setLayer(std::string layer) { _layer = std::move(layer); }

private:
    // A copy of the sponsor gets its own friend records.
    struct ClonedFriends {
        ClonedFriends() = default;
        ClonedFriends(const ClonedFriends& other);
        ClonedFriends& operator=(const ClonedFriends& other);
        ClonedFriends(ClonedFriends&&) noexcept = default;
        ClonedFriends& operator=(ClonedFriends&&) noexcept = default;
        Friends items;
    };

    std::int32_t _id = 0;
    std::int32_t _world = 0;
    std::int32_t _trackId = 0;
    std::int32_t _skinId = 0;
    std::int32_t _points = 0;
    std::int32_t _quantity = 0;
    ClonedFriends _friends;
    SecureVariable _races;
    bool _available = false;
    bool _unlocked = false;
    std::string _layer;
};

} // namespace bramble
