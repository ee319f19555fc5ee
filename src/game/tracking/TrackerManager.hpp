#pragma once

#include "fw/tools/utils/SingleInstance.hpp"
#include "platform/core/Value.hpp"

#include <cstdint>
#include <string>

namespace bramble {

// The analytics facade: one for the run, made at the first getInstance(), which also chooses and
// initialises the tracker. Reporting never fails, never waits and returns nothing.
class TrackerManager : public SingleInstance<TrackerManager> {
public:
    // The analytics user id the facade chose (a fresh one per run on the desktop).
    static inline std::string USER_NID;
    // Writes the facade's trace lines; set by the entry object from Consts::DEBUG.
    static inline bool debug = false;

    // Forgets the facade, its tracker and its user id (tests).
    static void reset();

    explicit TrackerManager(Token token);

    // Ids of 0 or less are refused. Tokens and identities in the data are never written anywhere.
    void trackInsightsEID(int eventID, platform::Value data = nullptr, std::int64_t timestamp = -1);

private:
    static void trace(const std::string& text, bool warning = false);
};

} // namespace bramble
