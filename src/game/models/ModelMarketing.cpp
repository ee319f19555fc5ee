/*
 * Turns settings and stored counters into yes or no answers. setMarketing fills the settings
 * table, from the server's list or from the local store, and the rules read it through setting().
 * checkMarketing asks for the rating prompt first and for an interstitial only when that is
 * refused. Both of these are spaced by the number of races played, while the two rewarded videos
 * share a daily cap test, each with its own pair of keys. A refusal writes nothing to the store.
 */
#include "models/ModelMarketing.hpp"

#include "config/ConfigApplication.hpp"
#include "config/ConfigMoPub.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "managers/pub/ManagerMoPub.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelUser.hpp"
#include "models/tutorialRuns.hpp"
#include "models/vos/VOUser.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "utils/system/getApplicationVersion.hpp"
#include "utils/time/getYYMMDD.hpp"
#include "platform/core/Json.hpp"
#include "platform/mvc/Injector.hpp"

#include <string>

namespace bramble {

using platform::Value;

namespace {

int stored(const std::string& key)
{
    return LocalStorage::getInstance().getData(key).toInt();
}

void store(const std::string& key, int value)
{
    LocalStorage::getInstance().addData(key, value);
}

bool present(const std::string& key)
{
    return LocalStorage::getInstance().keyExist(key);
}

// The rate prompt and interstitials are for the phone applications only.
bool offApplication()
{
    return ConfigApplication::PLATFORM_WEB || SystemProperties::isDesktopDevice();
}

} // namespace

// These values hold until setMarketing replaces them. A start or stop of -1 switches its test off,
// so with both advert starts at -1 canShowPub refuses everyone.
ModelMarketing::ModelMarketing()
    : _settings{{{MAX_VIDEOS_WATCHED_PER_DAY, 10},
                 {MAX_VIDEOS_HEADER_WATCHED_PER_DAY, 10},
                 {REWARD_HEADER_PER_VIDEOS_WATCHED, 5},
                 {RATE_START_AT_N_RACES, 5},
                 {RATE_REPEAT_AFTER_N_RACES, 6},
                 {PUB_START_AT_N_LEVEL, -1},
                 {PUB_REPEAT_AFTER_N_RACES, -1},
                 {PUB_STOP_AFTER_N_IAP, -1},
                 {PUB_NPU_START_AT_N_LEVEL, -1},
                 {PUB_NPU_REPEAT_AFTER_N_RACES, -1}}}
{
}

void ModelMarketing::inject(platform::mvc::Injector& injector)
{
    Actor::inject(injector);
    _injector = &injector;
}

ModelMarketing::Setting* ModelMarketing::find(std::string_view key)
{
    for (Setting& setting : _settings)
        if (key == setting.key)
            return &setting;
    return nullptr;
}

int ModelMarketing::setting(std::string_view key) const
{
    for (const Setting& setting : _settings)
        if (key == setting.key)
            return setting.value;
    return 0;
}

void ModelMarketing::setMarketing(const Value& marketing)
{
    // A setting with no stored copy keeps the value it has now, at first the constructor's
    // default.
    if (marketing.isNullish() || (marketing.isString() && marketing.asString().empty())) {
        for (Setting& setting : _settings)
            if (present(setting.key))
                setting.value = stored(setting.key);
        return;
    }
    // A value that is neither empty nor a text becomes a failed result, so it takes the same
    // refusal as unreadable JSON.
    auto parsed = marketing.isString() ? platform::parseJson(marketing.asString())
                                       : platform::Result<Value>::failure("not a text");
    if (!parsed || !parsed.value().isArray()) {
        Log::w(
            "Warning : ModelMarketing :: the server's marketing settings are not a JSON list; none are taken",
            this);
        return;
    }
    const auto& entries = parsed.value().items();
    // From the last to the first: of two entries with one key, the earlier prevails.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const Value& entry = *it;
        if (!entry.isObject() || !entry.has("key") || entry["key"].isNullish())
            continue;
        const std::string key = entry["key"].toText();
        Setting* known = find(key);
        // Only the ten settings reach the store: the list must not write the sound switches,
        // the map choice or the rules' own counters.
        if (!known) {
            Log::w("Warning : ModelMarketing :: the server's marketing list names \"" + key +
                       "\", which is no marketing setting; it is ignored",
                   this);
            continue;
        }
        // Both copies change together: the table serves this session, and the stored one is what a
        // later call with an empty value reads back.
        known->value = entry["value"].toInt();
        store(key, known->value);
    }
}

void ModelMarketing::checkMarketing()
{
    // A yes has already recorded the race count for the prompt, so it must be followed by the
    // prompt. Returning here also leaves the interstitial's own spacing untouched.
    if (canShowRate()) {
        EventUI rate(EventUI::CMD_BUILD_PUSH_RATE, this, ViewClass("ViewPushRate"));
        dispatch(rate);
        return;
    }
    if (!canShowPub())
        return;
    TrackerManager::getInstance().trackInsightsEID(InsightEvents::TRY_WATCH_PUB);
    ManagerMoPub::getInstance().showInterstitial(
        [] { TrackerManager::getInstance().trackInsightsEID(InsightEvents::SUCCESS_WATCH_PUB); }, nullptr,
        ConfigMoPub::TIME_OUT());
}

int ModelMarketing::racesPlayed() const
{
    if (!_injector || !_injector->hasMapping<ModelRaces>())
        return 0;
    return _injector->getInstance<ModelRaces>()->getCountRacesPlaying();
}

bool ModelMarketing::canShowRate() const
{
    if (offApplication())
        return false;
    // A negative start turns the prompt off. The start counts unique ranked wins, whereas the
    // repeat below counts all races played.
    const int start = setting(RATE_START_AT_N_RACES);
    if (start < 0 || !_injector || !_injector->hasMapping<ModelRaces>() ||
        _injector->getInstance<ModelRaces>()->getCountUniqueRacesRankedWin() < start)
        return false;
    const std::string version = getApplicationVersion();
    if (present(RATE_NO_LONGER_ASK) && stored(RATE_NO_LONGER_ASK) == 1)
        return false;
    if (present(RATE + version) && stored(RATE + version) == 1)
        return false;
    const int played = racesPlayed();
    // The version is part of the key, so a new version has no record and its first prompt does not
    // wait for the repeat gap. With a prompt recorded at 12 races and a repeat of 6, 17 races
    // refuse (18 > 17) and 18 allow.
    const std::string racesKey = RATE_RACES + version;
    if (present(racesKey) && stored(racesKey) + setting(RATE_REPEAT_AFTER_N_RACES) > played)
        return false;
    // Written only after every test has passed. Asking again before another race is refused while
    // the repeat is above 0.
    store(racesKey, played);
    return true;
}

bool ModelMarketing::canShowPub() const
{
    if (offApplication() || !_injector || !_injector->hasMapping<ModelUser>())
        return false;
    auto user = _injector->getInstance<ModelUser>()->user();
    if (!user)
        return false;
    // A negative value sets no limit; with 3, a player whose paiements() reaches 3 gets no more
    // interstitials.
    const int stopAfter = setting(PUB_STOP_AFTER_N_IAP);
    if (stopAfter >= 0 && user->paiements() >= stopAfter)
        return false;
    // A user without a level counts as level 0, which a start of 0 still admits.
    const int level = user->level() ? user->level()->id() : 0;
    // This pair is tested first and decides alone once its level is reached: when its spacing
    // refuses, the other pair is not tried.
    const int npuStart = setting(PUB_NPU_START_AT_N_LEVEL);
    if (npuStart >= 0 && level >= npuStart)
        return spacingAllows(setting(PUB_NPU_REPEAT_AFTER_N_RACES));
    const int start = setting(PUB_START_AT_N_LEVEL);
    if (start >= 0 && level >= start)
        return spacingAllows(setting(PUB_REPEAT_AFTER_N_RACES));
    return false;
}

bool ModelMarketing::spacingAllows(int repeat) const
{
    const int played = racesPlayed();
    // Both level rules share this one record, so an interstitial allowed by either delays the
    // next. Recorded at 20 with a repeat of 3, it refuses at 22 and allows at 23; a repeat of 0 or
    // less sets no gap.
    if (present(PUB_RACES) && stored(PUB_RACES) + repeat > played)
        return false;
    store(PUB_RACES, played);
    return true;
}

int ModelMarketing::today()
{
    // Year first makes a later day the larger number within a century: 5 March 2024 is 240305,
    // below 240401.
    return std::stoi(getYYMMDD());
}

bool ModelMarketing::dailyCapAllows(const char* capKey, const char* dateKey, const char* countKey) const
{
    if (SystemProperties::isDesktopDevice())
        return false;
    const int cap = setting(capKey);
    // A cap of 0 or less turns the video off.
    if (cap <= 0)
        return false;
    const int date = today();
    int count = 0;
    if (present(dateKey) && present(countKey)) {
        const int storedDate = stored(dateKey);
        // A stored date ahead of today means the device's clock went back. Refusing before any
        // write keeps that day's count, so moving the date does not reset the cap.
        if (storedDate > date)
            return false;
        if (storedDate == date) {
            count = stored(countKey);
            if (count >= cap)
                return false;
        }
    }
    // A new day starts again from 0; on the same day the count is written back unchanged, since
    // this test does not raise it. With a cap of 10, a stored 9 allows and 10 refuses.
    store(dateKey, date);
    store(countKey, count);
    return true;
}

bool ModelMarketing::canShowPubTicketReward() const
{
    return dailyCapAllows(MAX_VIDEOS_WATCHED_PER_DAY, PUB_DATE, PUB_REWARD);
}

bool ModelMarketing::canShowPubNotesReward() const
{
    // The same test as the shop's: a finished player with a newer script still gets them.
    if (_injector && tutorialRuns(*_injector))
        return false;
    return dailyCapAllows(MAX_VIDEOS_HEADER_WATCHED_PER_DAY, PUB_NOTES_DATE, PUB_NOTES_REWARD);
}

int ModelMarketing::getRewardheaderperVideosWatched() const
{
    return setting(REWARD_HEADER_PER_VIDEOS_WATCHED);
}

} // namespace bramble
