#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/PayloadEvent.hpp"

#include <array>
#include <span>

// X(constant, type text)
#define BRAMBLE_EVENT_FOOTER_TYPES(X)                                                                        \
    X(CLICK, "EventFooter.CLICK")                                                                            \
    X(ASK_FOR_UPDATE, "EventFooter.UPDATE")

namespace bramble {

// The footer's notices: a button was touched (its action id as payload), or the footer has adapted
// to a new screen.
class EventFooter : public PayloadEvent<EventFooter> {
public:
    BRAMBLE_EVENT_FOOTER_TYPES(BRAMBLE_NAMED_CONST)

    using PayloadEvent::PayloadEvent;

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_FOOTER_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_FOOTER_TYPES
