#pragma once

#include "Store.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace cloudsvc {

// What the collector answers one POST: the HTTP status and a short JSON text. The trackers count
// only 200 as taken; they keep and send again whatever got another answer.
struct CollectAnswer {
    int status = 200;
    std::string body;
};

// The analytics collector: takes the trackers' batches, {"uid", "did", "aid", "events": [{"eid",
// "ev"?, "ts"}]}, checks them and stores each one whole through the store. 200: stored; 400: not a
// batch (nothing stored); 413: too large; 503: the store failed, so the tracker keeps the batch.
class InsightsCollector {
public:
    using Clock = std::function<std::int64_t()>; // Unix seconds
    using LogSink = std::function<void(const std::string&)>;

    static constexpr const char* kPath = "/insights/api";
    static constexpr std::size_t kMaxBodyBytes = 1u << 20;
    // Above the trackers' bounded queue (1,000 events by default), which one batch may carry whole.
    static constexpr std::size_t kMaxEvents = 5000;
    static constexpr std::size_t kMaxUidBytes = 256;

    // The store must outlive the collector. The sink gets one line per batch, without its ids or
    // values.
    explicit InsightsCollector(Store& store, Clock clock = {}, LogSink log = {});

    CollectAnswer collect(std::string_view body);

private:
    Store& _store;
    Clock _clock;
    LogSink _log;
};

// The text `bramble-cloud --insights` prints: the events per day (UTC) and id, and their total.
std::string insightsSummaryText(const std::vector<InsightCount>& counts);

} // namespace cloudsvc
