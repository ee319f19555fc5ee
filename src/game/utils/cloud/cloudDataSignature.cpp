#include "utils/cloud/cloudDataSignature.hpp"

#include "config/ConfigCloud.hpp"
#include "fw/tools/crypt/SHA1.hpp"

namespace bramble {

std::optional<std::string> cloudDataSignature(std::string_view save, int index)
{
    std::optional<std::string> salt = ConfigCloud::getHASH(index);
    if (!salt)
        return std::nullopt;
    std::string text(save.rbegin(), save.rend());
    text += *salt;
    text += std::to_string(save.size());
    // Hex by hand rather than through SHA1's class-wide case setting: peers expect lower case.
    SHA1::Digest digest = SHA1::digest(SHA1::messageBytes(text));
    static const char* digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * digest.size());
    for (std::uint8_t byte : digest) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

} // namespace bramble
