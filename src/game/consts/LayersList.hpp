/*
 * Defines the layer names once and offers them both as constants and as an ordered array. The
 * order of the rows is data: whoever walks entries() meets the lowest layer first.
 */
#pragma once

#include "consts/NamedConst.hpp"

#include <array>
#include <span>

// X(constant, layer name), bottom to top
#define BRAMBLE_LAYERS_LIST(X)                                                                               \
    X(BACKGROUND, "background")                                                                              \
    X(SHEEP, "sheep")                                                                                        \
    X(SCREEN, "screen")                                                                                      \
    X(HUD, "hud")                                                                                            \
    X(POPUP, "popup")                                                                                        \
    X(HIGH, "high")                                                                                          \
    X(POPUP_HIGH, "popupHigh")

namespace bramble {

// The seven display layers of the screen stack.
class LayersList {
public:
    // These constants carry the name alone, not the height.
    BRAMBLE_LAYERS_LIST(BRAMBLE_NAMED_CONST)

    // Bottom to top.
    static constexpr std::span<const NamedConst> entries() { return _entries; }

private:
    // Rows keep the table's order, so "hud" is at index 3 and "popup" at 4; a row inserted between
    // them moves "popup" and those above it up by one.
    static constexpr auto _entries = std::to_array<NamedConst>({BRAMBLE_LAYERS_LIST(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_LAYERS_LIST
