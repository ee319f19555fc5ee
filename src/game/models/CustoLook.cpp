/*
 * Compares an animal as stored with the look asked for, prices the difference, gives a reason to
 * refuse it and builds the changed record. A field left unchanged is neither paid for nor checked
 * against the limits. The functions share no state and leave both animals as they are. The copy is
 * built without asking whether the look may be taken, so refusal has to come back empty before the
 * result of applied is put to use.
 */
#include "models/CustoLook.hpp"

#include "consts/SheepBodyPartSizes.hpp"
#include "models/vos/VOAnimal.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bramble {

namespace {

// A NaN on either side makes the comparison false, so it counts as a change and refusal then tests
// it against the bounds.
bool sameSize(double a, double b)
{
    return std::abs(a - b) <= CustoLook::SIZE_TOLERANCE;
}

bool offered(std::uint32_t color, const std::vector<std::uint32_t>& palette)
{
    // The end is held to the palette's own length, as an iterator must not pass it: a palette of 2
    // colours offers both, one of 9 offers the first 4, an empty one offers none.
    const auto end =
        palette.begin() + static_cast<std::ptrdiff_t>(std::min(palette.size(), CustoLook::OFFERED_COLORS));
    return std::find(palette.begin(), end, color) != end;
}

// NaN fails both sides.
bool within(double size, double min, double max)
{
    return size >= min - CustoLook::SIZE_TOLERANCE && size <= max + CustoLook::SIZE_TOLERANCE;
}

// Writes the low 24 bits as six digits, highest first, so 0x1F gives "0x00001F"; bits above those
// are dropped.
std::string hex(std::uint32_t color)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += digits[(color >> shift) & 0xF];
    return text;
}

} // namespace

bool CustoLook::nameChanged(const VOAnimal& stored, const VOAnimal& look)
{
    return stored.name() != look.name();
}

bool CustoLook::sizesChanged(const VOAnimal& stored, const VOAnimal& look)
{
    return !sameSize(stored.noseSize(), look.noseSize()) || !sameSize(stored.bodySize(), look.bodySize()) ||
           !sameSize(stored.headSize(), look.headSize());
}

bool CustoLook::colorsChanged(const VOAnimal& stored, const VOAnimal& look)
{
    return stored.eyesColor() != look.eyesColor() || stored.skinColor() != look.skinColor() ||
           stored.coatColor() != look.coatColor();
}

bool CustoLook::unchanged(const VOAnimal& stored, const VOAnimal& look)
{
    return price(stored, look) == 0;
}

// A group is paid for once however many of its fields differ: a new body size, a new nose size and
// a new coat colour make two groups, so 20.
int CustoLook::price(const VOAnimal& stored, const VOAnimal& look)
{
    int groups = 0;
    groups += nameChanged(stored, look) ? 1 : 0;
    groups += sizesChanged(stored, look) ? 1 : 0;
    groups += colorsChanged(stored, look) ? 1 : 0;
    return groups * PRICE_PER_GROUP;
}

// Tests the name, then the colours, then the sizes, and returns at the first one that fails.
std::string CustoLook::refusal(const VOAnimal& stored, const VOAnimal& look)
{
    if (nameChanged(stored, look)) {
        const std::size_t length = characters(look.name());
        if (length < 1 || length > NAME_MAX_LENGTH)
            return "a name of " + std::to_string(length) + " characters (1 to " +
                   std::to_string(NAME_MAX_LENGTH) + ")";
    }
    struct Color {
        const char* part;
        std::uint32_t stored, asked;
        const std::vector<std::uint32_t>& palette;
    };
    // The palettes are read from the stored animal, so a look cannot widen the choice by bringing
    // its own.
    for (const Color& c : {Color{"eyes", stored.eyesColor(), look.eyesColor(), stored.eyesColors()},
                           Color{"skin", stored.skinColor(), look.skinColor(), stored.skinColors()},
                           Color{"coat", stored.coatColor(), look.coatColor(), stored.coatColors()}})
        if (c.asked != c.stored && !offered(c.asked, c.palette))
            return std::string("the ") + c.part + " colour " + hex(c.asked) +
                   ", not one of its palette's first " + std::to_string(OFFERED_COLORS);
    struct Size {
        const char* part;
        double stored, asked, min, max;
    };
    using Bounds = SheepBodyPartSizes;
    for (const Size& s :
         {Size{"body", stored.bodySize(), look.bodySize(), Bounds::MIN_BODY_SIZE, Bounds::MAX_BODY_SIZE},
          Size{"head", stored.headSize(), look.headSize(), Bounds::MIN_HEAD_SIZE, Bounds::MAX_HEAD_SIZE},
          Size{"nose", stored.noseSize(), look.noseSize(), Bounds::MIN_NOSE_SIZE, Bounds::MAX_NOSE_SIZE}})
        if (!sameSize(s.asked, s.stored) && !within(s.asked, s.min, s.max))
            return std::string("the ") + s.part + " size " + std::to_string(s.asked) + ", out of " +
                   std::to_string(s.min) + " to " + std::to_string(s.max);
    return {};
}

std::shared_ptr<VOAnimal> CustoLook::applied(const VOAnimal& stored, const VOAnimal& look)
{
    auto copy = stored.cloneAnimal();
    copy->setName(look.name());
    copy->setEyesColor(look.eyesColor());
    copy->setSkinColor(look.skinColor());
    copy->setCoatColor(look.coatColor());
    // A size a hair off the stored one is the stored one.
    const auto size = [](double kept, double asked) { return sameSize(kept, asked) ? kept : asked; };
    copy->setBodySize(size(stored.bodySize(), look.bodySize()));
    copy->setHeadSize(size(stored.headSize(), look.headSize()));
    copy->setNoseSize(size(stored.noseSize(), look.noseSize()));
    return copy;
}

// Continuation bytes have the form 10xxxxxx, which the mask turns into 0x80. "é" is the bytes C3
// A9: C3 is counted, A9 is not, so the length is 1.
std::size_t CustoLook::characters(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace bramble
