#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::display {

// Where the lines of a text field sit inside its box.
enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Center, Bottom };

// Which sides of a text field's box follow its text. A box that follows the text horizontally
// does not wrap lines; otherwise lines wrap at the box's width.
enum class TextFieldAutoSize : std::uint8_t { None, Horizontal, Vertical, BothDirections };

// The layouts write "left", "center" and "right"; anything else is none.
constexpr std::optional<HAlign> hAlignFromName(std::string_view name)
{
    if (name == "left")
        return HAlign::Left;
    if (name == "center")
        return HAlign::Center;
    if (name == "right")
        return HAlign::Right;
    return std::nullopt;
}

constexpr std::optional<VAlign> vAlignFromName(std::string_view name)
{
    if (name == "top")
        return VAlign::Top;
    if (name == "center")
        return VAlign::Center;
    if (name == "bottom")
        return VAlign::Bottom;
    return std::nullopt;
}

} // namespace platform::display
