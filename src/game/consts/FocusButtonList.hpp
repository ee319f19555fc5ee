#pragma once

#include "consts/NamedConst.hpp"

#include <array>
#include <span>

// X(constant, button id a focus action names), grouped by the screen that hands the button out
#define BRAMBLE_FOCUS_BUTTON_LIST(X)                                                                         \
    X(ADOPT, "adopt")                                                                                        \
    X(BUY_SOFT, "buySoft")                                                                                   \
    X(BUY_HARD, "buyHard")                                                                                   \
    X(EQUIP, "equip")                                                                                        \
    X(UNEQUIP, "unequip")                                                                                    \
    X(GARAGE_ITEM_0, "garage_item_0")                                                                        \
    X(GARAGE_ITEM_1, "garage_item_1")                                                                        \
    X(GARAGE_ITEM_2, "garage_item_2")                                                                        \
    X(GARAGE_ITEM_3, "garage_item_3")                                                                        \
    X(GARAGE_ITEM_4, "garage_item_4")                                                                        \
    X(BACK, "back")                                                                                          \
    X(CREDITS, "credits")                                                                                    \
    X(SETTINGS, "settings")                                                                                  \
    X(TICKET, "ticket")                                                                                      \
    X(INBOX, "inbox")                                                                                        \
    X(GARAGE, "garage")                                                                                      \
    X(GARAGE_HEAD, "garage_head")                                                                            \
    X(GARAGE_BODY, "garage_body")                                                                            \
    X(GARAGE_FOOT, "garage_foot")                                                                            \
    X(GARAGE_BACK, "garage_back")                                                                            \
    X(BOOSTERS, "boosters")                                                                                  \
    X(SPONSORS, "sponsors")                                                                                  \
    X(RACE_REPLAY, "race_replay")                                                                            \
    X(RACE_SHARE, "race_share")                                                                              \
    X(PERSO, "perso")                                                                                        \
    X(PERSO_NAME, "perso_name")                                                                              \
    X(PERSO_SIZE, "perso_size")                                                                              \
    X(PERSO_COLOR, "perso_color")                                                                            \
    X(PERSO_VALID, "perso_valid")                                                                            \
    X(RACE, "race")                                                                                          \
    X(RACE_CONTINUE, "race_continue")                                                                        \
    X(RACE_BRONZE, "race_bronze")                                                                            \
    X(RACE_SILVER, "race_silver")                                                                            \
    X(RACE_GOLD, "race_gold")                                                                                \
    X(RACE_FREE, "race_free")                                                                                \
    X(RACE_RANKED_RUN, "race_ranked_run")                                                                    \
    X(RACE_FREE_EASY, "race_free_easy")                                                                      \
    X(RACE_FREE_MEDIUM, "race_free_medium")                                                                  \
    X(RACE_FREE_HARD, "race_free_hard")                                                                      \
    X(ACTIVE, "active")                                                                                      \
    X(ACTIVE_DISABLED, "active_disabled")                                                                    \
    X(FRIEND_FARMER, "friend_farmer")                                                                        \
    X(DIALOG_BUTTON_1, "dialog_button_1")                                                                    \
    X(DIALOG_BUTTON_2, "dialog_button_2")                                                                    \
    X(CONFLICT_LOCAL, "conflict_local")                                                                      \
    X(CONFLICT_REMOTE, "conflict_remote")                                                                    \
    X(TICKETS_PUB_WATCH, "tickets_pub_watch")                                                                \
    X(LEVEL_UP_SHARE, "level_up_share")                                                                      \
    X(PUSH_CONNECT, "push_connect")                                                                          \
    X(CREDIT_PACK_0, "credit_pack_0")                                                                        \
    X(CREDIT_PACK_1, "credit_pack_1")                                                                        \
    X(CREDIT_PACK_2, "credit_pack_2")                                                                        \
    X(CREDIT_PACK_3, "credit_pack_3")                                                                        \
    X(CREDIT_PACK_4, "credit_pack_4")                                                                        \
    X(TICKETS_BUY, "tickets_buy")                                                                            \
    X(TICKETS_ASK, "tickets_ask")

namespace bramble {

// The ids of the buttons a tutorial focus action (or a --press) can point at. Home hands out
// "adopt"; the garage its buy panel and item boxes; the header and the footer their rows; the map
// its race buttons; the sponsor screens "active", "active_disabled" and "friend_farmer"; the
// in-game dialog its buttons as shown, "dialog_button_1" and "dialog_button_2"; the save conflict
// "conflict_local" and "conflict_remote"; the credits shop the price button of each tile,
// "credit_pack_" and its place from 0 (the first five listed here); the tickets pop-up its buy
// button "tickets_buy" (while it shows) and its ask button "tickets_ask"; the ad-for-tickets
// pop-up "tickets_pub_watch"; the level-up pop-up "level_up_share"; the connect pop-up its
// connect button "push_connect". A screen answers none for an id that is not its own.
class FocusButtonList {
public:
    BRAMBLE_FOCUS_BUTTON_LIST(BRAMBLE_NAMED_CONST)

    static constexpr std::span<const NamedConst> entries() { return _entries; }

private:
    static constexpr auto _entries =
        std::to_array<NamedConst>({BRAMBLE_FOCUS_BUTTON_LIST(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_FOCUS_BUTTON_LIST
