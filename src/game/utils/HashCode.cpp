/*
 * Hands out numbered keys from one counter and remembers which object got which. getKey() draws
 * from the same counter as nextKey(), so the numbers given to objects can have gaps. The map
 * orders weak pointers by owner, which keeps an entry's place stable after its object dies.
 */
#include "utils/HashCode.hpp"

#include <algorithm>

namespace bramble {

namespace {

constexpr std::size_t kFirstPrune = 64;

} // namespace

std::uint64_t HashCode::_KEY = 0;
std::map<std::weak_ptr<const void>, std::string, std::owner_less<>> HashCode::_keys;
std::size_t HashCode::_pruneAt = kFirstPrune;

std::string HashCode::nextKey()
{
    return PREFIX + std::to_string(_KEY++);
}

std::string HashCode::previewNextKey()
{
    return PREFIX + std::to_string(_KEY);
}

std::string HashCode::getKey(const std::shared_ptr<const void>& object)
{
    if (!object)
        return "";
    auto it = _keys.find(object);
    if (it != _keys.end())
        return it->second;
    // Sweeping only on insertion, and before the new entry goes in, keeps lookups of known objects
    // free of that cost.
    if (_keys.size() >= _pruneAt)
        prune();
    std::string key = nextKey();
    _keys.emplace(object, key);
    return key;
}

bool HashCode::hasKey(const std::shared_ptr<const void>& object)
{
    return object && _keys.find(object) != _keys.end();
}

void HashCode::prune()
{
    // Entries of dead objects only hold their control blocks; sweep them now and then.
    std::erase_if(_keys, [](const auto& entry) { return entry.first.expired(); });
    // Doubling makes sweeps rarer as the map grows: 100 survivors put the next one at 200 entries,
    // 10 survivors at the minimum of 64.
    _pruneAt = std::max(kFirstPrune, _keys.size() * 2);
}

void HashCode::reset()
{
    _KEY = 0;
    _keys.clear();
    _pruneAt = kFirstPrune;
}

} // namespace bramble
