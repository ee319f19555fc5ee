/*
 * Keeps one list of shared packs, which each setter replaces whole. On mobile the order is
 * setPacks, then getProductsIds for the store's question, then setProductsInfos with its answer,
 * which narrows the list to the priced packs. Lookups by id or product search that list from its
 * end and return either the listed pack itself or a clone.
 */
#include "models/ModelPacks.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Json.hpp"

#include <algorithm>
#include <string>

namespace bramble {

using platform::Value;

bool ModelPacks::isPackList(const Value& list, const char* what) const
{
    // One entry that is not an object refuses the whole list. An empty array passes, and so
    // empties the packs.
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
    // The new list is built aside and moved in at the end, so no refusal above leaves it half
    // filled.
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
        // The size is read before the push, so the first pack gets "0" and the second "1".
        pack->setId(std::to_string(packs.size()));
        pack->setObjectFB(entry);
        packs.push_back(std::move(pack));
    }
    _packs = std::move(packs);
}

void ModelPacks::setProductsInfos(const std::vector<std::shared_ptr<VOProductInfo>>& infos)
{
    // Gathered aside because the lookup below still needs the full list. Infos that are null or
    // match no pack are skipped, and an empty answer leaves no packs.
    std::vector<std::shared_ptr<VOPack>> priced;
    for (auto info = infos.rbegin(); info != infos.rend(); ++info) {
        if (!*info)
            continue;
        auto pack = getPackByProductId((*info)->productId());
        if (!pack)
            continue;
        // This is the listed pack, not a clone, so whoever already holds it sees the price too.
        pack->setPriceMicros((*info)->priceMicros());
        // Prices arrive in millionths of the currency unit: 4990000 becomes 4.99.
        pack->setPrice((*info)->priceMicros() / 1000000.0);
        pack->setPriceString((*info)->priceString());
        pack->setCurrency((*info)->currency());
        priced.push_back(std::move(pack));
    }
    // Packs of equal order keep the sequence of the loop above, which is the reverse of the
    // store's.
    std::stable_sort(priced.begin(), priced.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
    _packs = std::move(priced);
}

std::vector<std::string> ModelPacks::getProductsIds() const
{
    std::vector<std::string> ids;
    // Inactive packs are included: active() is not tested here.
    for (const auto& pack : _packs)
        ids.push_back(pack->productId());
    return ids;
}

std::vector<std::shared_ptr<VOPack>> ModelPacks::getClonedPacksByCond(const Condition& condition) const
{
    std::vector<std::shared_ptr<VOPack>> copies;
    // An empty condition accepts every pack, which getClonedPacks relies on.
    for (const auto& pack : _packs)
        if (!condition || condition(*pack))
            copies.push_back(pack->clonePack());
    return copies;
}

std::vector<std::shared_ptr<VOPack>> ModelPacks::getClonedPacks() const
{
    return getClonedPacksByCond(nullptr);
}

std::shared_ptr<VOPack> ModelPacks::lastPack(const std::function<bool(const VOPack&)>& match,
                                             bool isCloned) const
{
    // Without isCloned the caller shares the listed pack and its changes show in the list;
    // setProductsInfos depends on this to write prices.
    for (auto pack = _packs.rbegin(); pack != _packs.rend(); ++pack)
        if (match(**pack))
            return isCloned ? (*pack)->clonePack() : *pack;
    return nullptr;
}

std::shared_ptr<VOPack> ModelPacks::getPackById(const std::string& id, bool isCloned) const
{
    return lastPack([&id](const VOPack& pack) { return pack.id() == id; }, isCloned);
}

std::shared_ptr<VOPack> ModelPacks::getPackByProductId(const std::string& productId, bool isCloned) const
{
    return lastPack([&productId](const VOPack& pack) { return pack.productId() == productId; }, isCloned);
}

} // namespace bramble
