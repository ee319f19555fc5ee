#pragma once

#include "models/vos/VOBase.hpp"
#include "models/vos/VOWorld.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace bramble {

// The list of worlds.
class VOWorlds : public VOBase {
public:
    using Worlds = std::vector<std::shared_ptr<VOWorld>>;

    // Clones of every world.
    std::shared_ptr<IVOBase> clone() const override { return cloneAsVOWorlds(); }
    std::shared_ptr<VOWorlds> cloneAsVOWorlds() const;

    void addWorld(std::shared_ptr<VOWorld> world);
    // The world itself, decor included; null when none has the id.
    std::shared_ptr<VOWorld> getWorldById(std::int32_t id) const;
    // A clone without decor; null when none has the id.
    std::shared_ptr<VOWorld> getClonedWorldById(std::int32_t id) const;

    const Worlds& worlds() const { return _worlds; }

private:
    Worlds _worlds;
};

} // namespace bramble
