#pragma once

namespace bramble {

// Analytics event ids. Only the ids the start-up sends so far; the rest join with their senders.
class InsightEvents {
public:
    InsightEvents() = delete;

    static constexpr int CONNECTION = 10000;
    static constexpr int SOURCE = 11000;
    static constexpr int INSTALL = 15000;
    static constexpr int NEW_USER = 20000;
    static constexpr int LOADING_START = 20015;
    static constexpr int LOADING_FINISH = 20020;
    // The cloud service answered another account id than the player had.
    static constexpr int SOCIAL_CONNECTION_QUORVEL = 40000;
    // A race's own ids add its track id to these bases.
    static constexpr int RACE_LAUNCH = 45000;
    static constexpr int RACE_LOSE = 50000;
    static constexpr int RACE_WIN = 55000;
    static constexpr int RACE_RANKED_WIN = 60000;
    static constexpr int RACE_SOFT_EARNED = 70000;
    static constexpr int RACE_HARD_EARNED = 70001;
    static constexpr int SPEND_SOFT_CURRENCY = 80000;
    static constexpr int SPEND_HARD_CURRENCY = 80001;
    // A purchase's own ids add the track id of what was bought to these bases.
    static constexpr int BUY_MISC = 90000;
    static constexpr int BUY_ITEM = 91000;
    static constexpr int ASK_FRIEND_SPONSOR = 110000;
    static constexpr int ENABLE_NOTIFICATIONS = 130000;
    static constexpr int JAILBREAK = 140000;
    static constexpr int NAVIGATION_GARAGE = 150000;
    static constexpr int NAVIGATION_PERSO = 150001;
    static constexpr int NAVIGATION_CHANGE_ANIMAL = 150002;
    static constexpr int NAVIGATION_INTRO_PLAY = 150005;
    static constexpr int NAVIGATION_INTRO_FB_CONNECT = 150010;
    static constexpr int NAVIGATION_INTRO_FB_CONNECT_CANCEL = 150011;
    static constexpr int NAVIGATION_INTRO_FB_CONNECT_SUCCESS = 150012;
    static constexpr int NAVIGATION_SPONSORS = 150100;
    static constexpr int NAVIGATION_FB_CONNECT_SPONSORS = 150101;
    static constexpr int NAVIGATION_FB_CONNECT_SPONSORS_ACCEPT = 150102;
    static constexpr int NAVIGATION_FB_CONNECT_SPONSORS_REFUSE = 150103;
    static constexpr int NAVIGATION_INVITE_SPONSORS_FRIENDS = 150104;
    static constexpr int NAVIGATION_RACES = 150150;
    static constexpr int NAVIGATION_FREE_RACE = 150151;
    static constexpr int NAVIGATION_SILVER_RACE = 150153;
    static constexpr int NAVIGATION_TICKETS = 150200;
    static constexpr int NAVIGATION_INBOX = 150201;
    static constexpr int NAVIGATION_CREDITS = 150250;
    // Adds the sponsor's track id: asked to unlock it.
    static constexpr int TRY_ACTIVE_SPONSOR = 180000;
    // A sponsor's own id adds its track id to this base.
    static constexpr int SUCCESS_ACTIVE_SPONSOR = 180000;
    // Interstitials asked for and shown; rewarded videos started and rewarded.
    static constexpr int TRY_WATCH_PUB = 190000;
    static constexpr int SUCCESS_WATCH_PUB = 190001;
    static constexpr int TRY_WATCH_PUB_TICKET = 190002;
    static constexpr int TRY_WATCH_PUB_NOTES = 190003;
    static constexpr int WATCH_VIDEO_SUCCESS_TICKET = 190012;
    static constexpr int WATCH_VIDEO_SUCCESS_NOTES = 190013;
    // The rate prompt shown, and its rate button opening the store.
    static constexpr int PUSH_APP_NOTATION = 180500;
    static constexpr int PUSH_TRY_NOTATION = 180501;
};

} // namespace bramble
