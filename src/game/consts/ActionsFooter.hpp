/*
 * Turns one table of footer actions into class constants and an array that can be searched by
 * constant name. The table macro is expanded twice inside the class and undefined at the end, so a
 * row added to it reaches both forms. A lookup passes entries() to NamedConst::find, which answers
 * nothing for an unknown name.
 */
#pragma once

#include "consts/NamedConst.hpp"

#include <array>
#include <span>

// X(constant, action id); a button's label is the text key "FOOTER_" + id
#define BRAMBLE_ACTIONS_FOOTER(X)                                                                            \
    X(GARAGE, "GARAGE")                                                                                      \
    X(BOOSTERS, "BOOSTERS")                                                                                  \
    X(SPONSORS, "SPONSORS")                                                                                  \
    X(PERSO, "PERSO")                                                                                        \
    X(GARAGE_BACK, "GARAGE_BACK")                                                                            \
    X(GARAGE_HEAD, "GARAGE_HEAD")                                                                            \
    X(GARAGE_FOOT, "GARAGE_FOOT")                                                                            \
    X(GARAGE_BODY, "GARAGE_BODY")                                                                            \
    X(PERSO_NAME, "PERSO_NAME")                                                                              \
    X(PERSO_COLOR, "PERSO_COLOR")                                                                            \
    X(PERSO_SIZE, "PERSO_SIZE")                                                                              \
    X(PERSO_VALID, "PERSO_VALID")                                                                            \
    X(RACE_REPLAY, "RACE_REPLAY")                                                                            \
    X(RACE_SHARE, "RACE_SHARE")                                                                              \
    X(RACE, "RACE")                                                                                          \
    X(RACE_CONTINUE, "RACE_CONTINUE")

namespace bramble {

// Footer action ids, carried by a footer button as its action.
class ActionsFooter {
public:
    // Here each id is spelled exactly like its constant, in capitals. The focus button ids use
    // lower case, so "GARAGE_HEAD" does not match "garage_head" and one list cannot stand in for
    // the other.
    BRAMBLE_ACTIONS_FOOTER(BRAMBLE_NAMED_CONST)

    static constexpr std::span<const NamedConst> entries() { return _entries; }

private:
    // The row macro ends in a comma, which the braced list accepts after its last row; to_array
    // deduces the length from the rows.
    static constexpr auto _entries = std::to_array<NamedConst>({BRAMBLE_ACTIONS_FOOTER(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_ACTIONS_FOOTER
