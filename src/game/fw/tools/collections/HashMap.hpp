#pragma once

#include "fw/tools/collections/KeyHash.hpp"
#include "fw/tools/collections/NullTrait.hpp"
#include "fw/tools/log/IPackaged.hpp"
#include "fw/tools/log/Stringifier.hpp"

#include <concepts>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bramble {

// The game's map. Its counting rules are odd on purpose and callers rely on them: a key that
// holds null is stored (listed by keys(), counted by length()) but not present for
// containsKey(), so remove() leaves it alone and a later put() on it counts again.
//
// Keys are held strongly: the game keys its maps by texts and numbers only. A null key
// (nullptr, a null Value, an empty optional) is a programming error and throws.
//
// get(), put() and remove() answer std::nullopt for "no value", so a stored null (a null
// Value, nullptr) can be told from a missing key where the value type has a null.
//
// containsValue() needs values that can be compared; for values that cannot (functions) the
// per-value counts are not kept and containsValue() is not available.
template <class K, class V> class HashMap : public IPackaged {
public:
    HashMap() = default;

    std::size_t length() const { return _nSize; }
    bool empty() const { return _nSize == 0; }

    // The value the key held when it was present, else nullopt.
    std::optional<V> put(const K& key, V value)
    {
        if (NullTrait<K>::isNull(key))
            throw std::invalid_argument(".put() failed. key can't be null");
        std::optional<V> previous;
        if (present(key))
            previous = removePresent(key);
        ++_nSize;
        countValue(value);
        _oKeyDico.insert_or_assign(key, std::move(value));
        return previous;
    }

    // The stored value (null included), or nullopt when the key is not stored.
    std::optional<V> get(const K& key) const
    {
        if (NullTrait<K>::isNull(key))
            throw std::invalid_argument(".get() failed. key can't be null");
        auto it = _oKeyDico.find(key);
        if (it == _oKeyDico.end())
            return std::nullopt;
        return it->second;
    }

    // True while the key holds a non-null value.
    bool containsKey(const K& key) const
    {
        if (NullTrait<K>::isNull(key))
            throw std::invalid_argument(".containsKey() failed. key can't be null");
        return present(key);
    }

    bool containsValue(const V& value) const requires std::equality_comparable<V>
    {
        if constexpr (KeyHashable<V>) {
            return _oValueDico.find(value) != _oValueDico.end();
        } else {
            for (const auto& [v, count] : _oValueDico)
                if (v == value)
                    return true;
            return false;
        }
    }

    // The removed value when the key was present, else nullopt and no change.
    std::optional<V> remove(const K& key)
    {
        if (NullTrait<K>::isNull(key))
            throw std::invalid_argument(".containsKey() failed. key can't be null");
        if (!present(key))
            return std::nullopt;
        return removePresent(key);
    }

    std::vector<K> keys() const
    {
        std::vector<K> out;
        out.reserve(_oKeyDico.size());
        for (const auto& entry : _oKeyDico)
            out.push_back(entry.first);
        return out;
    }

    std::vector<V> values() const
    {
        std::vector<V> out;
        out.reserve(_oKeyDico.size());
        for (const auto& entry : _oKeyDico)
            out.push_back(entry.second);
        return out;
    }

    void clear()
    {
        _oKeyDico.clear();
        _oValueDico.clear();
        _nSize = 0;
    }

    std::string toString() const { return Stringifier::process(this); }
    std::string_view packageName() const override { return "fw.tools.collections"; }

private:
    // Counts per value: hashed where the value type hashes, a list where it only compares.
    struct NoCounts {
        void clear() {}
    };
    using ValueCounts = std::conditional_t<
        KeyHashable<V>, std::unordered_map<V, std::size_t, KeyHash<V>>,
        std::conditional_t<std::equality_comparable<V>, std::vector<std::pair<V, std::size_t>>, NoCounts>>;

    bool present(const K& key) const
    {
        auto it = _oKeyDico.find(key);
        return it != _oKeyDico.end() && !NullTrait<V>::isNull(it->second);
    }

    V removePresent(const K& key)
    {
        auto it = _oKeyDico.find(key);
        V value = std::move(it->second);
        _oKeyDico.erase(it);
        --_nSize;
        uncountValue(value);
        return value;
    }

    void countValue(const V& value)
    {
        if constexpr (KeyHashable<V>) {
            ++_oValueDico[value];
        } else if constexpr (std::equality_comparable<V>) {
            for (auto& [v, count] : _oValueDico)
                if (v == value) {
                    ++count;
                    return;
                }
            _oValueDico.emplace_back(value, 1);
        }
    }

    void uncountValue(const V& value)
    {
        if constexpr (KeyHashable<V>) {
            auto it = _oValueDico.find(value);
            if (it != _oValueDico.end() && --it->second == 0)
                _oValueDico.erase(it);
        } else if constexpr (std::equality_comparable<V>) {
            for (auto it = _oValueDico.begin(); it != _oValueDico.end(); ++it)
                if (it->first == value) {
                    if (--it->second == 0)
                        _oValueDico.erase(it);
                    return;
                }
        }
    }

    std::size_t _nSize = 0;
    std::unordered_map<K, V, KeyHash<K>> _oKeyDico;
    ValueCounts _oValueDico;
};

} // namespace bramble
