#include "utils/cloud/verifyCloudData.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "utils/cloud/CloudDataLimits.hpp"
#include "utils/cloud/cloudDataSignature.hpp"

#include <string>

namespace bramble {

namespace {

bool rejected(const std::string& reason)
{
    Log::w("verifyCloudData -> envelope rejected: " + reason);
    return false;
}

} // namespace

bool verifyCloudData(const platform::Value& envelope)
{
    // Being told to apply no save at all is no defect worth a warning.
    if (envelope.isNullish())
        return false;
    if (!envelope.isObject())
        return rejected("not an object");
    const platform::Value& save = envelope.get("save");
    const platform::Value& hash = envelope.get("hash");
    if (!save.isString())
        return rejected("no payload text");
    if (!hash.isString())
        return rejected("no hash text");
    if (save.asString().size() > CloudDataLimits{}.maxSaveText)
        return rejected("payload of " + std::to_string(save.asString().size()) +
                        " characters is over the cap");
    const platform::Value& index = envelope.get("index");
    // A fraction or a text would be cut to a whole number by the runtime's reading too, but a
    // value far outside the int range must not wrap into 0 to 6.
    double position = index.toNumber();
    if (!(position > -1 && position < CLOUD_DATA_SALT_COUNT))
        return rejected("salt position out of range");
    std::optional<std::string> signature = cloudDataSignature(save.asString(), index.toInt());
    if (!signature)
        return rejected("salt position out of range");
    if (*signature != hash.asString())
        return rejected("hash does not match the payload");
    return true;
}

} // namespace bramble
