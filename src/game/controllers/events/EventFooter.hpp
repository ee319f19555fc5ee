#pragma once

#include "consts/NamedConst.hpp"
#include "orvix/events/EventBasic.hpp"
#include "platform/core/Value.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

// X(constant, type text)
#define BRAMBLE_EVENT_FOOTER_TYPES(X)                                                                        \
    X(CLICK, "EventFooter.CLICK")                                                                            \
    X(ASK_FOR_UPDATE, "EventFooter.UPDATE")

namespace bramble {

// The footer's notices: a button was touched (its action id as payload), or the footer has adapted
// to a new screen.
class EventFooter : public EventBasic {
public:
    BRAMBLE_EVENT_FOOTER_TYPES(BRAMBLE_NAMED_CONST)

    EventFooter(std::string type, ObjectRef sender, platform::Value data = nullptr, bool bubbles = false,
                bool cancelable = false);

    // The payload; null when there is none.
    const platform::Value& dataValue() const;
    void setDataValue(platform::Value data) { setData(std::move(data)); }

    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_FOOTER_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_FOOTER_TYPES
