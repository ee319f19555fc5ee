/*
 * Wraps OpenSSL's digests, HMAC, constant-time comparison and random source for callers that work
 * with text. Digests, HMACs and random bytes all leave through one hex encoder, and a failed
 * OpenSSL call gives an empty string instead of an exception.
 */
#include "Crypto.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <vector>

namespace cloudsvc {

namespace {

std::string hex(const unsigned char* data, std::size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High half first: the byte 0x3F becomes "3f".
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0x0F];
    }
    return out;
}

std::string digest(const EVP_MD* md, std::string_view text)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), out, &size, md, nullptr) != 1)
        return {};
    return hex(out, size);
}

} // namespace

std::string sha1Hex(std::string_view text)
{
    return digest(EVP_sha1(), text);
}

std::string sha256Hex(std::string_view text)
{
    return digest(EVP_sha256(), text);
}

std::string hmacSha256Hex(std::string_view key, std::string_view text)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), out, &size))
        return {};
    return hex(out, size);
}

bool sameSecret(std::string_view a, std::string_view b)
{
    // The lengths must match first, because CRYPTO_memcmp reads a.size() bytes from both texts.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string randomHex(std::size_t bytes)
{
    // The text is twice as long as the count: 16 bytes give 32 digits.
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        return {};
    return hex(buffer.data(), buffer.size());
}

std::int32_t randomPositiveInt32()
{
    std::uint32_t n = 0;
    while (n == 0) {
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&n), sizeof n) != 1)
            return 1;
        // Clears the sign bit so the cast cannot go negative. A draw of 0x80000000 becomes 0 here
        // and is drawn again.
        n &= 0x7FFFFFFFu;
    }
    return static_cast<std::int32_t>(n);
}

} // namespace cloudsvc
