/*
 * Defines the cloud-save event, which carries a local and a remote save as one payload record. The
 * constructor wraps both pointers in a shared const payload, the getters read through payload(),
 * and the setters go through changeRecord. The type texts come from one macro list that yields
 * both the constants and the table behind types().
 */
#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/RecordEvent.hpp"
#include "models/vos/SaveModel.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>

// X(constant, type text)
#define BRAMBLE_EVENT_CLOUD_SAVE_TYPES(X)                                                                    \
    X(CMD_DATA_INITILIZED, "EventCloudSave.CMD_DATA_INITILIZED")                                             \
    X(CMD_DATA_SENT, "EventCloudSave.CMD_DATA_SENT")                                                         \
    X(CMD_DATA_UPDATED, "EventCloudSave.CMD_DATA_UPDATED")                                                   \
    X(CMD_DATA_SYNCHRONISED, "EventCloudSave.CMD_DATA_SYNCHRONISED")                                         \
    X(CMD_CONFLICT, "EventCloudSave.CMD_CONFLICT")                                                           \
    X(CMD_RESOLVE_CONFLICT_LOCAL, "EventCloudSave.CMD_RESOLVE_CONFLICT_LOCAL")                               \
    X(CMD_RESOLVE_CONFLICT_REMOTE, "EventCloudSave.CMD_RESOLVE_CONFLICT_REMOTE")                             \
    X(CMD_CONFLICT_RESOLVED, "EventCloudSave.CMD_CONFLICT_RESOLVED")                                         \
    X(CMD_ERROR, "EventCloudSave.CMD_ERROR")

namespace bramble {

// The local save and, in a conflict, the remote one: the records themselves.
struct EventCloudSavePayload {
    std::shared_ptr<SaveModel> localData;
    // Null unless given, so check it before use; the same holds for the local save.
    std::shared_ptr<SaveModel> remoteData;
};

// Cloud-save requests. A clone holds its own payload over the same records.
class EventCloudSave : public RecordEvent<EventCloudSave, const EventCloudSavePayload> {
public:
    BRAMBLE_EVENT_CLOUD_SAVE_TYPES(BRAMBLE_NAMED_CONST)

    using Payload = EventCloudSavePayload;

    // Both saves default to null, so a request that needs no data can be built from its type and
    // sender alone.
    EventCloudSave(std::string type, ObjectRef sender, std::shared_ptr<SaveModel> localData = nullptr,
                   std::shared_ptr<SaveModel> remoteData = nullptr, bool bubbles = false,
                   bool cancelable = false)
        : RecordEvent(std::move(type), sender,
                      std::make_shared<const Payload>(Payload{std::move(localData), std::move(remoteData)}),
                      bubbles, cancelable)
    {
    }

    // Returns null both when no save was given and when the event's data is no longer a payload.
    std::shared_ptr<SaveModel> localData() const { return payload().localData; }
    void setLocalData(std::shared_ptr<SaveModel> localData)
    {
        // The held payload is const, so the edit is made on the one changeRecord passes in. Only
        // the local pointer is assigned: with saves A and B held, setting C leaves C and B. The
        // lambda moves from the parameter by reference, so it must run at most once and before
        // this setter returns.
        changeRecord([&](Payload& next) { next.localData = std::move(localData); });
    }

    std::shared_ptr<SaveModel> remoteData() const { return payload().remoteData; }
    void setRemoteData(std::shared_ptr<SaveModel> remoteData)
    {
        changeRecord([&](Payload& next) { next.remoteData = std::move(remoteData); });
    }

    // The whole payload; an empty one when the data was replaced by something else.
    const Payload& payload() const { return recordOrEmpty(); }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    // Built from the same list as the constants, so a row added there also appears here.
    static constexpr auto _types =
        std::to_array<NamedConst>({BRAMBLE_EVENT_CLOUD_SAVE_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_CLOUD_SAVE_TYPES
