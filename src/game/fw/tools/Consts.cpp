/*
 * Fills the static settings from the launch parameters and restores their defaults. The order of
 * the version keys matters, since later ones build on or replace earlier ones.
 */
#include "fw/tools/Consts.hpp"

namespace bramble {

void Consts::applyLaunchParameters(const platform::Value& parameters)
{
    auto apply = [&](const char* key, std::string& field) {
        if (parameters.has(key))
            field = parameters[key].toText();
    };
    apply("source", TRAFFIC_SOURCE);
    apply("cloudServiceName", CLOUD_SERVICE_NAME);
    apply("insightPath", INSIGHT_SERVICE_URL);
    apply("gamePath", BASE_URL);
    apply("accessToken", ACCESS_TOKEN);
    apply("nid", USER_NID);
    if (parameters.has("appId"))
        APP_ID = parameters["appId"].toInt(); // a text that is not a number gives 0
    apply("id", ID);
    apply("ua", USER_AGENT);
    apply("version", VERSION);
    // Comes after "version" so that it wins: "1.2" there and "1.3" here leave VERSION at "1.3".
    apply("swfVersion", VERSION);
    // Overwritten on each call, unlike the other fields: without its key it takes VERSION, so it
    // must follow both version keys.
    MP3_VERSION = parameters.has("mp3Version") ? parameters["mp3Version"].toText() : VERSION;
    apply("locale", LOCALE);
}

// These values repeat the initializers in the header; a change to one must be made in the other.
void Consts::reset()
{
    DEBUG = false;
    BASE_URL.clear();
    XML_PATH = "xml/";
    SOUNDS_PATH = "sounds/";
    MO_PATH = "locale/";
    FRAMEWORK_CONFIG_XML = "fw-config.xml";
    LANG.clear();
    LANG_FOLDER.clear();
    LOCALE.clear();
    VERSION = "debug";
    MP3_VERSION = "debug";
    USER_AGENT.clear();
    USER_NID.clear();
    ACCESS_TOKEN.clear();
    APP_ID = -1;
    ID.clear();
    CLOUD_SERVICE_NAME = "CloudService";
    INSIGHT_SERVICE_URL.clear();
    INSIGHT_SENDING_DELAY = 3;
    INSIGHT_EVENT_LIFETIME = 3;
    TRAFFIC_SOURCE.clear();
}

} // namespace bramble
