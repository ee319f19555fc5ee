#include "models/ModelMarketing.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Json.hpp"

namespace bramble {

using platform::Value;

void ModelMarketing::setMarketing(const Value& marketing)
{
    _settings.clear();
    if (marketing.isNullish() || (marketing.isString() && marketing.asString().empty()))
        return;
    auto parsed = marketing.isString() ? platform::parseJson(marketing.asString())
                                       : platform::Result<Value>::failure("not a text");
    if (!parsed || !parsed.value().isArray()) {
        Log::w(
            "Warning : ModelMarketing :: the server's marketing settings are not a JSON list; none are kept",
            this);
        return;
    }
    for (const Value& entry : parsed.value().items()) {
        if (!entry.isObject() || !entry.has("key") || entry["key"].isNullish())
            continue;
        _settings.push_back({entry["key"].toText(), entry["value"]});
    }
}

} // namespace bramble
