/*
 * Writes a slot's id and three group names but reads back only the groups, so a fresh slot filled
 * from a plain form still needs setId().
 */
#include "models/vos/VOSlot.hpp"

namespace bramble {

platform::Value VOSlot::getObject() const
{
    return platform::Value::object({{"id", _id},
                                    {"groupItem", _groupItem},
                                    {"groupColorization", _groupColorization},
                                    {"groupResizing", _groupResizing}});
}

void VOSlot::setObject(const platform::Value& value)
{
    fill(value, "groupItem", _groupItem);
    fill(value, "groupColorization", _groupColorization);
    fill(value, "groupResizing", _groupResizing);
}

} // namespace bramble
