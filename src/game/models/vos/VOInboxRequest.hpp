#pragma once

#include "models/vos/VOBase.hpp"
#include "models/vos/VOFriend.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace bramble {

// A ticket request between friends: one read from the cloud inbox (index, type, sender, inbox
// id) or one to send (recipient, action, object). The cloud inbox is its only store, so it has
// no plain form and filling it does nothing.
class VOInboxRequest : public VOBase {
public:
    // All seven fields; the sender's record is shared, not copied.
    std::shared_ptr<IVOBase> clone() const override { return cloneInboxRequest(); }
    std::shared_ptr<VOInboxRequest> cloneInboxRequest() const
    {
        return std::make_shared<VOInboxRequest>(*this);
    }

    // "askforticket" or "sendticket": the two kinds the game acts on.
    bool validType() const;

    // Position in the list the cloud returned for the request's inbox, counted from 0.
    std::int32_t index() const { return _index; }
    void setIndex(std::int32_t index) { _index = index; }
    const std::string& type() const { return _type; }
    void setType(std::string type) { _type = std::move(type); }
    const std::shared_ptr<VOFriend>& from() const { return _from; }
    void setFrom(std::shared_ptr<VOFriend> from) { _from = std::move(from); }
    // The cloud application id of the inbox holding the message.
    const std::string& appid() const { return _appid; }
    void setAppid(std::string appid) { _appid = std::move(appid); }
    const std::string& toFbuid() const { return _toFbuid; }
    void setToFbuid(std::string fbuid) { _toFbuid = std::move(fbuid); }
    const std::string& toActionType() const { return _toActionType; }
    void setToActionType(std::string action) { _toActionType = std::move(action); }
    const std::string& toObjectType() const { return _toObjectType; }
    void setToObjectType(std::string object) { _toObjectType = std::move(object); }

private:
    std::int32_t _index = 0;
    std::string _type;
    std::shared_ptr<VOFriend> _from;
    std::string _appid;
    std::string _toFbuid;
    std::string _toActionType;
    std::string _toObjectType;
};

} // namespace bramble
