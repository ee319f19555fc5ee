/*
 * Builds the connection event's payload as a platform::Value object with eight text fields. Only
 * the version and the traffic source must be given; the device fields default to the literal text
 * "autofill", which goes into the object unchanged.
 */
#pragma once

#include "platform/core/Value.hpp"

#include <string>

namespace bramble {

// Payload of the connection event. "autofill" is filled from the device by the tracker.
class InsightsConnectionDatasBuilder {
public:
    InsightsConnectionDatasBuilder() = delete;

    // All parameters are strings, so swapped arguments still compile: the version comes first,
    // although it is the last field written.
    static platform::Value build(const std::string& version, const std::string& utm,
                                 const std::string& os = "autofill", const std::string& firmware = "autofill",
                                 const std::string& model = "autofill",
                                 const std::string& screenSize = "autofill",
                                 const std::string& connectionType = "autofill",
                                 const std::string& browser = "autofill")
    {
        // utm is stored under the key "source".
        return platform::Value::object({{"source", utm},
                                        {"os", os},
                                        {"firmware", firmware},
                                        {"model", model},
                                        {"screen_size", screenSize},
                                        {"connection_type", connectionType},
                                        {"browser", browser},
                                        {"version", version}});
    }
};

} // namespace bramble
