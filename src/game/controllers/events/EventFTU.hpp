#pragma once

#include "consts/NamedConst.hpp"
#include "models/vos/ftu/VOFTU.hpp"
#include "orvix/events/EventBasic.hpp"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// X(constant, type text)
#define BRAMBLE_EVENT_FTU_TYPES(X)                                                                           \
    X(CMD_CHECK, "EventFTU.CMD_CHECK")                                                                       \
    X(CMD_FOCUS, "EventFTU.CMD_FOCUS")                                                                       \
    X(CMD_FAKE_RACE, "EventFTU.CMD_FAKE_RACE")                                                               \
    X(CMD_REDIRECT, "EventFTU.CMD_REDIRECT")                                                                 \
    X(CMD_SAVE, "EventFTU.CMD_SAVE")                                                                         \
    X(UPDATED, "EventFTU.UPDATED")                                                                           \
    X(FOCUSED, "EventFTU.FOCUSED")

namespace bramble {

// Tutorial requests and notices: the current chapter and, for the overlay, all chapters.
//
// The data is a small object with the two members ftu and ftus. It is not a plain value: a
// chapter's plain form drops its actions, its cursor and the focused button, which are what the
// tutorial passes on. A clone holds its own such object over the same records.
class EventFTU : public EventBasic {
public:
    BRAMBLE_EVENT_FTU_TYPES(BRAMBLE_NAMED_CONST)

    using FTUList = std::vector<std::shared_ptr<VOFTU>>;

    struct Payload {
        std::shared_ptr<VOFTU> ftu;
        std::optional<FTUList> ftus;
    };

    EventFTU(std::string type, ObjectRef sender, std::shared_ptr<VOFTU> ftu = nullptr,
             std::optional<FTUList> ftus = std::nullopt, bool bubbles = false, bool cancelable = false);

    std::shared_ptr<VOFTU> ftu() const { return payload().ftu; }
    void setFtu(std::shared_ptr<VOFTU> ftu);

    // None unless given.
    const std::optional<FTUList>& ftus() const { return payload().ftus; }
    void setFtus(std::optional<FTUList> ftus);

    // The whole payload; an empty one when the data was replaced by something else.
    const Payload& payload() const;

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_FTU_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_FTU_TYPES
