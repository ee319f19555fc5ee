/*
 * Packs a save object into a signed envelope that verifyCloudData() can check and
 * decodeCloudData() can read back. The order of the steps is a contract with the decoder: changing
 * one here makes envelopes unreadable there.
 */
#include "utils/cloud/encodeCloudData.hpp"

#include "platform/core/Amf3Writer.hpp"
#include "platform/core/Base64.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Compression.hpp"
#include "utils/cloud/cloudDataSignature.hpp"
#include "utils/getTimeStamp.hpp"
#include "utils/security/ROT128.hpp"

#include <algorithm>

namespace bramble {

platform::Value encodeCloudData(const platform::Value& object)
{
    platform::Bytes bytes = platform::writeAmf3(object);
    ROT128(&bytes);
    std::string save = platform::base64Encode(platform::lzmaCompress(bytes));
    // A scripted source may hand out 1.0 itself; that still means the last salt.
    int index = std::clamp(static_cast<int>(platform::random().next() * CLOUD_DATA_SALT_COUNT), 0,
                           CLOUD_DATA_SALT_COUNT - 1);
    // The signature covers the final Base64 text, so it is computed after encoding and before save
    // is moved into the envelope. If the index has no salt the hash is empty, and
    // verifyCloudData() rejects such an envelope while that salt is absent.
    std::string hash = cloudDataSignature(save, index).value_or("");
    return platform::Value::object({{"timestamp", getTimeStamp()},
                                    {"index", index},
                                    {"save", std::move(save)},
                                    {"hash", std::move(hash)},
                                    {"hashVersion", CLOUD_DATA_HASH_VERSION},
                                    {"tmp_credits", nullptr}});
}

} // namespace bramble
