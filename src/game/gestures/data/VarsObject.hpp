#pragma once

#include "gestures/utils/TouchList.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace bramble {

class Gesture;
class GestureEvent;

using OnTouchFunction = std::function<void(const TouchList&)>;
using OnTriggerFunction = std::function<void(GestureEvent&)>;

// A manager's vars: key texts to values, kept in the order the keys were first set, which is
// the order the manager builds its recognisers in.
class VarsObject {
public:
    using Value =
        std::variant<std::nullptr_t, bool, std::shared_ptr<Gesture>, OnTouchFunction, OnTriggerFunction>;
    using Entry = std::pair<std::string, Value>;

    // A key already there keeps its place.
    void set(std::string_view key, Value value);
    bool remove(std::string_view key);
    // Null when the key is absent.
    const Value* get(std::string_view key) const;
    bool has(std::string_view key) const { return get(key) != nullptr; }

    // The description under the key, or null.
    std::shared_ptr<Gesture> gesture(std::string_view key) const;

    const std::vector<Entry>& entries() const { return _entries; }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

private:
    std::vector<Entry> _entries;
};

} // namespace bramble
