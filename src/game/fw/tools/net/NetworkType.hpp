#pragma once

namespace bramble {

// The connection kinds that the system properties report.
class NetworkType {
public:
    NetworkType() = delete;

    static constexpr const char* TYPE_WEB = "web";
    static constexpr const char* TYPE_WIFI = "wifi";
    static constexpr const char* TYPE_3G = "3g";
    static constexpr const char* TYPE_UNKNOWN = "unknown";
    static constexpr const char* TYPE_NONE = "none";
};

} // namespace bramble
