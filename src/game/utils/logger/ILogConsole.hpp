#pragma once

#include <string>

namespace bramble {

// The in-app console that `log` writes to, once one is installed with installLogConsole().
class ILogConsole {
public:
    virtual ~ILogConsole() = default;
    virtual void log(const std::string& text) = 0;
    virtual void clear() = 0;
};

} // namespace bramble
