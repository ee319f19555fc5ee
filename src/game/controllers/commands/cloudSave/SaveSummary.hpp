#pragma once

#include "platform/core/Value.hpp"

#include <cstdint>
#include <string>

namespace bramble {

class ModelLevels;

// What the conflict pop-up tells of one save: four lines (date, time, level, races won), each a
// translated label, a blank and the value.
class SaveSummary {
public:
    // `save` is the decoded whole-save object, or null for a copy that did not pass its check;
    // the date and time come from the envelope's time stamp either way. A save without its
    // player record or experience shows level "1", one without race records 0 races won.
    static std::string of(const platform::Value& envelope, const platform::Value& save,
                          const ModelLevels& levels);

    // The parts, for the lines above.
    static std::string date(std::int64_t timestamp);
    static std::string time(std::int64_t timestamp);
    static std::string levelId(const platform::Value& save, const ModelLevels& levels);
    static std::int64_t racesWon(const platform::Value& save);
    // The envelope's time stamp in whole seconds; 0 when absent or not a number.
    static std::int64_t timestampOf(const platform::Value& envelope);
};

} // namespace bramble
