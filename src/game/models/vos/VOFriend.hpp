#pragma once

#include "models/vos/VOBase.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

// A friend of the player on the social network, and the worlds in which they already helped to
// unlock a sponsor. The farmer pseudo friend has no social id and is stored under the text key
// of the first sponsor's name.
class VOFriend : public VOBase {
public:
    // "aid", "fbuid", "fName", "lName" and "worlds" (a plain array of integers).
    platform::Value getObject() const override;
    // Reads the keys present; a "worlds" that is no list is left as it was.
    void setObject(const platform::Value& value) override;
    std::shared_ptr<IVOBase> clone() const override { return cloneFriend(); }
    std::shared_ptr<VOFriend> cloneFriend() const { return std::make_shared<VOFriend>(*this); }

    // The social network's form: "id" is the social id, "name" splits at its first blank into
    // the first name and the rest (the words joined by single blanks).
    void setFBData(const platform::Value& value);
    // "fbuid" and "name" (first name, a blank, last name).
    platform::Value getFBData() const;

    bool isUsed() const { return !_worlds.empty(); }
    bool isUsedIntoWorld(std::int32_t world) const;
    bool isUnusedIntoWorld(std::int32_t world) const { return !isUsedIntoWorld(world); }

    const std::string& aid() const { return _aid; }
    void setAid(std::string aid) { _aid = std::move(aid); }
    const std::string& fbuid() const { return _fbuid; }
    void setFbuid(std::string fbuid) { _fbuid = std::move(fbuid); }
    // A stored first name equal to the farmer's text key reads as its translation, which then
    // stays in the field.
    const std::string& fName() const;
    void setFName(std::string name) { _fName = std::move(name); }
    const std::string& lName() const { return _lName; }
    void setLName(std::string name) { _lName = std::move(name); }
    const std::vector<std::int32_t>& worlds() const { return _worlds; }
    void setWorlds(std::vector<std::int32_t> worlds) { _worlds = std::move(worlds); }

private:
    std::string _aid;
    std::string _fbuid;
    mutable std::string _fName;
    std::string _lName;
    std::vector<std::int32_t> _worlds;
};

} // namespace bramble
