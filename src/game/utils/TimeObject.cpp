#include "utils/TimeObject.hpp"

#include "consts/TextKeys.hpp"
#include "platform/text/Translations.hpp"

#include <string_view>

namespace bramble {

namespace {

std::string twoDigits(int part)
{
    std::string text = std::to_string(part);
    return text.size() == 1 ? "0" + text : text;
}

void replaceAll(std::string& text, std::string_view pattern, const std::string& by)
{
    for (std::size_t at = text.find(pattern); at != std::string::npos;
         at = text.find(pattern, at + by.size())) {
        text.replace(at, pattern.size(), by);
    }
}

} // namespace

TimeObject::TimeObject(int time)
{
    setTime(time);
}

void TimeObject::setTime(int time)
{
    // Integer division cuts towards zero, so a negative total splits into negative parts.
    _time = time;
    _hours = time / 3600;
    const int rest = time - _hours * 3600;
    _minuts = rest / 60;
    _seconds = rest - _minuts * 60;
    _hoursStr = twoDigits(_hours);
    _minutsStr = twoDigits(_minuts);
    _secondsStr = twoDigits(_seconds);
}

std::string TimeObject::toString() const
{
    std::string text = platform::text::Translations::translate(TextKeys::GENERIC_COUNT);
    replaceAll(text, "%h", _hoursStr);
    replaceAll(text, "%m", _minutsStr);
    replaceAll(text, "%s", _secondsStr);
    return text;
}

} // namespace bramble
