#pragma once

#include "platform/core/Value.hpp"
#include "platform/mvc/Actor.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bramble {

// Decides on the game's adverts and prompts from ten server settings: the rating prompt or an
// interstitial after a race, and whether a rewarded video for a ticket or for hard currency may
// be offered today. The settings, and the counters the rules keep, live in the local key-value
// store; the four questions write their counters when they answer true.
class ModelMarketing : public platform::mvc::Actor {
public:
    // The ten settings: each is its key in the server's list and in the local store.
    static constexpr const char* MAX_VIDEOS_WATCHED_PER_DAY = "maxVideosWatchedPerDay";
    static constexpr const char* MAX_VIDEOS_HEADER_WATCHED_PER_DAY = "maxVideosheaderWatchedPerDay";
    static constexpr const char* REWARD_HEADER_PER_VIDEOS_WATCHED = "rewardheaderperVideosWatched";
    static constexpr const char* RATE_START_AT_N_RACES = "rateStartAtNRaces";
    static constexpr const char* RATE_REPEAT_AFTER_N_RACES = "rateRepeatAfterNRaces";
    static constexpr const char* PUB_START_AT_N_LEVEL = "pubStartAtNlevel";
    static constexpr const char* PUB_REPEAT_AFTER_N_RACES = "pubRepeatAfterNRaces";
    static constexpr const char* PUB_STOP_AFTER_N_IAP = "pubStopAfterNIAP";
    static constexpr const char* PUB_NPU_START_AT_N_LEVEL = "pubNPUStartAtNLevel";
    static constexpr const char* PUB_NPU_REPEAT_AFTER_N_RACES = "pubNPURepeatAfterNRaces";

    // The rules' own keys in the local store; the two "rate" keys are followed by the version.
    static constexpr const char* PUB_RACES = "pub_races";
    static constexpr const char* RATE_RACES = "rate_races";
    static constexpr const char* RATE = "rate_";
    static constexpr const char* RATE_NO_LONGER_ASK = "rate_no_longer_ask";
    static constexpr const char* PUB_DATE = "pub_date";
    static constexpr const char* PUB_REWARD = "pub_reward";
    static constexpr const char* PUB_NOTES_DATE = "pub_notes_date";
    static constexpr const char* PUB_NOTES_REWARD = "pub_notes_reward";

    ModelMarketing();
    ~ModelMarketing() override = default;

    // Keeps the injector: the player, races and tutorial are read when a rule is asked.
    void inject(platform::mvc::Injector& injector) override;

    // The configuration's "marketing" JSON text, a list of {key, value}. Null or "" reads the
    // stored copies back; only the ten settings are taken and stored, any other key is warned of
    // and ignored, and a text that is not a list changes nothing, with a warning.
    void setMarketing(const platform::Value& marketing);

    // Once per finished race: the rating prompt, else perhaps an interstitial.
    virtual void checkMarketing();

    virtual bool canShowRate() const;
    virtual bool canShowPub() const;
    virtual bool canShowPubTicketReward() const;
    virtual bool canShowPubNotesReward() const;
    int getRewardheaderperVideosWatched() const;

    // The setting of that key; 0 for a key that is none of the ten.
    int setting(std::string_view key) const;

    // The local date as the integer YYMMDD.
    static int today();

private:
    struct Setting {
        const char* key;
        std::int32_t value;
    };

    Setting* find(std::string_view key);
    bool spacingAllows(int repeat) const;
    bool dailyCapAllows(const char* capKey, const char* dateKey, const char* countKey) const;
    int racesPlayed() const;

    std::array<Setting, 10> _settings;
    platform::mvc::Injector* _injector = nullptr;
};

} // namespace bramble
