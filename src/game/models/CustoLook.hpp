#pragma once

#include <memory>
#include <string>

namespace bramble {

class VOAnimal;

// What a customisation may change of an animal, and what the change costs: the name, the three
// sizes and the three colours, nothing else. A request carries a whole animal record, so only
// these seven fields are ever taken from it, and only within what the customisation screen
// offers.
class CustoLook {
public:
    CustoLook() = delete;

    // Hard currency per changed group: name, sizes, colours.
    static constexpr int PRICE_PER_GROUP = 10;
    static constexpr std::size_t NAME_MAX_LENGTH = 10;
    // The sliders give one decimal; a stored value may come back a hair off it.
    static constexpr double SIZE_TOLERANCE = 1e-6;
    // Palette entries the colour panel offers per part.
    static constexpr std::size_t OFFERED_COLORS = 4;

    static bool nameChanged(const VOAnimal& stored, const VOAnimal& look);
    static bool sizesChanged(const VOAnimal& stored, const VOAnimal& look);
    static bool colorsChanged(const VOAnimal& stored, const VOAnimal& look);
    // All seven fields equal.
    static bool unchanged(const VOAnimal& stored, const VOAnimal& look);
    // 0, 10, 20 or 30.
    static int price(const VOAnimal& stored, const VOAnimal& look);

    // Why the look cannot be taken, or "" when it can. A field left as it is stored is always
    // accepted; a changed one must be a colour among the first four of its palette, a size
    // within its bounds or a name of 1 to 10 characters.
    static std::string refusal(const VOAnimal& stored, const VOAnimal& look);

    // A copy of the stored animal wearing the look's seven fields.
    static std::shared_ptr<VOAnimal> applied(const VOAnimal& stored, const VOAnimal& look);

    // Characters of a UTF-8 text (its bytes that do not continue a character).
    static std::size_t characters(const std::string& text);
};

} // namespace bramble
