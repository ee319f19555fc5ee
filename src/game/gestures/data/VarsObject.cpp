/*
 * Keeps the vars in a small vector searched from the front, so the order of first setting
 * survives, which a sorted map would lose.
 */
#include "gestures/data/VarsObject.hpp"

#include <algorithm>

namespace bramble {

void VarsObject::set(std::string_view key, Value value)
{
    auto at = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    if (at != _entries.end())
        at->second = std::move(value);
    else
        _entries.emplace_back(std::string(key), std::move(value));
}

bool VarsObject::remove(std::string_view key)
{
    return std::erase_if(_entries, [&](const Entry& e) { return e.first == key; }) > 0;
}

const VarsObject::Value* VarsObject::get(std::string_view key) const
{
    auto at = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    // The pointer leads into the vector, so a later set() or remove() may leave it dangling.
    return at == _entries.end() ? nullptr : &at->second;
}

std::shared_ptr<Gesture> VarsObject::gesture(std::string_view key) const
{
    const Value* value = get(key);
    if (!value)
        return nullptr;
    // A key holding another kind of value, such as a flag, answers null just like an absent one.
    auto* description = std::get_if<std::shared_ptr<Gesture>>(value);
    return description ? *description : nullptr;
}

} // namespace bramble
