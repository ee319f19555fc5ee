/*
 * Keeps the worlds in a plain list searched from the front, so when two share an id the one added
 * first is found.
 */
#include "models/vos/VOWorlds.hpp"

namespace bramble {

std::shared_ptr<VOWorlds> VOWorlds::cloneAsVOWorlds() const
{
    auto copy = std::make_shared<VOWorlds>();
    for (const auto& world : _worlds)
        copy->_worlds.push_back(world ? world->cloneAsVOWorld() : nullptr);
    return copy;
}

void VOWorlds::addWorld(std::shared_ptr<VOWorld> world)
{
    _worlds.push_back(std::move(world));
}

std::shared_ptr<VOWorld> VOWorlds::getWorldById(std::int32_t id) const
{
    for (const auto& world : _worlds)
        if (world && world->id() == id)
            return world;
    return nullptr;
}

// Changes to the races of the returned clone leave the stored world alone, but its gradients are
// still shared.
std::shared_ptr<VOWorld> VOWorlds::getClonedWorldById(std::int32_t id) const
{
    auto world = getWorldById(id);
    return world ? world->cloneAsVOWorld() : nullptr;
}

} // namespace bramble
