/*
 * Undoes the steps of encodeCloudData() in reverse and stops at the first that fails. The hash is
 * not looked at here, so verifyCloudData() has to be called beforehand. Each failure passes
 * through refused(), which both logs the reason and returns it to the caller.
 */
#include "utils/cloud/decodeCloudData.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Amf3Reader.hpp"
#include "platform/core/Base64.hpp"
#include "platform/core/Compression.hpp"
#include "utils/security/ROT128.hpp"

#include <string>

namespace bramble {

namespace {

platform::Result<platform::Value> refused(const std::string& reason)
{
    std::string message = "decodeCloudData -> " + reason;
    Log::w(message);
    return platform::Result<platform::Value>::failure(std::move(message));
}

} // namespace

platform::Result<platform::Value> decodeCloudData(const platform::Value& envelope,
                                                  const CloudDataLimits& limits)
{
    const platform::Value& save = envelope.get("save");
    if (!save.isString())
        return refused("the envelope has no payload text");
    // Tested before decoding, so an oversized text costs no decoding work or memory.
    if (save.asString().size() > limits.maxSaveText)
        return refused("payload of " + std::to_string(save.asString().size()) +
                       " characters is over the cap");
    auto compressed = platform::base64Decode(save.asString());
    if (!compressed)
        return refused("payload is not Base64: " + compressed.error());
    // A small payload can expand enormously, so the output has its own cap besides the one on the
    // text.
    auto bytes = platform::lzmaUncompress(compressed.value(), limits.maxUncompressed);
    if (!bytes)
        return refused("payload does not uncompress: " + bytes.error());
    // Changes the bytes in place. It belongs between these two steps because the encoder scrambled
    // the AMF3 bytes before compressing them.
    ROT128(&bytes.value());
    auto object = platform::readAmf3(bytes.value(), platform::Amf3Externals::standard(), limits.amf);
    if (!object)
        return refused("payload does not read as AMF3: " + object.error());
    return std::move(object).value();
}

} // namespace bramble
