#pragma once

#include "consts/NamedConst.hpp"

#include <array>
#include <span>

// X(constant, action type of the tutorial script)
#define BRAMBLE_ACTION_FTU_TYPES(X)                                                                          \
    X(DIALOG, "dialog")                                                                                      \
    X(FOCUS, "focus")                                                                                        \
    X(FOCUS_CONDITION, "focusCondition")                                                                     \
    X(FAKE_RACE, "fakeRace")                                                                                 \
    X(REDIRECT, "redirect")                                                                                  \
    X(SAVE, "save")

namespace bramble {

// What a tutorial action does: a speech bubble, a button to press (with or without a condition
// decided elsewhere), the scripted race, a change of screen, or the chapter's save point.
class ActionFTUTypes {
public:
    BRAMBLE_ACTION_FTU_TYPES(BRAMBLE_NAMED_CONST)

    static constexpr std::span<const NamedConst> entries() { return _entries; }

private:
    static constexpr auto _entries = std::to_array<NamedConst>({BRAMBLE_ACTION_FTU_TYPES(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_ACTION_FTU_TYPES
