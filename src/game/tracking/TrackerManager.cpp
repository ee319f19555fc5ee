#include "tracking/TrackerManager.hpp"

#include "fw/tools/loggers/Log.hpp"

#include <string>

namespace bramble {

namespace {

std::unique_ptr<TrackerManager>& instance()
{
    static std::unique_ptr<TrackerManager> theInstance;
    return theInstance;
}

} // namespace

TrackerManager& TrackerManager::getInstance()
{
    auto& held = instance();
    if (!held)
        held = std::make_unique<TrackerManager>(Blocker{});
    return *held;
}

void TrackerManager::reset()
{
    instance().reset();
}

TrackerManager::TrackerManager(Blocker) {}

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
