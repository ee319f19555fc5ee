#pragma once

#include "platform/core/Event.hpp"

#include <cstdint>
#include <memory>

namespace platform::display {

// "keyDown": a key pressed, sent to the stage. The key code names the key (65 to 90 for A to Z
// whatever the case, 48 to 57 for the digits, 32 for space, 8 for erase, 0 for a key it does not
// name); the character code is the character typed, its case as typed (8 for erase).
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr std::uint32_t BACKSPACE = 8;

    KeyboardEvent(std::string type, std::uint32_t charCode, std::uint32_t keyCode);

    std::uint32_t charCode() const { return _charCode; }
    std::uint32_t keyCode() const { return _keyCode; }

    // The key code of a typed character: its upper-case letter, digit or space; 0 otherwise.
    static std::uint32_t keyCodeOf(char32_t character);

    std::shared_ptr<Event> clone() const override;

private:
    std::uint32_t _charCode;
    std::uint32_t _keyCode;
};

} // namespace platform::display
