#pragma once

#include "consts/NamedConst.hpp"
#include "models/vos/VOUser.hpp"
#include "orvix/events/EventBasic.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

// X(constant, type text)
#define BRAMBLE_EVENT_USER_TYPES(X) X(UPDATED, "EventUser.UPDATED")

namespace bramble {

// The player record changed; the event's data is a copy of it.
class EventUser : public EventBasic {
public:
    BRAMBLE_EVENT_USER_TYPES(BRAMBLE_NAMED_CONST)

    EventUser(std::string type, ObjectRef sender, std::shared_ptr<VOUser> user = nullptr,
              bool bubbles = false, bool cancelable = false);

    std::shared_ptr<VOUser> user() const { return dataAs<VOUser>(); }
    void setUser(std::shared_ptr<VOUser> user) { setData(std::move(user)); }

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_USER_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_USER_TYPES
