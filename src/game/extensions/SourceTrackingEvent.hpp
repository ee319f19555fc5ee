/*
 * Carries an install source and its timestamp to listeners, both set at construction and only read
 * afterwards.
 */
#pragma once

#include "platform/core/Event.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace bramble {

// The install source, or that there is nothing (more) to report.
class SourceTrackingEvent : public platform::Event {
public:
    static constexpr const char* APPLICATION_INSTALL = "application_install";
    // SourceTracking sends this type without data, so utm() is empty and timestamp() is -1.
    static constexpr const char* APPLICATION_INSTALL_TRACKED = "application_install_tracked";

    explicit SourceTrackingEvent(std::string type, std::string utm = {}, std::int32_t timestamp = -1)
        : Event(std::move(type)), _utm(std::move(utm)), _timestamp(timestamp)
    {
    }

    // Copies through the derived type, so the source and timestamp survive in the clone.
    std::shared_ptr<platform::Event> clone() const override { return std::make_shared<SourceTrackingEvent>(*this); }

    const std::string& utm() const { return _utm; }
    std::int32_t timestamp() const { return _timestamp; }

private:
    std::string _utm;
    std::int32_t _timestamp;
};

} // namespace bramble
