/*
 * Builds key events and maps typed characters to key codes, folding letters to upper case.
 */
#include "platform/display/KeyboardEvent.hpp"

namespace platform::display {

KeyboardEvent::KeyboardEvent(std::string type, std::uint32_t charCode, std::uint32_t keyCode)
    : Event(std::move(type)), _charCode(charCode), _keyCode(keyCode)
{
}

std::uint32_t KeyboardEvent::keyCodeOf(char32_t character)
{
    // Both cases of a letter share one code: 'q' (113) gives 113 - 97 + 65 = 81, the code of 'Q'.
    if (character >= U'a' && character <= U'z')
        return character - U'a' + U'A';
    if ((character >= U'A' && character <= U'Z') || (character >= U'0' && character <= U'9') ||
        character == U' ')
        return character;
    return 0;
}

std::shared_ptr<Event> KeyboardEvent::clone() const
{
    return std::make_shared<KeyboardEvent>(*this);
}

} // namespace platform::display
