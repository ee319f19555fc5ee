#include "models/ModelPacks.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Json.hpp"

#include <string>

namespace bramble {

using platform::Value;

bool ModelPacks::isPackList(const Value& list, const char* what) const
{
    bool records = list.isArray();
    for (const Value& entry : list.items())
        records = records && entry.isObject();
    if (!records)
        Log::w(std::string("Warning : ModelPacks :: ") + what +
                   " is not a list of packs; the packs stay as they were",
               this);
    return records;
}

void ModelPacks::setPacks(const Value& value)
{
    if (value.isNullish() || (value.isString() && value.asString().empty())) {
        _packs.clear();
        return;
    }
    if (!value.isString()) {
        Log::w("Warning : ModelPacks :: \"iaps\" is not a JSON text; the packs stay as they were", this);
        return;
    }
    auto parsed = platform::parseJson(value.asString());
    if (!parsed) {
        Log::w("Warning : ModelPacks :: \"iaps\" does not read as JSON (" + parsed.error() +
                   "); the packs stay as they were",
               this);
        return;
    }
    if (!isPackList(parsed.value(), "\"iaps\""))
        return;
    std::vector<std::shared_ptr<VOPack>> packs;
    for (const Value& entry : parsed.value().items()) {
        auto pack = std::make_shared<VOPack>();
        pack->setObject(entry);
        packs.push_back(std::move(pack));
    }
    _packs = std::move(packs);
}

void ModelPacks::setPacksFB(const Value& value)
{
    if (value.isNullish()) {
        _packs.clear();
        return;
    }
    if (!isPackList(value, "\"FBCredits\""))
        return;
    std::vector<std::shared_ptr<VOPack>> packs;
    for (const Value& entry : value.items()) {
        auto pack = std::make_shared<VOPack>();
        pack->setId(std::to_string(packs.size()));
        pack->setObjectFB(entry);
        packs.push_back(std::move(pack));
    }
    _packs = std::move(packs);
}

} // namespace bramble
