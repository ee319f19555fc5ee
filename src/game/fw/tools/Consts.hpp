#pragma once

#include "platform/core/Value.hpp"

#include <string>

namespace bramble {

// The framework's settings record: service addresses, identities, versions and folders that
// loaders, services and trackers read. Filled once at start-up; only a few fields change later.
class Consts {
public:
    static inline bool DEBUG = false;
    static inline std::string BASE_URL;
    static inline std::string XML_PATH = "xml/";
    static inline std::string SOUNDS_PATH = "sounds/";
    static inline std::string MO_PATH = "locale/";
    static inline std::string FRAMEWORK_CONFIG_XML = "fw-config.xml";
    static inline std::string LANG;
    static inline std::string LANG_FOLDER;
    static inline std::string LOCALE;
    static inline std::string VERSION = "debug";
    static inline std::string MP3_VERSION = "debug";
    static inline std::string USER_AGENT;
    static inline std::string USER_NID;
    static inline std::string ACCESS_TOKEN; // never logged
    static inline int APP_ID = -1;
    static inline std::string ID;
    static inline std::string CLOUD_SERVICE_NAME = "CloudService";
    // Set from the analytics configuration by the entry object before anything reads it.
    static inline std::string INSIGHT_SERVICE_URL;
    static inline int INSIGHT_SENDING_DELAY = 3;
    static inline int INSIGHT_EVENT_LIFETIME = 3;
    static inline std::string TRAFFIC_SOURCE;

    // Applies the hosting page's launch parameters in their fixed order. A key that is present
    // replaces its field, an empty text included; an absent one leaves the field alone.
    static void applyLaunchParameters(const platform::Value& parameters);

    // Back to the initial values (tests).
    static void reset();
};

} // namespace bramble
