#pragma once

#include <string>
#include <string_view>

namespace bramble {

// Random identifiers: the SHA-1 of a fresh seed, upper-cased and laid into a pattern of "X".
class UIDUtils {
public:
    UIDUtils() = delete;

    static inline const std::string DEFAULT_PATTERN = "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX";
    // Stands for the runtime's capability description in the seed.
    static inline const std::string CAPABILITIES = "desktop; os=Linux; audio=yes; touch=no";

    // Each "X" takes the next of the digest's 40 digits; other characters are copied. An "X"
    // past the 40th gives nothing. Every call consumes one HashCode key.
    static std::string generate(std::string_view pattern = DEFAULT_PATTERN);
};

} // namespace bramble
