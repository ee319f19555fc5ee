/*
 * Holds the names of all translation texts in a single macro list and expands that list twice
 * inside one class: once into constants for direct use and once into a table that can be searched
 * by constant name at run time. Since both come from the same rows, a new text needs just one new
 * row and the two cannot drift apart. Plain keys go straight to the lookup, while those containing
 * a % placeholder pass through fill first. The list macro is undefined at the end, so including
 * code sees only the class. Notes between the rows must be block comments, because the joined
 * lines would let a // comment swallow every row after it.
 */
#pragma once

#include "consts/NamedConst.hpp"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// X(constant, catalogue key). The key is the constant's name except for the templates and the
// sponsor-strength keys.
#define BRAMBLE_TEXT_KEYS(X)                                                                                 \
    /* notification title */                                                                                 \
    X(GAME_TITLE, "GAME_TITLE")                                                                              \
    /* tutorial */                                                                                           \
    X(FTU_BUBBLE_NEXT, "FTU_BUBBLE_NEXT")                                                                    \
    X(FTU_FARMER_NAME, "FTU_FARMER_NAME")                                                                    \
    /* currency shop and packs */                                                                            \
    X(CREDITS_BUY_TITLE, "CREDITS_BUY_TITLE")                                                                \
    X(CREDIT_PACKNAME_TITLE, "PACK_%packName_TITLE")                                                         \
    X(PACK_PROMO_DAILY, "PACK_PROMO_DAILY")                                                                  \
    X(PACK_PROMO_MOSTPROFITABLE, "PACK_PROMO_MOSTPROFITABLE")                                                \
    /* inbox */                                                                                              \
    X(INBOX_TITLE, "INBOX_TITLE")                                                                            \
    X(INBOX_POPUP_ASKTICKET_MESSAGE, "INBOX_POPUP_ASKTICKET_MESSAGE")                                        \
    X(INBOX_POPUP_GIVETICKET_MESSAGE, "INBOX_POPUP_GIVETICKET_MESSAGE")                                      \
    /* tickets */                                                                                            \
    X(TICKETS_BUY_TITLE, "TICKETS_BUY_TITLE")                                                                \
    X(TICKETS_NEED_TITLE, "TICKETS_NEED_TITLE")                                                              \
    X(TICKETS_POPUP_ASK, "TICKETS_POPUP_ASK")                                                                \
    X(TICKETS_POPUP_COUNT, "TICKETS_POPUP_COUNT")                                                            \
    X(TICKETS_POPUP_NEXTTICKET, "TICKETS_POPUP_NEXTTICKET")                                                  \
    X(TICKETS_POPUP_TICKETS_PUB_TITLE, "TICKETS_POPUP_TICKETS_PUB_TITLE")                                    \
    X(TICKETS_POPUP_TICKETS_PUB_DESCRIPTION, "TICKETS_POPUP_TICKETS_PUB_DESCRIPTION")                        \
    X(TICKETS_POPUP_ASKTICKETS_DESCRIPTION, "TICKETS_POPUP_ASKTICKETS_DESCRIPTION")                          \
    X(TICKETS_POPUP_ASKTICKETS_BUTTON_SELECTALL, "TICKETS_POPUP_ASKTICKETS_BUTTON_SELECTALL")                \
    X(TICKETS_POPUP_ASKTICKETS_SEARCH, "TICKETS_POPUP_ASKTICKETS_SEARCH")                                    \
    X(TICKETS_POPUP_BUYTICKETS_DESCRIPTION, "TICKETS_POPUP_BUYTICKETS_DESCRIPTION")                          \
    X(TICKETS_POPUP_BUYTICKETS_DESCRIPTION_FULL, "TICKETS_POPUP_BUYTICKETS_DESCRIPTION_FULL")                \
    X(ASK_TICKETS_POPUP_TITLE, "ASK_TICKETS_POPUP_TITLE")                                                    \
    X(ASK_TICKETS_POPUP_INVITE, "ASK_TICKETS_POPUP_INVITE")                                                  \
    X(ASK_TICKETS_POPUP_SELECT_ALL, "ASK_TICKETS_POPUP_SELECT_ALL")                                          \
    /* settings */                                                                                           \
    X(SETTINGS_TITLE, "SETTINGS_TITLE")                                                                      \
    X(SETTINGS_POPUP_BUTTON_ON, "SETTINGS_POPUP_BUTTON_ON")                                                  \
    X(SETTINGS_POPUP_BUTTON_OFF, "SETTINGS_POPUP_BUTTON_OFF")                                                \
    X(SETTINGS_POPUP_BUTTON_VISIT, "SETTINGS_POPUP_BUTTON_VISIT")                                            \
    X(SETTINGS_POPUP_SOUNDS, "SETTINGS_POPUP_SOUNDS")                                                        \
    X(SETTINGS_POPUP_MUSIC, "SETTINGS_POPUP_MUSIC")                                                          \
    X(SETTINGS_POPUP_AUID, "SETTINGS_POPUP_AUID")                                                            \
    X(SETTINGS_POPUP_FACEBOOK, "SETTINGS_POPUP_FACEBOOK")                                                    \
    X(SETTINGS_POPUP_TWITTER, "SETTINGS_POPUP_TWITTER")                                                      \
    /* sponsor unlocking */                                                                                  \
    X(UNLOCKSPONSOR_TITLE, "UNLOCKSPONSOR_TITLE")                                                            \
    X(UNLOCKSPONSOR_ACTIVE, "UNLOCKSPONSOR_ACTIVE")                                                          \
    X(UNLOCKSPONSOR_INVITE, "UNLOCKSPONSOR_INVITE")                                                          \
    X(UNLOCKSPONSOR_NOT_ENOUGH_FRIENDS, "UNLOCKSPONSOR_NOT_ENOUGH_FRIENDS")                                  \
    /* footer and header */                                                                                  \
    X(FOOTER_GARAGE_HEAD, "FOOTER_GARAGE_HEAD")                                                              \
    X(FOOTER_GARAGE_BODY, "FOOTER_GARAGE_BODY")                                                              \
    X(FOOTER_GARAGE_FOOT, "FOOTER_GARAGE_FOOT")                                                              \
    X(FOOTER_GARAGE_BACK, "FOOTER_GARAGE_BACK")                                                              \
    X(FOOTER_PERSO_SIZE, "FOOTER_PERSO_SIZE")                                                                \
    X(FOOTER_PERSO_NAME, "FOOTER_PERSO_NAME")                                                                \
    X(FOOTER_PERSO_COLOR, "FOOTER_PERSO_COLOR")                                                              \
    X(FOOTER_PERSO_VALID, "FOOTER_PERSO_VALID")                                                              \
    X(FOOTER_GARAGE, "FOOTER_GARAGE")                                                                        \
    X(FOOTER_PERSO, "FOOTER_PERSO")                                                                          \
    X(FOOTER_SPONSORS, "FOOTER_SPONSORS")                                                                    \
    X(FOOTER_RACE, "FOOTER_RACE")                                                                            \
    X(FOOTER_BOOSTERS, "FOOTER_BOOSTERS")                                                                    \
    X(FOOTER_RACE_REPLAY, "FOOTER_RACE_REPLAY")                                                              \
    X(FOOTER_RACE_CONTINUE, "FOOTER_RACE_CONTINUE")                                                          \
    X(FOOTER_RACE_SHARE, "FOOTER_RACE_SHARE")                                                                \
    X(HEADER_BACK, "HEADER_BACK")                                                                            \
    /* maps */                                                                                               \
    X(MAPS_FREE_RACES, "MAPS_FREE_RACES")                                                                    \
    X(MAPS_GOLD_RACES, "MAPS_GOLD_RACES")                                                                    \
    X(MAPS_SILVER_RACES, "MAPS_SILVER_RACES")                                                                \
    X(MAPS_BRONZE_RACES, "MAPS_BRONZE_RACES")                                                                \
    X(MAPS_FREE_RACE, "MAPS_FREE_RACE")                                                                      \
    X(MAPS_GOLD_RACE, "MAPS_GOLD_RACE")                                                                      \
    X(MAPS_SILVER_RACE, "MAPS_SILVER_RACE")                                                                  \
    X(MAPS_BRONZE_RACE, "MAPS_BRONZE_RACE")                                                                  \
    X(MAPS_DIFFICULTY_EASY, "MAPS_DIFFICULTY_EASY")                                                          \
    X(MAPS_DIFFICULTY_MEDIUM, "MAPS_DIFFICULTY_MEDIUM")                                                      \
    X(MAPS_DIFFICULTY_HARD, "MAPS_DIFFICULTY_HARD")                                                          \
    X(MAPS_BRONZE_DONE, "MAPS_BRONZE_DONE")                                                                  \
    X(MAPS_SILVER_DONE, "MAPS_SILVER_DONE")                                                                  \
    X(MAPS_GOLD_DONE, "MAPS_GOLD_DONE")                                                                      \
    X(MAPS_SILVER_LOCK, "MAPS_SILVER_LOCK")                                                                  \
    X(MAPS_GOLD_LOCK, "MAPS_GOLD_LOCK")                                                                      \
    /* race information */                                                                                   \
    X(RACE_INFOS_REWARD, "RACE_INFOS_REWARD")                                                                \
    X(RACE_INFOS_NEED, "RACE_INFOS_NEED")                                                                    \
    X(RACE_INFOS_OPPONENT, "RACE_INFOS_OPPONENT")                                                            \
    X(RACE_INFOS_LAUNCH_RACE, "RACE_INFOS_LAUNCH_RACE")                                                      \
    /* buy panel */                                                                                          \
    X(BUY_PANEL_EQUIP, "BUY_PANEL_EQUIP")                                                                    \
    X(BUY_PANEL_UNEQUIP, "BUY_PANEL_UNEQUIP")                                                                \
    X(BUY_PANEL_ADOPT, "BUY_PANEL_ADOPT")                                                                    \
    X(BUY_PANEL_BUY, "BUY_PANEL_BUY")                                                                        \
    X(BUY_PANEL_SPEED_DELIVERY, "BUY_PANEL_SPEED_DELIVERY")                                                  \
    X(BUY_PANEL_DELIVERY, "BUY_PANEL_DELIVERY")                                                              \
    X(BUY_PANEL_WAIT_DELIVERY, "BUY_PANEL_WAIT_DELIVERY")                                                    \
    /* customisation */                                                                                      \
    X(CUSTO_SIZE_TITLE, "CUSTO_SIZE_TITLE")                                                                  \
    X(CUSTO_SIZE_BODY, "CUSTO_SIZE_BODY")                                                                    \
    X(CUSTO_SIZE_HEAD, "CUSTO_SIZE_HEAD")                                                                    \
    X(CUSTO_SIZE_NOSE, "CUSTO_SIZE_NOSE")                                                                    \
    X(CUSTO_COLORS_TITLE, "CUSTO_COLORS_TITLE")                                                              \
    X(CUSTO_COLOR_EYE, "CUSTO_COLOR_EYE")                                                                    \
    X(CUSTO_COLOR_FUR, "CUSTO_COLOR_FUR")                                                                    \
    X(CUSTO_COLOR_SKIN, "CUSTO_COLOR_SKIN")                                                                  \
    /* race result */                                                                                        \
    X(RACERESULT_VICTORY, "RACERESULT_VICTORY")                                                              \
    X(RACERESULT_EQUALITY, "RACERESULT_EQUALITY")                                                            \
    X(RACERESULT_DEFEAT, "RACERESULT_DEFEAT")                                                                \
    X(RACERESULT_TOTALPOINTS, "RACERESULT_TOTALPOINTS")                                                      \
    X(RACERESULT_SPONSORPOINTS, "RACERESULT_SPONSORPOINTS")                                                  \
    X(RACERESULT_YOU, "RACERESULT_YOU")                                                                      \
    X(RACERESULT_OPPONENT, "RACERESULT_OPPONENT")                                                            \
    X(RACERESULT_PTS, "RACERESULT_PTS")                                                                      \
    /* skills */                                                                                             \
    X(SKILL_ATTACK, "SKILL_ATTACK")                                                                          \
    X(SKILL_DEFENSE, "SKILL_DEFENSE")                                                                        \
    X(SKILL_AGILITY, "SKILL_AGILITY")                                                                        \
    X(SKILL_SPEED, "SKILL_SPEED")                                                                            \
    /* animal family and type */                                                                             \
    X(FAMILY_ANIMAL, "FAMILY_%familyAnimal")                                                                 \
    X(TYPE_ANIMAL, "TYPE_%typeAnimal")                                                                       \
    /* level up */                                                                                           \
    X(LEVEL_UP_POPUP_TITLE, "LEVEL_UP_POPUP_TITLE")                                                          \
    X(LEVEL_UP_REWARD, "LEVEL_UP_REWARD")                                                                    \
    /* like prompt */                                                                                        \
    X(LIKE_POPUP_TITLE, "LIKE_POPUP_TITLE")                                                                  \
    X(LIKE_POPUP_MESSAGE, "LIKE_POPUP_MESSAGE")                                                              \
    X(LIKE_POPUP_NO_LONGER_ASK, "LIKE_POPUP_NO_LONGER_ASK")                                                  \
    /* sponsors */                                                                                           \
    X(SPONSOR_NAME, "SPONSOR_WORLD%worldId_ID%sponsorId")                                                    \
    X(SPONSOR_TEXT, "SPONSOR_WORLD%worldId_ID%sponsorId_TEXT")                                               \
    X(SPONSOR_INACTIVE_STATE, "SPONSOR_INACTIVE_STATE")                                                      \
    X(SPONSOR_ACTIVE, "SPONSOR_ACTIVE")                                                                      \
    X(SPONSOR_NEED_FRIENDS, "SPONSOR_NEED_FRIENDS")                                                          \
    X(SPONSOR_UNAVAILABLE_BUBBLE_INFOS, "SPONSOR_UNAVAILABLE_BUBBLE_INFOS")                                  \
    X(SPONSOR_POWERINFOS_1, "SPONSOR_POWERINFO_WEAK")                                                        \
    X(SPONSOR_POWERINFOS_2, "SPONSOR_POWERINFO_MEDIUM")                                                      \
    X(SPONSOR_POWERINFOS_3, "SPONSOR_POWERINFO_STRONG")                                                      \
    X(SPONSOR_POWERINFOS_4, "SPONSOR_POWERINFO_UBER")                                                        \
    X(SPONSOR_WORLD0_ID0, "SPONSOR_WORLD0_ID0")                                                              \
    /* save conflict */                                                                                      \
    X(CONFLICT_POPUP_TITLE, "CONFLICT_POPUP_TITLE")                                                          \
    X(CONFLICT_POPUP_DESCRIPTION, "CONFLICT_POPUP_DESCRIPTION")                                              \
    X(CONFLICT_POPUP_SESSION1, "CONFLICT_POPUP_SESSION1")                                                    \
    X(CONFLICT_POPUP_SESSION2, "CONFLICT_POPUP_SESSION2")                                                    \
    X(CONFLICT_POPUP_DATE, "CONFLICT_POPUP_DATE")                                                            \
    X(CONFLICT_POPUP_TIME, "CONFLICT_POPUP_TIME")                                                            \
    X(CONFLICT_POPUP_LEVEL, "CONFLICT_POPUP_LEVEL")                                                          \
    X(CONFLICT_POPUP_RACENUMBER, "CONFLICT_POPUP_RACENUMBER")                                                \
    X(CONFLICT_POPUP_BUTTON_CHOOSE, "CONFLICT_POPUP_BUTTON_CHOOSE")                                          \
    /* error popup */                                                                                        \
    X(ERROR_POPUP_DESCRIPTION, "ERROR_%type_POPUP_DESCRIPTION")                                              \
    X(ERROR_POPUP_TITLE, "ERROR_%type_POPUP_TITLE")                                                          \
    X(ERROR_POPUP_BUTTON_RETRY, "ERROR_POPUP_BUTTON_RETRY")                                                  \
    /* customisation confirmation */                                                                         \
    X(CONFIRM_CUSTO_TITLE, "CONFIRM_CUSTO_TITLE")                                                            \
    X(CONFIRM_CUSTO_EXPLANATION, "CONFIRM_CUSTO_EXPLANATION")                                                \
    X(CONFIRM_CUSTO_VALID, "CONFIRM_CUSTO_VALID")                                                            \
    /* deliveries */                                                                                         \
    X(START_DELIVERY_POPUP_TITLE, "START_DELIVERY_POPUP_TITLE")                                              \
    X(START_DELIVERY_POPUP_RESTING_TIME, "START_DELIVERY_POPUP_RESTING_TIME")                                \
    X(START_DELIVERY_POPUP_BUY_TEXT, "START_DELIVERY_POPUP_BUY_TEXT")                                        \
    X(END_DELIVERY_ITEM_POPUP_TITLE, "END_DELIVERY_ITEM_POPUP_TITLE")                                        \
    X(END_DELIVERY_ITEM_POPUP_DESCRIPTION, "END_DELIVERY_ITEM_POPUP_DESCRIPTION")                            \
    X(END_DELIVERY_ITEM_POPUP_EQUIP_TEXT, "END_DELIVERY_ITEM_POPUP_EQUIP_TEXT")                              \
    X(END_DELIVERY_ITEM_POPUP_EQUIP_BUTTON, "END_DELIVERY_ITEM_POPUP_EQUIP_BUTTON")                          \
    X(END_DELIVERY_ANIMAL_POPUP_TITLE, "END_DELIVERY_ANIMAL_POPUP_TITLE")                                    \
    X(END_DELIVERY_ANIMAL_POPUP_DESCRIPTION, "END_DELIVERY_ANIMAL_POPUP_DESCRIPTION")                        \
    X(END_DELIVERY_ANIMAL_POPUP_EQUIP_TEXT, "END_DELIVERY_ANIMAL_POPUP_EQUIP_TEXT")                          \
    X(END_DELIVERY_ANIMAL_POPUP_EQUIP_BUTTON, "END_DELIVERY_ANIMAL_POPUP_EQUIP_BUTTON")                      \
    /* generic */                                                                                            \
    X(GENERIC_BUTTON_PLAY, "GENERIC_BUTTON_PLAY")                                                            \
    X(GENERIC_BUTTON_ASK, "GENERIC_BUTTON_ASK")                                                              \
    X(GENERIC_BUTTON_BUY, "GENERIC_BUTTON_BUY")                                                              \
    X(GENERIC_BUTTON_ASKFRIENDS, "GENERIC_BUTTON_ASKFRIENDS")                                                \
    X(GENERIC_BUTTON_WATCH, "GENERIC_BUTTON_WATCH")                                                          \
    X(GENERIC_BUTTON_SELECTALL, "GENERIC_BUTTON_SELECTALL")                                                  \
    X(GENERIC_BUTTON_ACCEPT, "GENERIC_BUTTON_ACCEPT")                                                        \
    X(GENERIC_LEVEL, "GENERIC_LEVEL")                                                                        \
    X(GENERIC_BUTTON_SHARE, "GENERIC_BUTTON_SHARE")                                                          \
    X(GENERIC_BUTTON_SKIP, "GENERIC_BUTTON_SKIP")                                                            \
    X(GENERIC_COUNT, "GENERIC_COUNT")                                                                        \
    X(GENERIC_FREE_NOTES, "GENERIC_FREE_NOTES")                                                              \
    /* social-network requests */                                                                            \
    X(REQUEST_INVIT, "REQUEST_INVIT")                                                                        \
    X(REQUEST_SPONSORSHEEP_THANKS, "REQUEST_SPONSORSHEEP_THANKS")                                            \
    X(REQUEST_STRUCTURED_ASK_TICKETS, "REQUEST_STRUCTURED_ASK_TICKETS")                                      \
    X(REQUEST_STRUCTURED_SEND_TICKETS, "REQUEST_STRUCTURED_SEND_TICKETS")                                    \
    /* social-network posts */                                                                               \
    X(OG_EXPLICIT_WIN_RACE_TITLE, "OG_EXPLICIT_WIN_RACE_TITLE")                                              \
    X(OG_EXPLICIT_WIN_RACE_DESCRIPTION, "OG_EXPLICIT_WIN_RACE_DESCRIPTION")                                  \
    X(OG_EXPLICIT_REACH_LEVEL_TITLE, "OG_EXPLICIT_REACH_LEVEL_TITLE")                                        \
    X(OG_EXPLICIT_REACH_LEVEL_DESCRIPTION, "OG_EXPLICIT_REACH_LEVEL_DESCRIPTION")                            \
    X(OG_EXPLICIT_UNLOCK_SPONSORSHEEP_TITLE, "OG_EXPLICIT_UNLOCK_SPONSORSHEEP_TITLE")                        \
    X(OG_EXPLICIT_UNLOCK_SPONSORSHEEP_DESCRIPTION, "OG_EXPLICIT_UNLOCK_SPONSORSHEEP_DESCRIPTION")            \
    X(OG_EXPLICIT_CUSTOMIZE_SHEEP_TITLE, "OG_EXPLICIT_CUSTOMIZE_SHEEP_TITLE")                                \
    X(OG_EXPLICIT_CUSTOMIZE_SHEEP_DESCRIPTION, "OG_EXPLICIT_CUSTOMIZE_SHEEP_DESCRIPTION")                    \
    X(OG_IMPLICIT_ITEM_TITLE, "OG_IMPLICIT_ITEM_TITLE")                                                      \
    X(OG_IMPLICIT_ITEM_DESCRIPTION, "OG_IMPLICIT_ITEM_DESCRIPTION")                                          \
    X(OG_IMPLICIT_BRAMBLE_TITLE, "OG_IMPLICIT_BRAMBLE_TITLE")                                                \
    X(OG_IMPLICIT_BRAMBLE_DESCRIPTION, "OG_IMPLICIT_BRAMBLE_DESCRIPTION")                                    \
    X(OG_IMPLICIT_SPONSOR_TITLE, "OG_IMPLICIT_SPONSOR_TITLE")                                                \
    X(OG_IMPLICIT_SPONSOR_DESCRIPTION, "OG_IMPLICIT_SPONSOR_DESCRIPTION")                                    \
    X(OG_IMPLICIT_TICKET_SEND_TITLE, "OG_IMPLICIT_TICKET_SEND_TITLE")                                        \
    X(OG_IMPLICIT_TICKET_SEND_DESCRIPTION, "OG_IMPLICIT_TICKET_SEND_DESCRIPTION")                            \
    X(OG_IMPLICIT_TICKET_ASK_TITLE, "OG_IMPLICIT_TICKET_ASK_TITLE")                                          \
    X(OG_IMPLICIT_TICKET_ASK_DESCRIPTION, "OG_IMPLICIT_TICKET_ASK_DESCRIPTION")                              \
    X(OG_EXPLICIT_UNLOCK_WORLD_TITLE, "OG_EXPLICIT_UNLOCK_WORLD_TITLE")                                      \
    X(OG_EXPLICIT_UNLOCK_WORLD_DESCRIPTION, "OG_EXPLICIT_UNLOCK_WORLD_DESCRIPTION")                          \
    X(OG_EXPLICIT_WIN_PRIZE_TITLE, "OG_EXPLICIT_WIN_PRIZE_TITLE")                                            \
    X(OG_EXPLICIT_WIN_PRIZE_DESCRIPTION, "OG_EXPLICIT_WIN_PRIZE_DESCRIPTION")                                \
    /* notifications */                                                                                      \
    X(NOTIF_WP_1, "NOTIF_WP_1")                                                                              \
    X(NOTIF_WP_2, "NOTIF_WP_2")                                                                              \
    X(NOTIF_WP_3, "NOTIF_WP_3")                                                                              \
    X(NOTIF_WP_4, "NOTIF_WP_4")                                                                              \
    X(NOTIF_TICKETS, "NOTIF_TICKETS")                                                                        \
    X(NOTIF_DELIVERY_SHEEP, "NOTIF_DELIVERY_SHEEP")                                                          \
    X(NOTIF_DELIVERY_ITEM, "NOTIF_DELIVERY_ITEM")                                                            \
    /* item name */                                                                                          \
    X(NAME_ITEM, "ITEM_%type_%groupItem_%id")                                                                \
    /* rating prompt */                                                                                      \
    X(RATING_TITLE, "RATING_TITLE")                                                                          \
    X(RATING_DESCRIPTION, "RATING_DESCRIPTION")                                                              \
    X(RATING_TICKBOX, "RATING_TICKBOX")                                                                      \
    X(RATING_BUTTON, "RATING_BUTTON")                                                                        \
    /* garage */                                                                                             \
    X(GARAGE_AVAILABLE_AT_LEVEL, "GARAGE_AVAILABLE_AT_LEVEL")                                                \
    /* sharing */                                                                                            \
    X(SHARING_DONE, "SHARING_DONE")                                                                          \
    /* native dialogs */                                                                                     \
    X(NATIVE_POPUP_TITLE_INFORMATION, "NATIVE_POPUP_TITLE_INFORMATION")                                      \
    X(NATIVE_POPUP_TITLE_WARNING, "NATIVE_POPUP_TITLE_WARNING")                                              \
    X(NATIVE_POPUP_TITLE_ERROR, "NATIVE_POPUP_TITLE_ERROR")                                                  \
    X(NATIVE_POPUP_BUTTON_YES, "NATIVE_POPUP_BUTTON_YES")                                                    \
    X(NATIVE_POPUP_BUTTON_NO, "NATIVE_POPUP_BUTTON_NO")                                                      \
    X(NATIVE_POPUP_BUTTON_RETRY, "NATIVE_POPUP_BUTTON_RETRY")                                                \
    X(NATIVE_POPUP_BUTTON_CANCEL, "NATIVE_POPUP_BUTTON_CANCEL")                                              \
    X(NATIVE_POPUP_BUTTON_CONTINUE, "NATIVE_POPUP_BUTTON_CONTINUE")                                          \
    X(NATIVE_POPUP_NEEDINTERNET_FBINVIT, "NATIVE_POPUP_NEEDINTERNET_FBINVIT")                                \
    X(NATIVE_POPUP_NEEDINTERNET_CREDITS, "NATIVE_POPUP_NEEDINTERNET_CREDITS")                                \
    X(NATIVE_POPUP_NEEDFACEBOOK_SPONSOR, "NATIVE_POPUP_NEEDFACEBOOK_SPONSOR")                                \
    X(NATIVE_POPUP_NEEDINTERNET_INBOX_GET, "NATIVE_POPUP_NEEDINTERNET_INBOX_GET")                            \
    X(NATIVE_POPUP_NEEDINTERNET_INBOX_SET, "NATIVE_POPUP_NEEDINTERNET_INBOX_SET")                            \
    X(NATIVE_POPUP_PSEUDO_TITLE, "NATIVE_POPUP_PSEUDO_TITLE")                                                \
    X(NATIVE_POPUP_PSEUDO_INPUT, "NATIVE_POPUP_PSEUDO_INPUT")                                                \
    X(NATIVE_POPUP_NEEDINTERNET_FBUSER, "NATIVE_POPUP_NEEDINTERNET_FBUSER")                                  \
    X(NATIVE_POPUP_NEEDINTERNET_FBSHARE_PERM, "NATIVE_POPUP_NEEDINTERNET_FBSHARE_PERM")                      \
    X(NATIVE_POPUP_NEEDINTERNET_FBFRIENDS, "NATIVE_POPUP_NEEDINTERNET_FBFRIENDS")                            \
    X(NATIVE_POPUP_NEEDINTERNET_SAVE, "NATIVE_POPUP_NEEDINTERNET_SAVE")                                      \
    X(NATIVE_POPUP_NEEDINTERNET_FBSHARE, "NATIVE_POPUP_NEEDINTERNET_FBSHARE")                                \
    X(NATIVE_POPUP_NEEDINTERNET_FBDISCONECT, "NATIVE_POPUP_NEEDINTERNET_FBDISCONECT")                        \
    X(NATIVE_POPUP_FBCONNECT_FAIL, "NATIVE_POPUP_FBCONNECT_FAIL")                                            \
    X(NATIVE_POPUP_CLOUD_AUTH_FAIL, "NATIVE_POPUP_CLOUD_AUTH_FAIL")                                          \
    X(NATIVE_POPUP_PERM_FAIL, "NATIVE_POPUP_PERM_FAIL")                                                      \
    X(NATIVE_POPUP_INFO_LOCALSAVE, "NATIVE_POPUP_INFO_LOCALSAVE")                                            \
    X(NATIVE_POPUP_INFO_CLOUDSAVE, "NATIVE_POPUP_INFO_CLOUDSAVE")                                            \
    X(NATIVE_POPUP_INFO_PAYMENTS, "NATIVE_POPUP_INFO_PAYMENTS")                                              \
    X(NATIVE_POPUP_CREDITS_FAIL, "NATIVE_POPUP_CREDITS_FAIL")                                                \
    X(NATIVE_POPUP_FBSHARE_FAIL, "NATIVE_POPUP_FBSHARE_FAIL")                                                \
    X(NATIVE_POPUP_VERIFPAYMENT_FAIL, "NATIVE_POPUP_VERIFPAYMENT_FAIL")                                      \
    X(NATIVE_POPUP_PAYMENTS_FAIL, "NATIVE_POPUP_PAYMENTS_FAIL")                                              \
    X(NATIVE_POPUP_INBOX_GET_FAIL, "NATIVE_POPUP_INBOX_GET_FAIL")                                            \
    X(NATIVE_POPUP_INBOX_SET_FAIL, "NATIVE_POPUP_INBOX_SET_FAIL")                                            \
    X(NATIVE_POPUP_CONFLIT_RESOLVED, "NATIVE_POPUP_CONFLIT_RESOLVED")                                        \
    X(NATIVE_POPUP_DATA_UPDATED, "NATIVE_POPUP_DATA_UPDATED")                                                \
    X(NATIVE_POPUP_DATA_ERROR, "NATIVE_POPUP_DATA_ERROR")                                                    \
    /* the test payment of the desktop's web run */                                                          \
    X(TEST_PAYMENT_TITLE, "TEST_PAYMENT_TITLE")                                                              \
    X(TEST_PAYMENT_MESSAGE, "TEST_PAYMENT_MESSAGE")                                                          \
    X(TEST_PAYMENT_BUTTON_PAY, "TEST_PAYMENT_BUTTON_PAY")                                                    \
    /* the test login of a phone-facts run */                                                                \
    X(TEST_LOGIN_TITLE, "TEST_LOGIN_TITLE")                                                                  \
    X(TEST_LOGIN_MESSAGE, "TEST_LOGIN_MESSAGE")                                                              \
    /* social-network connection prompt */                                                                   \
    X(FBPOPUP_TITLE, "FBPOPUP_TITLE")                                                                        \
    X(FBPOPUP_DESCRIPTION, "FBPOPUP_DESCRIPTION")                                                            \
    X(FBPOPUP_BUTTON, "FBPOPUP_BUTTON")

namespace bramble {

// Keys of the translation catalogue. Templates hold placeholders that are filled before the lookup;
// four families ("FOOTER_", "SPONSOR_POWERINFOS_", "MAPS_", "SKILL_") are read by composed name.
class TextKeys {
public:
    // First expansion of the list, at class scope, giving direct access by name. No separator or
    // semicolon follows the rows here, so the row macro has to bring its own. Code should refer to
    // the constant and not repeat the key text, since the two can differ: SPONSOR_POWERINFOS_1
    // stands for "SPONSOR_POWERINFO_WEAK", and NAME_ITEM for the template
    // "ITEM_%type_%groupItem_%id".
    BRAMBLE_TEXT_KEYS(BRAMBLE_NAMED_CONST)

    static constexpr std::span<const NamedConst> entries() { return _entries; }

    // The key of the constant with that name, or nothing when the list has no such constant.
    static constexpr std::optional<std::string_view> byName(std::string_view constantName)
    {
        // The search goes by the constant's name, not by the catalogue key, which matters where
        // they differ: "SPONSOR_POWERINFOS_4" is a name in the list, while its key
        // "SPONSOR_POWERINFO_UBER" is not. A name put together at run time, such as "MAPS_" plus
        // "GOLD_LOCK", may have no row, so the caller has to test the optional before using it.
        // For a template row the result still contains its placeholders and needs fill before the
        // lookup. Renaming a constant in one of the composed families breaks such lookups without
        // a compile error.
        return NamedConst::find(_entries, constantName);
    }

    // Fills a template: each placeholder, in the given order, replaces its first occurrence in the
    // template's own text. Inserted values are never searched again, so data that happens to
    // contain a placeholder stays as it is.
    static std::string fill(std::string_view keyTemplate,
                            std::initializer_list<std::pair<std::string_view, std::string_view>> values);

private:
    // Second expansion of the same list, now as table rows in list order. std::to_array works out
    // the length from the rows, so adding or removing one needs no count to be updated. As with
    // the constants, the rows stand without separators here, so the row macro has to supply the
    // commas. The member functions above may use the table although it is declared after them,
    // because their bodies are compiled as if the class were complete. Being static, it lives for
    // the whole program, so the span handed out by entries() does not dangle.
    static constexpr auto _entries = std::to_array<NamedConst>({BRAMBLE_TEXT_KEYS(BRAMBLE_NAMED_ROW)});
};

} // namespace bramble

#undef BRAMBLE_TEXT_KEYS
