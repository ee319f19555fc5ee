/*
 * Turns one save into the text block shown in the conflict pop-up. The time stamp comes from the
 * envelope, while level and race count come from the decoded save, so a copy that failed its check
 * still shows its date. Each part has a fallback value. A decoded save that lacks a part is also
 * logged, whereas a null save falls back quietly.
 */
#include "controllers/commands/cloudSave/SaveSummary.hpp"

#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelLevels.hpp"
#include "platform/text/Translations.hpp"

#include <cmath>
#include <ctime>
#include <string_view>

namespace bramble {

using platform::Value;
using platform::text::Translations;

namespace {

std::string twoDigits(int value)
{
    // Pads one-digit values only: 7 becomes "07" and 12 stays "12".
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::tm localTime(std::int64_t timestamp)
{
    const auto seconds = static_cast<std::time_t>(timestamp);
    std::tm local{};
    // localtime_r fills the caller's own struct instead of a shared static one. On failure the
    // struct is zeroed again, which date() prints as 00/01/1900.
    if (!localtime_r(&seconds, &local))
        local = std::tm{};
    return local;
}

std::string line(const char* key, const std::string& value)
{
    return Translations::translate(key) + " " + value;
}

void warn(std::string_view what)
{
    Log::w("Warning : SaveSummary -> " + std::string(what), nullptr);
}

} // namespace

std::int64_t SaveSummary::timestampOf(const Value& envelope)
{
    // Read whole, not through a 32-bit int, so a date past 2038 keeps its year.
    const double seconds = envelope.get("timestamp").toNumber();
    // NaN and infinity are caught before the cast, which has no defined result for them. A
    // fraction is cut off: 1700000000.9 becomes 1700000000.
    return std::isfinite(seconds) ? static_cast<std::int64_t>(std::trunc(seconds)) : 0;
}

std::string SaveSummary::date(std::int64_t timestamp)
{
    const std::tm local = localTime(timestamp);
    // tm_mon counts from 0 and tm_year from 1900, so 4 March 2024 is held as day 4, month 2, year
    // 124 and prints as 04/03/2024.
    return twoDigits(local.tm_mday) + "/" + twoDigits(local.tm_mon + 1) + "/" +
           std::to_string(local.tm_year + 1900);
}

std::string SaveSummary::time(std::int64_t timestamp)
{
    const std::tm local = localTime(timestamp);
    return twoDigits(local.tm_hour) + "h" + twoDigits(local.tm_min) + "m" + twoDigits(local.tm_sec) + "s";
}

std::string SaveSummary::levelId(const Value& save, const ModelLevels& levels)
{
    // A null save is an expected input, a copy that failed its check, so it gives the default
    // without a warning.
    if (save.isNullish())
        return "1";
    // The experience is taken from the first entry of "users" only.
    const Value& player = save.get("users").at(0);
    if (!player.isObject() || !player.has("xp")) {
        warn("the save holds no player record with an experience; it shows level 1");
        return "1";
    }
    const auto level = levels.getLevelByXp(player.get("xp").toInt());
    if (!level) {
        warn("no levels to place the save's experience in; it shows level 1");
        return "1";
    }
    return std::to_string(level->id());
}

std::int64_t SaveSummary::racesWon(const Value& save)
{
    if (save.isNullish())
        return 0;
    const Value& races = save.get("races");
    if (!races.isArray()) {
        warn("the save holds no race list; it shows no race won");
        return 0;
    }
    std::int64_t won = 0;
    // A race counts once however large its "win" value is: values 1, 0 and 3 give two races won.
    for (const Value& race : races.items())
        if (race.get("win").toInt() >= 1)
            ++won;
    return won;
}

std::string SaveSummary::of(const Value& envelope, const Value& save, const ModelLevels& levels)
{
    const std::int64_t timestamp = timestampOf(envelope);
    return line(TextKeys::CONFLICT_POPUP_DATE, date(timestamp)) + "\n" +
           line(TextKeys::CONFLICT_POPUP_TIME, time(timestamp)) + "\n" +
           line(TextKeys::CONFLICT_POPUP_LEVEL, levelId(save, levels)) + "\n" +
           line(TextKeys::CONFLICT_POPUP_RACENUMBER, std::to_string(racesWon(save)));
}

} // namespace bramble
