/*
 * Turns one table of popups into class constants and an array that maps a constant's name to its
 * layout name. Both come from the same macro, which is undefined at the end, so a new popup needs
 * one new row here. A name that arrives as text is resolved by passing entries() to
 * NamedConst::find.
 */
#pragma once

#include "consts/NamedConst.hpp"

#include <array>
#include <span>

// X(constant, layout name)
#define BRAMBLE_POPUPS_LIST(X)                                                                               \
    X(SETTINGS, "popupSettings")                                                                             \
    X(INBOX, "popupInbox")                                                                                   \
    X(CREDITS, "popupCredits")                                                                               \
    X(TICKETS, "popupTickets")                                                                               \
    X(TICKETS_PUB, "popupTicketsPub")                                                                        \
    X(UNLOCK_SPONSOR, "popupUnlockSponsor")                                                                  \
    X(CONFIRM_CUSTO, "popupConfirmCusto")                                                                    \
    X(ASK_TICKETS, "popupAskTickets")                                                                        \
    X(LEVEL_UP, "popupLevelUp")                                                                              \
    X(CONFLICT, "popupConflict")                                                                             \
    X(ERROR, "popupError")                                                                                   \
    X(START_DELIVERY, "popupStartDelivery")                                                                  \
    X(END_DELIVERY_ANIMAL, "popupEndDeliveryAnimal")                                                         \
    X(END_DELIVERY_ITEM, "popupEndDeliveryItem")                                                             \
    X(PUSH_RATE, "popupRate")                                                                                \
    X(PUSH_LIKE, "popupLike")                                                                                \
    X(PUSH_CONNECT, "popupPushConnect")

namespace bramble {

// Popup names: the layout that the popup frame builds into its content. Most popups also have an
// atlas of the same name; the unlock-sponsor, ask-tickets and error popups do not.
class PopupsList {
public:
    // No macro called ERROR may be visible here, as the Windows headers can define one: it would
    // replace the constant's name and the class would not compile.
    BRAMBLE_POPUPS_LIST(BRAMBLE_NAMED_CONST)

    static constexpr std::span<const NamedConst> entries() { return _entries; }

private:
    // The name and the layout do not always correspond: PUSH_RATE gives "popupRate", yet
    // PUSH_CONNECT gives "popupPushConnect". A search for "PUSH_RATE" therefore returns
    // "popupRate", while one for "RATE" or "popupRate" returns nothing.
    static constexpr auto _entries = std::to_array<NamedConst>({BRAMBLE_POPUPS_LIST(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_POPUPS_LIST
