#pragma once

namespace bramble {

// What the buy panel needs to offer adopt, equip and unequip on something owned.
class IEquipable {
public:
    virtual ~IEquipable() = default;

    virtual bool equipped() const = 0;
    virtual void setEquipped(bool equipped) = 0;
    virtual bool adopted() const = 0;
    virtual void setAdopted(bool adopted) = 0;
};

} // namespace bramble
