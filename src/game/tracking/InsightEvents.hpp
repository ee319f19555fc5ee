/*
 * Gives the game's analytics reports their numbers, grouped in ranges by subject. Some codes are
 * sent as they are, while others are bases to which a track id is added. The sum is a plain
 * integer, so the distance from a base to the next code limits which track ids can be told apart.
 */
#pragma once

namespace bramble {

// The analytics event ids: codes of the analytics protocol, so the values bind.
class InsightEvents {
public:
    // The class only holds constants, so no instance can be made.
    InsightEvents() = delete;

    static constexpr int CONNECTION = 10000;
    static constexpr int SOURCE = 11000;
    static constexpr int AB_TESTING = 12000;
    static constexpr int INSTALL = 15000;
    static constexpr int NEW_USER = 20000;
    static constexpr int LOADING_START = 20015;
    static constexpr int LOADING_FINISH = 20020;
    // Bases: the sender adds the track id of the race, sponsor, animal, item or tutorial action.
    static constexpr int FTU = 30000;
    // Tutorial track ids have to stay below 999 to keep clear of this code: track id 12 gives
    // 30012, but 999 would read as the finish.
    static constexpr int FTU_FINISH = 30999;
    static constexpr int SOCIAL_CONNECTION_QUORVEL = 40000;
    static constexpr int SOCIAL_CONNECTION_FB = 40001;
    // The race bases lie 5000 apart. A race with track id 7 gives 45007 when played and 50007 when
    // lost; a track id of 5000 would make a start look like a loss.
    static constexpr int PLAY_RACE = 45000;
    static constexpr int LOSE_RACE = 50000;
    static constexpr int WIN_RACE = 55000;
    static constexpr int FIRST_WIN_RANKED_RACE = 60000;
    // Soft and hard currency take neighbouring codes here and in the spending pair, which leaves
    // no room to add anything to the soft one.
    static constexpr int EARN_SOFT_CURRENCY = 70000;
    static constexpr int EARN_HARD_CURRENCY = 70001;
    static constexpr int SPEND_SOFT_CURRENCY = 80000;
    static constexpr int SPEND_HARD_CURRENCY = 80001;
    static constexpr int BUY_MISC = 90000;
    static constexpr int BUY_ITEM = 91000;
    static constexpr int ASK_FRIEND_SPONSOR = 110000;
    static constexpr int ASK_FRIEND_TICKETS = 110001;
    static constexpr int SEND_FRIEND_TICKETS = 110002;
    // Not sent: a bought pack reports under its own id from the server.
    static constexpr int BUY_CURRENCY = 120000;
    static constexpr int ENABLE_NOTIFICATIONS = 130000;
    static constexpr int JAILBREAK = 140000;
    static constexpr int NAVIGATION_GARAGE = 150000;
    static constexpr int NAVIGATION_PERSO = 150001;
    static constexpr int NAVIGATION_CHANGE_ANIMAL = 150002;
    static constexpr int NAVIGATION_INTRO_PLAY = 150005;
    static constexpr int NAVIGATION_INTRO_FB_CONNECT = 150010;
    static constexpr int NAVIGATION_INTRO_FB_CONNECT_CANCEL = 150011;
    static constexpr int NAVIGATION_INTRO_FB_CONNECT_SUCCESS = 150012;
    static constexpr int NAVIGATION_BOOSTS = 150050;
    static constexpr int NAVIGATION_SPONSORS = 150100;
    static constexpr int NAVIGATION_FB_CONNECT_SPONSORS = 150101;
    static constexpr int NAVIGATION_FB_CONNECT_SPONSORS_ACCEPT = 150102;
    static constexpr int NAVIGATION_FB_CONNECT_SPONSORS_REFUSE = 150103;
    static constexpr int NAVIGATION_INVITE_SPONSORS_FRIENDS = 150104;
    static constexpr int NAVIGATION_RACES = 150150;
    static constexpr int NAVIGATION_FREE_RACE = 150151;
    static constexpr int NAVIGATION_BRONZE_RACE = 150152;
    static constexpr int NAVIGATION_SILVER_RACE = 150153;
    static constexpr int NAVIGATION_GOLD_RACE = 150154;
    static constexpr int NAVIGATION_TICKETS = 150200;
    static constexpr int NAVIGATION_INBOX = 150201;
    static constexpr int NAVIGATION_CREDITS = 150250;
    // Try and success cannot be told apart by id, nor can both be case labels in one switch. A
    // sponsor track id added here has to stay below 500, or the sum reaches the code at 180500.
    static constexpr int TRY_ACTIVE_SPONSOR = 180000;
    // The same value as the try: the analytics protocol has it so.
    static constexpr int SUCCESS_ACTIVE_SPONSOR = 180000;
    static constexpr int PUSH_APP_NOTATION = 180500;
    static constexpr int PUSH_TRY_NOTATION = 180501;
    static constexpr int TRY_WATCH_PUB = 190000;
    static constexpr int SUCCESS_WATCH_PUB = 190001;
    static constexpr int TRY_WATCH_PUB_TICKET = 190002;
    static constexpr int TRY_WATCH_PUB_NOTES = 190003;
    // The two rewarded success codes are their try codes plus 10: 190002 becomes 190012 and 190003
    // becomes 190013.
    static constexpr int WATCH_VIDEO_SUCCESS_TICKET = 190012;
    static constexpr int WATCH_VIDEO_SUCCESS_NOTES = 190013;
};

} // namespace bramble
