/*
 * Builds an identifier by hashing a seed of wall time, fixed text, a random number and a counter
 * key, then dealing the digest's digits into the pattern. The default pattern uses 32 of them.
 */
#include "utils/UIDUtils.hpp"

#include "fw/tools/crypt/SHA1.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Value.hpp"
#include "utils/HashCode.hpp"

#include <limits>

namespace bramble {

std::string UIDUtils::generate(std::string_view pattern)
{
    // The key changes on every call until HashCode::reset(), so two calls within one millisecond
    // still have different seeds.
    std::string seed =
        platform::numberToText(platform::clock().wallMs()) + CAPABILITIES +
        platform::numberToText(platform::random().next() * std::numeric_limits<double>::max()) +
        HashCode::nextKey();
    // The digest's digits in lower case whatever SHA1's hex setting: they are upper-cased here.
    SHA1::Digest digest = SHA1::digest(SHA1::messageBytes(seed));
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    out.reserve(pattern.size());
    std::size_t taken = 0;
    for (char c : pattern) {
        if (c != 'X') {
            out += c;
            continue;
        }
        if (taken < 2 * digest.size()) {
            // Two digits come from each byte, high half first: digits 4 and 5 are both taken from
            // byte 2.
            std::uint8_t byte = digest[taken / 2];
            out += digits[taken % 2 == 0 ? byte >> 4 : byte & 15];
        }
        ++taken;
    }
    return out;
}

} // namespace bramble
