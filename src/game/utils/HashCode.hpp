#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace bramble {

// A process-wide counter of keys "KEY0", "KEY1", ..., and one such key per object.
// Objects are held weakly: a key goes with its object, and a new object never inherits it.
class HashCode {
public:
    HashCode() = delete;

    static inline const std::string PREFIX = "KEY";

    static std::string nextKey();
    static std::string previewNextKey();
    // The object's key, given on the first call. A null object has none: "".
    static std::string getKey(const std::shared_ptr<const void>& object);
    static bool hasKey(const std::shared_ptr<const void>& object);

    // Counter back to 0 and every key forgotten (tests).
    static void reset();

private:
    static void prune();

    static std::uint64_t _KEY;
    static std::map<std::weak_ptr<const void>, std::string, std::owner_less<>> _keys;
    static std::size_t _pruneAt;
};

} // namespace bramble
