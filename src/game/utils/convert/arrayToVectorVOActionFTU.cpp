/*
 * Reserves room for the whole list once, then gives each element its own shared VOActionFTU, which
 * setObject fills before the pointer is stored.
 */
#include "utils/convert/arrayToVectorVOActionFTU.hpp"

namespace bramble {

std::vector<std::shared_ptr<VOActionFTU>> arrayToVectorVOActionFTU(const platform::Value& list)
{
    std::vector<std::shared_ptr<VOActionFTU>> actions;
    actions.reserve(list.items().size());
    for (const platform::Value& element : list.items()) {
        auto action = std::make_shared<VOActionFTU>();
        action->setObject(element);
        actions.push_back(std::move(action));
    }
    return actions;
}

} // namespace bramble
