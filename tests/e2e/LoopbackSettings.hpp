#pragma once

#include <utility>

namespace e2e {

// Every service address of a test run on a closed loopback port, so no run reaches outside.
inline constexpr std::pair<const char*, const char*> kLoopbackSettings[] = {
    {"BRAMBLE_SETTING_NET_PROBE_URL", "http://127.0.0.1:9/"},
    {"BRAMBLE_SETTING_CLOUD_HOST_PROD", "http://127.0.0.1:9"},
    {"BRAMBLE_SETTING_CLOUD_HOST_PREPROD", "http://127.0.0.1:9"},
    {"BRAMBLE_SETTING_CLOUD_HOST_DEVELOPMENT", "http://127.0.0.1:9"},
    {"BRAMBLE_SETTING_INSIGHT_URL", "http://127.0.0.1:9/"},
    {"BRAMBLE_SETTING_SOCIAL_STANDIN_URL", "http://127.0.0.1:9"},
};

} // namespace e2e
