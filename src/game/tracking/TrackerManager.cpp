/*
 * Chooses an analytics user id, starts the tracker that suits the device and forwards numbered
 * events to it. The constructor does the choosing and the starting, so an event can only be sent
 * once a tracker has been initialised. USER_NID and debug are static and outlive the instance; the
 * constructor reads both, so they must be set before the first getInstance() to count there.
 */
#include "tracking/TrackerManager.hpp"

#include "config/ConfigInsight.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/insights/InsightsMobileTracker.hpp"
#include "fw/tools/insights/InsightsTracker.hpp"
#include "fw/tools/insights/InsightsWebTracker.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "utils/UIDUtils.hpp"
#include "utils/logger/log.hpp"
#include "utils/logger/logObject.hpp"

#include <string>
#include <utility>

namespace bramble {

namespace {

// Identities: the traces say only whether they are known.
std::string known(const std::string& value)
{
    return value.empty() ? "(none)" : "(set)";
}

} // namespace

// Clears all three together so that the next getInstance() builds a new facade and chooses an id
// again; debug keeps its value.
void TrackerManager::reset()
{
    dropInstance();
    InsightsTracker::reset();
    USER_NID.clear();
}

TrackerManager::TrackerManager(Token token)
    : SingleInstance(token, "TrackerManager est un Singleton. Utilise la méthode getInstance().")
{
    if (debug) {
        // Runs before the choice below, so it tells whether an id was known on entry, not which
        // one is used.
        trace("initialize - Insight - NID = " + known(USER_NID.empty() ? Consts::USER_NID : USER_NID));
        trace("initialize - Insight - APPID = " + std::to_string(ConfigInsight::APPID()));
        trace("initialize - Insight - APP_ID = " + std::to_string(Consts::APP_ID));
        trace(std::string("initialize - isMobileDevice = ") +
              (SystemProperties::isMobileDevice() ? "true" : "false"));
        trace(std::string("initialize - areAsyncPropertiesRetrieved = ") +
              (SystemProperties::areAsyncPropertiesRetrieved() ? "true" : "false"));
        trace("initialize - operatingSystem = " + SystemProperties::operatingSystem());
        trace("initialize - deviceID = " + known(SystemProperties::deviceID()));
        trace(std::string("initialize - isConnected = ") + (SystemProperties::isConnected() ? "true" : "false"));
    }

    // With Consts::DEBUG set, an id is generated only when neither source has one. The desktop
    // branch makes no such test: an id already in USER_NID is replaced there.
    if (Consts::DEBUG && USER_NID.empty() && Consts::USER_NID.empty())
        USER_NID = UIDUtils::generate();
    else if (SystemProperties::isDesktopDevice())
        USER_NID = UIDUtils::generate();

    // USER_NID wins over Consts::USER_NID. When the latter is used, USER_NID itself stays empty.
    const std::string userID = USER_NID.empty() ? Consts::USER_NID : USER_NID;
    if (SystemProperties::isMobileDevice())
        InsightsTracker::initialize<InsightsMobileTracker>(ConfigInsight::APPID(), userID);
    else
        InsightsTracker::initialize<InsightsWebTracker>(ConfigInsight::APPID(), userID);
}

void TrackerManager::trace(const std::string& text, bool warning)
{
    // Warnings are held back too while debug is off, so the refusal of a bad event id is then
    // silent.
    if (!debug || text.empty())
        return;
    log((warning ? "TrackerManager :: Warning -> " : "TrackerManager :: Debug -> ") + text);
    if (warning)
        Log::w("TrackerManager :: " + text);
    else
        Log::d("TrackerManager :: " + text);
}

void TrackerManager::trackInsightsEID(int eventID, platform::Value data, std::int64_t timestamp)
{
    if (eventID <= 0) {
        trace("trackInsightsEID (FAILED) - Le paramètre 'eventID' ne peut être null", true);
        return;
    }
    trace("trackInsightsEID - eventID = " + std::to_string(eventID));
    if (data.isObject()) {
        platform::Value shown = data;
        // A push token or an account id never reaches the console.
        shown.remove("token");
        shown.remove("nid");
        logObject(shown, "TrackerManager :: trackInsightsEID");
    }
    // The tracker receives data itself, not the reduced value prepared for the console.
    InsightsTracker::trackEvent(eventID, std::move(data), timestamp);
}

} // namespace bramble
