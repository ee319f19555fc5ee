/*
 * Turns one table of button ids into class constants and an array searchable by constant name, and
 * reads the number at the end of an indexed id. The table macro is expanded twice in the class and
 * then undefined, so both forms hold the same rows in the same order. Code that has a constant's
 * name only as text passes entries() to NamedConst::find to get the id. indexAfter works on the
 * text of an id alone and does not consult the table, so an id beyond the listed rows still yields
 * its number. No state changes here, so calls may come in any order.
 */
#pragma once

#include "consts/NamedConst.hpp"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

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
    X(DIALOG_BUTTON_3, "dialog_button_3")                                                                    \
    X(DIALOG_BUTTON_4, "dialog_button_4")                                                                    \
    X(DIALOG_BUTTON_5, "dialog_button_5")                                                                    \
    X(DIALOG_BUTTON_6, "dialog_button_6")                                                                    \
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
    X(TICKETS_ASK, "tickets_ask")                                                                            \
    X(INBOX_ACCEPT, "inbox_accept")                                                                          \
    X(INBOX_SELECT_ALL, "inbox_select_all")                                                                  \
    X(INBOX_ROW_0, "inbox_row_0")                                                                            \
    X(INBOX_ROW_1, "inbox_row_1")                                                                            \
    X(INBOX_ROW_2, "inbox_row_2")                                                                            \
    X(INBOX_ROW_3, "inbox_row_3")                                                                            \
    X(INBOX_ROW_4, "inbox_row_4")                                                                            \
    X(INBOX_ROW_5, "inbox_row_5")                                                                            \
    X(INBOX_ROW_6, "inbox_row_6")                                                                            \
    X(INBOX_ROW_7, "inbox_row_7")                                                                            \
    X(INBOX_ROW_8, "inbox_row_8")                                                                            \
    X(INBOX_ROW_9, "inbox_row_9")                                                                            \
    X(ASK_INVITE, "ask_invite")                                                                              \
    X(ASK_SELECT_ALL, "ask_select_all")                                                                      \
    X(ASK_FRIEND_0, "ask_friend_0")                                                                          \
    X(ASK_FRIEND_1, "ask_friend_1")                                                                          \
    X(ASK_FRIEND_2, "ask_friend_2")                                                                          \
    X(ASK_FRIEND_3, "ask_friend_3")                                                                          \
    X(ASK_FRIEND_4, "ask_friend_4")                                                                          \
    X(ASK_FRIEND_5, "ask_friend_5")                                                                          \
    X(ASK_FRIEND_6, "ask_friend_6")                                                                          \
    X(ASK_FRIEND_7, "ask_friend_7")                                                                          \
    X(ASK_FRIEND_8, "ask_friend_8")                                                                          \
    X(ASK_FRIEND_9, "ask_friend_9")                                                                          \
    X(ASK_FRIEND_10, "ask_friend_10")                                                                        \
    X(ASK_FRIEND_11, "ask_friend_11")                                                                        \
    X(ASK_FRIEND_12, "ask_friend_12")                                                                        \
    X(ASK_FRIEND_13, "ask_friend_13")                                                                        \
    X(ASK_FRIEND_14, "ask_friend_14")                                                                        \
    X(ASK_FRIEND_15, "ask_friend_15")

namespace bramble {

// The ids of the buttons a tutorial focus action (or a --press) can point at. Home hands out
// "adopt"; the garage its buy panel and item boxes; the header and the footer their rows; the map
// its race buttons; the sponsor screens "active", "active_disabled" and "friend_farmer"; the
// in-game dialog its buttons as shown, "dialog_button_1", "dialog_button_2" and up to
// "dialog_button_6" for a choice; the save conflict
// "conflict_local" and "conflict_remote"; the credits shop the price button of each tile,
// "credit_pack_" and its place from 0 (the first five listed here); the tickets pop-up its buy
// button "tickets_buy" (while it shows) and its ask button "tickets_ask"; the ad-for-tickets
// pop-up "tickets_pub_watch"; the level-up pop-up "level_up_share"; the inbox its accept button
// "inbox_accept", its select-all box "inbox_select_all" and its rows "inbox_row_" and the place
// from 0; the ask-for-tickets pop-up "ask_invite", "ask_select_all" and its friends "ask_friend_"
// and the place; the connect pop-up its connect button "push_connect". A screen answers none for
// an id that is not its own.
class FocusButtonList {
public:
    // Each row becomes a public const char* constant, its semicolon supplied by the macro. A
    // constant used twice would not compile, but two constants with the same id would, so keep the
    // ids distinct by hand. An id is mostly its constant in lower case, but BUY_SOFT is "buySoft"
    // and BUY_HARD is "buyHard", so take the id from the constant and do not derive it from the
    // name. Compare an id as a string or string_view: == between two const char* values compares
    // addresses, not text.
    BRAMBLE_FOCUS_BUTTON_LIST(BRAMBLE_NAMED_CONST)

    static constexpr std::span<const NamedConst> entries() { return _entries; }

    // The place in "credit_pack_3" and the like: the decimal number right after the prefix, or
    // nothing when the id is not the prefix followed by digits only.
    static std::optional<std::size_t> indexAfter(std::string_view prefix, std::string_view buttonId)
    {
        // An id no longer than the prefix has no room for a number, so "credit_pack_" alone is
        // refused here. The comparison is case-sensitive and covers the whole prefix. Past this
        // test at least one character follows the prefix, which makes the pointer arithmetic below
        // stay inside the id. Pass the prefix with its last underscore: with "credit_pack" the
        // rest of "credit_pack_3" is "_3", which does not start with a digit and gives nothing.
        if (buttonId.size() <= prefix.size() || buttonId.substr(0, prefix.size()) != prefix)
            return std::nullopt;
        // from_chars leaves this value untouched when it fails, so after a failure it is still 0,
        // which looks just like a real first place. It may be used only once the error test has
        // passed.
        std::size_t index = 0;
        // The pointers go straight into the characters of buttonId, so no copy of the digits is
        // made and the view's text must stay alive during the call. For "ask_friend_15" with the
        // prefix "ask_friend_", which is 11 characters long, first points at the "1".
        const char* first = buttonId.data() + prefix.size();
        // The end comes from the view's size because a string_view need not end in a null
        // character. In "ask_friend_15", 13 characters long, last is two past first, so both
        // digits are read and the result is 15, not 1.
        const char* last = buttonId.data() + buttonId.size();
        // For an unsigned type from_chars takes digits only: a space, a plus or a minus in front
        // is an error, so "credit_pack_-1" gives nothing instead of wrapping to a huge place. It
        // does not depend on the locale and throws no exception. Leading zeros are accepted, so
        // "credit_pack_03" gives 3 just as "credit_pack_3" does; two different ids can therefore
        // lead to the same place.
        const auto [end, error] = std::from_chars(first, last, index);
        // Both tests are needed. "credit_pack_3x" parses as 3 without an error, but end stops at
        // the "x", before last, so the id is refused. A number too large for size_t has its digits
        // read to the end, so end equals last and only the error shows the failure; without that
        // test the caller would get place 0. A value-initialised errc means success.
        if (error != std::errc() || end != last)
            return std::nullopt;
        // The number is returned as written, with no upper bound: "credit_pack_7" gives 7 although
        // the table stops at 4, so the caller must check it against the buttons it really has.
        // Place 0 is a valid answer, so test whether the optional holds a value, not whether the
        // number is nonzero. Ids that count from 1 keep that base: "dialog_button_1" gives 1, and
        // using it as an array index needs one taken off.
        return index;
    }

private:
    // Each row pairs the constant's name, made into text by the macro, with its id: BUY_SOFT gives
    // {"BUY_SOFT", "buySoft"}. NamedConst::find compares the first part only, so "BUY_SOFT" finds
    // "buySoft", while a search for "buySoft" finds nothing. The array is built at compile time
    // and has static storage, so the span from entries() and the views in it stay valid for the
    // whole run.
    static constexpr auto _entries =
        std::to_array<NamedConst>({BRAMBLE_FOCUS_BUTTON_LIST(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_FOCUS_BUTTON_LIST
