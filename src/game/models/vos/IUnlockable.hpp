#pragma once

namespace bramble {

// Something the player unlocks once and keeps: sponsors.
class IUnlockable {
public:
    virtual ~IUnlockable() = default;

    virtual bool unlocked() const = 0;
    virtual void setUnlocked(bool unlocked) = 0;
};

} // namespace bramble
