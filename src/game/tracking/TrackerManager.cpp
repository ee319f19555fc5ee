#include "tracking/TrackerManager.hpp"

#include "fw/tools/loggers/Log.hpp"

#include <string>

namespace bramble {

TrackerManager::TrackerManager(Token token)
    : SingleInstance(token, "TrackerManager est un Singleton. Utilise la méthode getInstance().")
{
}

bool TrackerManager::trackInsightsEID(int eid, const platform::Value& payload, std::int64_t timestamp)
{
    if (eid <= 0) {
        Log::w("TrackerManager :: refused the event id " + std::to_string(eid), this);
        return false;
    }
    if (_sink)
        _sink->track(eid, payload, timestamp);
    return true;
}

} // namespace bramble
