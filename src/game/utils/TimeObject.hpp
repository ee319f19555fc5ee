#pragma once

#include <string>

namespace bramble {

// A duration in whole seconds split into hours, minutes and seconds, each with its two-digit
// text. Hours go past 24 and past two digits; a negative total gives negative parts, whose texts
// are the plain negative numbers.
class TimeObject {
public:
    explicit TimeObject(int time = 0);

    int time() const { return _time; }
    void setTime(int time);

    int hours() const { return _hours; }
    int minuts() const { return _minuts; }
    int seconds() const { return _seconds; }
    const std::string& hoursStr() const { return _hoursStr; }
    const std::string& minutsStr() const { return _minutsStr; }
    const std::string& secondsStr() const { return _secondsStr; }

    // The catalogue's "GENERIC_COUNT" with "%h", "%m" and "%s" filled in.
    std::string toString() const;
    // The text with every "%h", "%m" and "%s" replaced by the two-digit parts.
    std::string format(std::string text) const;

private:
    int _time = 0;
    int _hours = 0;
    int _minuts = 0;
    int _seconds = 0;
    std::string _hoursStr;
    std::string _minutsStr;
    std::string _secondsStr;
};

} // namespace bramble
