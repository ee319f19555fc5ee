#pragma once

namespace bramble {

// Marks the in-app consoles.
class IConsole {
public:
    virtual ~IConsole() = default;
};

} // namespace bramble
