/*
 * Writes the atlas names once, as rows of a macro, and expands the rows twice inside the class:
 * first into the constants that code refers to, then into the private table behind entries().
 * Because both come from the same rows, a new atlas needs one new X line and the two cannot drift
 * apart. The two load lists are picked by hand from the constants, so a new row is in neither
 * until it is added there. The macro is undefined at the end, which keeps it from reaching the
 * files that include this header.
 */
#pragma once

#include "consts/NamedConst.hpp"

#include <array>
#include <span>
#include <string_view>

// X(constant, atlas name)
#define BRAMBLE_TEXTURES_LIST(X)                                                                             \
    X(BUTTONS, "buttons")                                                                                    \
    X(HUD, "hud")                                                                                            \
    X(HEADER, "header")                                                                                      \
    X(FOOTER, "header")                                                                                      \
    X(POPUP_BASE, "popupBase")                                                                               \
    X(BACKGROUND, "background")                                                                              \
    X(FTU, "ftu")                                                                                            \
    X(SCREEN_HOME, "homeScreen")                                                                             \
    X(SCREEN_GARAGE, "garageScreen")                                                                         \
    X(SCREEN_CUSTO, "custoScreen")                                                                           \
    X(SCREEN_SPONSORSHEEP, "sponsorsheepScreen")                                                             \
    X(SPONSOR_PREVIEW_WORLD_0, "sponsorPreview_world0")                                                      \
    X(SPONSOR_PREVIEW_WORLD_1, "sponsorPreview_world1")                                                      \
    X(SPONSOR_PREVIEW_WORLD_2, "sponsorPreview_world2")                                                      \
    X(SPONSOR_WORLD_0, "world0")                                                                             \
    X(SPONSOR_WORLD_1, "world1")                                                                             \
    X(SPONSOR_WORLD_2, "world2")                                                                             \
    X(SCREEN_MAPS, "mapsScreen")                                                                             \
    X(MAP_0, "map0")                                                                                         \
    X(SCREEN_RACE, "raceScreen")                                                                             \
    X(SCREEN_RACE_RESULT, "raceResultScreen")                                                                \
    X(POPUP_CREDITS, "popupCredits")                                                                         \
    X(POPUP_CONFIRM_CUSTO, "popupConfirmCusto")                                                              \
    X(POPUP_SETTINGS, "popupSettings")                                                                       \
    X(POPUP_INBOX, "popupInbox")                                                                             \
    X(POPUP_TICKETS, "popupTickets")                                                                         \
    X(POPUP_TICKETS_PUB, "popupTicketsPub")                                                                  \
    X(POPUP_LEVEL_UP, "popupLevelUp")                                                                        \
    X(POPUP_CONFLICT, "popupConflict")                                                                       \
    X(POPUP_START_DELIVERY, "popupStartDelivery")                                                            \
    X(POPUP_END_DELIVERY_ANIMAL, "popupEndDeliveryAnimal")                                                   \
    X(POPUP_END_DELIVERY_ITEM, "popupEndDeliveryItem")                                                       \
    X(POPUP_PUSH_RATE, "popupRate")                                                                          \
    X(POPUP_PUSH_LIKE, "popupLike")                                                                          \
    X(POPUP_PUSH_CONNECT, "popupPushConnect")                                                                \
    X(SPLASH, "splash")

namespace bramble {

// Texture atlas names, as registered in the asset registry. The footer shares the header's atlas.
class TexturesList {
public:
    // These constants have to come before the load lists, since a static member's initialiser sees
    // only names already declared in the class. Read from last to first, the lists give HUD,
    // POPUP_BASE, BUTTONS, and later FTU, SCREEN_HOME, BACKGROUND, HEADER. The array sizes are set
    // by hand: one name too many does not compile, while a size raised without a name leaves an
    // empty string_view in the last place, where loading begins.
    BRAMBLE_TEXTURES_LIST(BRAMBLE_NAMED_CONST)

    // Loaded first at start-up, from the last entry to the first.
    static constexpr std::array<std::string_view, 3> BASE_LIST{BUTTONS, POPUP_BASE, HUD};
    // Loaded later at start-up, also from the last entry to the first.
    static constexpr std::array<std::string_view, 4> STARTUP_LIST{HEADER, BACKGROUND, SCREEN_HOME, FTU};

    // The table has static storage, so a caller may keep the span for the whole run; its type
    // hides the row count, which can change freely.
    static constexpr std::span<const NamedConst> entries() { return _entries; }

private:
    // std::to_array counts the rows itself, so no size has to follow the list. The rows have no
    // commas between them, so the row macro has to supply the separators. HEADER and FOOTER are
    // separate rows with one atlas name, which a walk over the table therefore meets twice.
    static constexpr auto _entries = std::to_array<NamedConst>({BRAMBLE_TEXTURES_LIST(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_TEXTURES_LIST
