/*
 * Names the steps of the start-up chain as event types, on top of the plain-value payload support
 * of PayloadEvent. One macro list feeds both the constants and the table behind types(), so a step
 * added to the list appears in both. The class holds no sequence or progress of its own: an event
 * says which step is wanted and nothing about the steps before it.
 */
#pragma once

#include "consts/NamedConst.hpp"
#include "controllers/events/PayloadEvent.hpp"

#include <array>
#include <span>

// X(constant, type text)
#define BRAMBLE_EVENT_STARTUP_TYPES(X)                                                                       \
    X(CMD_REGISTER_FONTS, "StartUpEvent.CMD_REGISTER_FONTS")                                                 \
    X(CMD_INIT_ANE, "StartUpEvent.CMD_INIT_ANE")                                                             \
    X(CMD_PREPARE_DATAS, "StartUpEvent.CMD_INIT")                                                            \
    X(CMD_LOAD_CONFIG, "StartUpEvent.CMD_LOAD_CONFIG")                                                       \
    X(CMD_LOAD_TRADS, "StartUpEvent.CMD_LOAD_TRADS")                                                         \
    X(CMD_FILL_MODELS, "StartUpEvent.CMD_FILL_MODELS")                                                       \
    X(CMD_LOAD_SOUNDS, "StartUpEvent.CMD_LOAD_SOUNDS")                                                       \
    X(CMD_LOAD_TEXTURES_BASE, "StartUpEvent.CMD_LOAD_TEXTURES_BASE")                                         \
    X(CMD_INIT_PARSE, "StartUpEvent.CMD_INIT_PARSE")                                                         \
    X(CMD_VERIFY_CLOUD, "StartUpEvent.CMD_VERIFY_CLOUD")                                                     \
    X(CMD_LOAD_DATAS, "StartUpEvent.CMD_LOAD_DATAS")                                                         \
    X(CMD_LOAD_TEXTURES_STARTUP, "StartUpEvent.CMD_LOAD_TEXTURES_STARTUP")                                   \
    X(CMD_PREPARE_INTRO, "StartUpEvent.CMD_PREPARE_INTRO")                                                   \
    X(CMD_LOAD_ANIMALS, "StartUpEvent.CMD_LOAD_ANIMALS")                                                     \
    X(CMD_LOAD_ITEMS, "StartUpEvent.CMD_LOAD_ITEMS")

namespace bramble {

// The start-up chain: each step, once done, requests the next one. No payload is used.
class EventStartUp : public PayloadEvent<EventStartUp> {
public:
    // The texts begin with "StartUpEvent", not with the class name, and CMD_PREPARE_DATAS has the
    // text "StartUpEvent.CMD_INIT", so use the constants rather than building a text from a name.
    // Compare whole texts too: "StartUpEvent.CMD_INIT" is also the beginning of the texts of
    // CMD_INIT_ANE and CMD_INIT_PARSE.
    BRAMBLE_EVENT_STARTUP_TYPES(BRAMBLE_NAMED_CONST)

    using PayloadEvent::PayloadEvent;

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    // Static storage keeps the span from types() valid for the whole run.
    static constexpr auto _types =
        std::to_array<NamedConst>({BRAMBLE_EVENT_STARTUP_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_EVENT_STARTUP_TYPES
