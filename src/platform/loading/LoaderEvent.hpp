#pragma once

#include "platform/core/Event.hpp"

#include <memory>
#include <string>

namespace platform::loading {

// What a loader item reports about its load; an error carries the reason as text.
class LoaderEvent : public Event {
public:
    static constexpr const char* OPEN = "open";
    static constexpr const char* PROGRESS = "progress";
    // The content can be used, though it may still be arriving (sounds).
    static constexpr const char* INIT = "init";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ERROR = "error";

    explicit LoaderEvent(std::string type, std::string text = {})
        : Event(std::move(type)), _text(std::move(text))
    {
    }

    const std::string& text() const { return _text; }

    std::shared_ptr<Event> clone() const override { return std::make_shared<LoaderEvent>(*this); }

private:
    std::string _text;
};

} // namespace platform::loading
