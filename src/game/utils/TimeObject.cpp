/*
 * Splits a number of seconds once, in setTime(), and keeps both the numbers and their texts, so
 * that format() and the getters only read stored parts.
 */
#include "utils/TimeObject.hpp"

#include "consts/TextKeys.hpp"
#include "utils/replaceText.hpp"
#include "platform/text/Translations.hpp"


namespace bramble {

namespace {

std::string twoDigits(int part)
{
    std::string text = std::to_string(part);
    // Pads by text length, not by value: "5" becomes "05", while "-5" and "100" stay as they are.
    return text.size() == 1 ? "0" + text : text;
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
    // For 3725 this gives 1 hour, a rest of 125, then 2 minutes and 5 seconds: "01", "02", "05".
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
    return format(platform::text::Translations::translate(TextKeys::GENERIC_COUNT));
}

std::string TimeObject::format(std::string text) const
{
    // The inserted texts hold only digits or a minus sign, so a later pass cannot match inside
    // them.
    text = replaceAll(std::move(text), "%h", _hoursStr);
    text = replaceAll(std::move(text), "%m", _minutsStr);
    text = replaceAll(std::move(text), "%s", _secondsStr);
    return text;
}

} // namespace bramble
