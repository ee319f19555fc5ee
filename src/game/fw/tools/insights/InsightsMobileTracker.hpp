#pragma once

#include "fw/tools/insights/InsightsWebTracker.hpp"
#include "fw/tools/storage/sql/ISQLStorage.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

// The tracker of iOS and Android: what could not be delivered waits in a small local database
// ("insights" + the application id) and goes again, 20 at a time, each row at most
// Consts::INSIGHT_EVENT_LIFETIME times.
class InsightsMobileTracker : public InsightsWebTracker {
public:
    static constexpr int STORED_BATCH = 20;

    // The storage is the device's SQL database unless a test hands another.
    explicit InsightsMobileTracker(std::shared_ptr<ISQLStorage> storage = nullptr);

    void initialize(int applicationID = -1, const std::string& userID = "") override;

    bool storedEventsChecking() const { return _storedEventsChecking; }

protected:
    void sendEvents() override;
    void onHttpStatusH(int status, const std::vector<platform::Value>& events) override;

    // The device's network state (a test stands in for it).
    virtual bool connected() const;

    void storeEvents();
    void storeEvents(const std::vector<platform::Value>& events);
    void checkForStoredEvents();
    void onStoredEventsStatusH(int status);
    void onStoredEventsErrorH(const std::string& text);
    void onStoredEventsCompleteH(const std::string& response);

private:
    // Keeps the store within the queue's bound, oldest rows first.
    void trimStore();

    std::shared_ptr<ISQLStorage> _storage;
    bool _storageOpen = false;
    std::vector<platform::Value> _currentStoredEvents;
    bool _storedEventsChecking = false;
};

} // namespace bramble
