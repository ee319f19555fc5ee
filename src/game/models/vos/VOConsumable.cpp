/*
 * Maps a consumable to and from a plain object under the same two keys, "id" and "type".
 */
#include "models/vos/VOConsumable.hpp"

namespace bramble {

platform::Value VOConsumable::getObject() const
{
    return platform::Value::object({{"id", _id}, {"type", _type}});
}

void VOConsumable::setObject(const platform::Value& value)
{
    fill(value, "id", _id);
    fill(value, "type", _type);
}

} // namespace bramble
