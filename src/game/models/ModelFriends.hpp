#pragma once

#include "models/ModelStorage.hpp"
#include "models/vos/VOFriend.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

class ModelUser;

// The player's friends: the farmer pseudo friend every player has, the social network's
// friends, and the cloud ids of those who play. Lookups search from the end of the list, so of
// two entries with one social id the later one is found.
//
// The table "friends" holds the friends with a cloud id or a world, one row per social id: a
// friend whose row the table already has is updated, never inserted again, even when the row
// was not applied at the last pull because the friend was not listed yet.
class ModelFriends : public ModelStorage {
public:
    using FriendList = std::vector<std::shared_ptr<VOFriend>>;
    // A listing condition and its optional second argument (null when none was given).
    using Condition = std::function<bool(const VOFriend&, const platform::Value&)>;

    // The names the desktop build's placeholder friends are given.
    static const std::vector<std::string> FAKE_FIRST_NAMES;

    ModelFriends();

    // Takes the player model as well, for the player's own social id.
    void inject(platform::mvc::Injector& injector) override;
    void setModelUser(std::shared_ptr<ModelUser> modelUser) { _modelUser = std::move(modelUser); }

    const FriendList& friends() const { return _friends; }
    void setFriends(FriendList friends) { _friends = std::move(friends); }
    const std::shared_ptr<VOFriend>& farmer() const { return _farmer; }

    // Copies in reverse list order, with or without the friends lacking a social id and the
    // player's own entry.
    FriendList getClonedFriends(bool onlyIfHasFbuid = false, bool withoutMe = false) const;
    // Copies in list order of the friends meeting the condition; withoutMe leaves the player out
    // when the player has a social id.
    FriendList getFriendsByCond(const Condition& fct, const platform::Value& secondArg = nullptr,
                                bool withoutMe = false);
    FriendList getClonedFriendsByCond(const Condition& fct, const platform::Value& secondArg = nullptr) const;
    static bool ifUsedIntoWorld(const VOFriend& vo, const platform::Value& world);
    static bool ifUnusedIntoWorld(const VOFriend& vo, const platform::Value& world);

    std::shared_ptr<VOFriend> getFriendByFbuid(const std::string& fbuid, bool cloned = false) const;
    // "" finds the last friend without a cloud id.
    std::shared_ptr<VOFriend> getFriendByAid(const std::string& aid, bool cloned = false) const;
    int getFriendIndexById(const std::string& fbuid) const;

    // Puts the record itself in the place of every entry with its social id, then sends
    // "EventFriend.UPDATED" with a copy (also when no entry matched).
    void update(const std::shared_ptr<VOFriend>& vo);

    // The social network's friend list ({"data": [{"id", "name"}, ...]}): it becomes the
    // default list, and friends not listed yet are added.
    void setFBData(const platform::Value& data);
    // The cloud service's friends who play ([{"facebook": {"nid", "firstname", "lastname"},
    // "data": {"auid"}}, ...]): their cloud ids, and the friends not listed yet.
    void mergeFBData(const platform::Value& result);

    // New placeholder friends for the desktop build; the model is left as it is.
    static FriendList getFakeFriends(int value = 20);

    void pullDB() override;
    // Replaces the friends by the cloud part, then merges the default list in: a default's fields
    // win, its worlds join those of the cloud part. Writes nothing.
    void setCloudData(const platform::Value& list) override;

protected:
    Records _records() const override { return {_friends.begin(), _friends.end()}; }
    void _restoreDefaults() override;
    Record _emptyRecord() const override { return std::make_shared<VOFriend>(); }
    platform::Value _getHashSQL(const IVOBase& record) const override;
    void _saveRecords() override;
    bool _canSave(const IVOBase& record) const override;
    std::string _keyColumn() const override { return "fbuid"; }
    std::vector<std::string> _comparedFields() const override { return {"aid", "fName", "lName", "worlds"}; }
    std::vector<std::string> _listColumns() const override { return {"worlds"}; }

private:
    std::string playerNid() const;
    // Whether the table has a row for the social id, applied at the last pull or not.
    bool rowExists(const std::string& fbuid);
    void resetFarmerName();

    FriendList _friends;
    FriendList _defaults;
    std::shared_ptr<VOFriend> _farmer;
    std::shared_ptr<ModelUser> _modelUser;
};

} // namespace bramble
