/*
 * Turns one list of rows into two forms of the same sounds: constants for code that knows its
 * sound when it is compiled, and a table searched by byName() for code that builds the constant's
 * name while running. For the second use the spelling of a constant is data: after renaming
 * JUMP_LAMB, a composed "JUMP_LAMB" would find nothing, with no compile error at that lookup. The
 * search takes the constant's name and returns the sound id, and the two can differ widely, as
 * with JINGLE_WIN and "jingleVictory".
 */
#pragma once

#include "consts/NamedConst.hpp"

#include <array>
#include <optional>
#include <span>
#include <string_view>

// X(constant, sound id)
#define BRAMBLE_SOUNDS_LIST(X)                                                                               \
    X(MUSIC_MENU, "musicMenu")                                                                               \
    X(MUSIC_RACE_WORLD0_0, "musicRaceWorld0-0")                                                              \
    X(MUSIC_RACE_WORLD0_1, "musicRaceWorld0-1")                                                              \
    X(JINGLE_WIN, "jingleVictory")                                                                           \
    X(JINGLE_LOSE, "jingleDefeat")                                                                           \
    X(UNAVAILABLE, "sndUnavailable")                                                                         \
    X(EQUIP_BACK, "sndEquipBack")                                                                            \
    X(EQUIP_HEAD, "sndEquipHead")                                                                            \
    X(EQUIP_FOOT, "sndEquipFoot")                                                                            \
    X(EQUIP_BODY, "sndEquipBody")                                                                            \
    X(PRESS, "sndPress")                                                                                     \
    X(PICTURE, "sndPicture")                                                                                 \
    X(HARD_USE, "sndHardUse")                                                                                \
    X(HARD_WIN, "sndHardWin")                                                                                \
    X(SOFT_USE, "sndSoftUse")                                                                                \
    X(SOFT_WIN, "sndSoftWin")                                                                                \
    X(CLOSE_POPUP, "sndPopupClose")                                                                          \
    X(OPEN_POPUP, "sndPopupOpen")                                                                            \
    X(RACE_COUNTDOWN_FULL, "sndRaceCountdownFull")                                                           \
    X(ROUND_START, "sndRoundStart")                                                                          \
    X(ROUND_AGILITY, "sndRoundAgility")                                                                      \
    X(ROUND_ATTACK, "sndRoundAttack")                                                                        \
    X(ROUND_DEFENSE, "sndRoundDefense")                                                                      \
    X(ROUND_SPEED0, "sndRoundSpeed0")                                                                        \
    X(ROUND_SPEED1, "sndRoundSpeed1")                                                                        \
    X(ROUND_SPEED, "sndRoundSpeed")                                                                          \
    X(RACE_SELECT1, "sndRaceSelect1")                                                                        \
    X(RACE_SELECT2, "sndRaceSelect2")                                                                        \
    X(SPONSOR, "sndSponsorBoost")                                                                            \
    X(RUN_SHEEP, "sndRunSheep")                                                                              \
    X(RUN_LAMB, "sndRunLamb")                                                                                \
    X(JUMP_LAMB, "sndJumpSheep")                                                                             \
    X(JUMP_SHEEP, "sndJumpSheep")                                                                            \
    X(LEVEL_UP, "sndLevelUp")                                                                                \
    X(LOSE_TICKET, "sndLoseTicket")                                                                          \
    X(WIN_TICKET, "sndWinTicket")                                                                            \
    X(FULL_TICKET, "sndFullTicket")                                                                          \
    X(COMBO, "sndCombo")                                                                                     \
    X(ROUND_VICTORY, "sndRoundVictory")                                                                      \
    X(ROUND_DEFEAT, "sndRoundDefeat")

namespace bramble {

// Sound ids of the main configuration's sounds list. The music ids play on "music", the rest on "fx".
// Lambs have no jump sound of their own: both jump constants name the sheep's.
class SoundsList {
public:
    // Two constants may hold the same id, as JUMP_LAMB and JUMP_SHEEP do, so an id cannot always
    // be traced back to a single constant. A further race track needs a row that keeps the pattern
    // MUSIC_RACE_WORLD, world, underscore, number, or the composed name will miss it.
    BRAMBLE_SOUNDS_LIST(BRAMBLE_NAMED_CONST)

    static constexpr std::span<const NamedConst> entries() { return _entries; }

    // For ids composed at run time ("JUMP_" + family, "MUSIC_RACE_WORLD" + world + "_" + n); a name
    // the list lacks gives nothing, so a stop request for it stops nothing.
    static constexpr std::optional<std::string_view> byName(std::string_view constantName)
    {
        // A family of "LAMB" gives "JUMP_LAMB" and so "sndJumpSheep"; world 0 with n 1 gives
        // "MUSIC_RACE_WORLD0_1" and so "musicRaceWorld0-1", with a hyphen in the id where the
        // constant has an underscore. World 1 has no row, so "MUSIC_RACE_WORLD1_0" gives an empty
        // optional, and a caller has to test the result before using it. Passing a sound id such
        // as "sndPress" finds nothing either, as the search goes by constant name.
        return NamedConst::find(_entries, constantName);
    }

private:
    // Declared after the functions that read it, which works because member function bodies are
    // compiled as if the class were complete. The table is built at compile time, so code outside
    // the class can also use byName() in constant expressions.
    static constexpr auto _entries = std::to_array<NamedConst>({BRAMBLE_SOUNDS_LIST(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_SOUNDS_LIST
