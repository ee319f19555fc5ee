/*
 * Turns the body of one analytics POST into an HTTP answer, and the stored counts into a printed
 * table. The body is first read into a Reading, which holds either a complete batch or the reason
 * for refusing it; a complete batch goes to the store in a single call. Whichever way it ends, one
 * log line is written before the answer is returned. The checks run from cheap to costly, size
 * first, and the first one that fails decides the answer.
 */
#include "InsightsCollector.hpp"

#include "LogText.hpp"

#include "platform/core/Json.hpp"

#include <chrono>
#include <cstdio>
#include <optional>

namespace cloudsvc {

using platform::Value;

namespace {

// A batch read from its JSON text, or why it is not one; `tooLarge` picks 413 over 400.
struct Reading {
    InsightBatch batch;
    std::string refusal;
    bool tooLarge = false;
    std::optional<std::size_t> count; // events in the body, once its list was found
};

// Ids end up in the database's text columns: no control characters (PostgreSQL takes no NUL).
bool readId(const Value& v, std::size_t max, std::string& out)
{
    if (!v.isString() || v.asString().size() > max)
        return false;
    // Without the cast, the bytes of non-ASCII UTF-8 text would be negative where char is signed,
    // and would be refused as control characters. An empty text passes.
    for (char c : v.asString())
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    out = v.asString();
    return true;
}

Reading readBatch(std::string_view body)
{
    Reading r;
    if (body.size() > InsightsCollector::kMaxBodyBytes) {
        r.refusal = "larger than 1 MB";
        r.tooLarge = true;
        return r;
    }
    auto parsed = platform::parseJson(body);
    if (!parsed) {
        r.refusal = "not JSON";
        return r;
    }
    const Value& root = parsed.value();
    if (!root.isObject()) {
        r.refusal = "not a JSON object";
        return r;
    }
    if (!readId(root["uid"], InsightsCollector::kMaxUidBytes, r.batch.uid)) {
        r.refusal = "\"uid\" is not a text of at most 256 bytes";
        return r;
    }
    // "1" iOS, "2" Android, "3" web and desktop.
    if (!readId(root["did"], 1, r.batch.did) || r.batch.did < "1" || r.batch.did > "3") {
        // An empty text sorts before "1" and is refused here too; with one byte at most, just the
        // three digits remain.
        r.refusal = "\"did\" is not \"1\", \"2\" or \"3\"";
        return r;
    }
    if (!readInt32(root["aid"], r.batch.aid)) {
        r.refusal = "\"aid\" is not a 32-bit whole number";
        return r;
    }
    const Value& events = root["events"];
    if (!events.isArray()) {
        r.refusal = "\"events\" is not a list";
        return r;
    }
    // Set before the limit is checked, so the log shows how many events an oversized batch had.
    // Earlier refusals leave it unset and log "-".
    r.count = events.size();
    if (events.size() > InsightsCollector::kMaxEvents) {
        r.refusal = "more than " + std::to_string(InsightsCollector::kMaxEvents) + " events";
        r.tooLarge = true;
        return r;
    }
    // One bad event refuses the whole batch. Events already read stay in r.batch, so a caller must
    // look at the refusal before using it.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Value& e = events.at(i);
        InsightEvent event;
        if (!e.isObject() || !readInt32(e["eid"], event.eid) || !readInt32(e["ts"], event.ts)) {
            r.refusal = "event " + std::to_string(i) + " is not an object with a 32-bit \"eid\" and \"ts\"";
            return r;
        }
        // Kept as JSON text, so a string keeps its quotes and 5 becomes "5". Without the key, ev
        // stays unset, which differs from an empty text.
        if (e.has("ev"))
            event.ev = platform::toJson(e["ev"]);
        r.batch.events.push_back(std::move(event));
    }
    return r;
}

// Going through toJson escapes the quotes that reasons such as "\"uid\" is not a text" contain.
std::string errorBody(const std::string& reason)
{
    return platform::toJson(Value::object({{"error", reason}}));
}

} // namespace

// An empty function means the default; calling it as it is would throw std::bad_function_call.
InsightsCollector::InsightsCollector(Store& store, Clock clock, LogSink log)
    : _store(store), _clock(clock ? std::move(clock) : Clock(systemSeconds)),
      _log(log ? std::move(log) : LogSink(toStandardError))
{
}

CollectAnswer InsightsCollector::collect(std::string_view body)
{
    // The duration needs a steady clock: _clock counts whole seconds and may be set back. _clock
    // is read once, so the batch and its log line carry the same time.
    const auto started = std::chrono::steady_clock::now();
    const std::int64_t now = _clock();
    Reading reading = readBatch(body);
    CollectAnswer answer;
    std::string outcome = "ok";
    if (!reading.refusal.empty()) {
        answer = {reading.tooLarge ? 413 : 400, errorBody(reading.refusal)};
        outcome = "refused: " + reading.refusal;
    } else {
        reading.batch.received = now;
        if (const platform::Status stored = _store.addInsights(reading.batch); stored) {
            answer = {200, platform::toJson(Value::object({{"stored", reading.batch.events.size()}}))};
        } else {
            // The store's own message stays out of the line: it is about the database, not the batch,
            // and the operator sees the same failure on every call.
            answer = {503, errorBody("the events cannot be stored now: send them again later")};
            outcome = "error: store";
        }
    }
    // Gives, for example, "insights 3 ok" or "insights - refused: not JSON" between time and
    // duration. Refusals hold fixed words and numbers, never text from the body.
    _log(logLine(
        now,
        std::string("insights ") + (reading.count ? std::to_string(*reading.count) : "-") + " " + outcome,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count()));
    return answer;
}

std::string insightsSummaryText(const std::vector<InsightCount>& counts)
{
    if (counts.empty())
        return "no analytics events stored\n";
    std::string text = "day (UTC)   event id     events\n";
    std::int64_t total = 0;
    for (const InsightCount& c : counts) {
        char line[96];
        // Days count from the Unix epoch, so day 2 becomes 172800, the midnight that starts it.
        std::snprintf(line, sizeof line, "%-11s %8d %10lld\n", utcText(c.day * 86400, "%Y-%m-%d").c_str(),
                      c.eid, static_cast<long long>(c.events));
        text += line;
        total += c.events;
    }
    return text + "total " + std::to_string(total) + " events\n";
}

} // namespace cloudsvc
