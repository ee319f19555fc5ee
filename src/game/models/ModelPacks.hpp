#pragma once

#include "models/vos/VOPack.hpp"
#include "models/vos/VOProductInfo.hpp"
#include "platform/core/Value.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

// The currency packs on offer, as the server's configuration lists them at every cloud
// authentication: its "iaps" JSON text on mobile, its "FBCredits" list on the web and desktop
// builds. A malformed list is refused with a warning and the packs on offer stay as they were.
class ModelPacks {
public:
    virtual ~ModelPacks() = default;

    // Mobile: one pack per entry of the JSON array in the text; null or "" leaves no packs.
    void setPacks(const platform::Value& value);
    // Web and desktop: one pack per entry, its id the entry's position; null leaves no packs.
    void setPacksFB(const platform::Value& value);

    // Mobile: copies the store's prices into the packs of the same product id and keeps only
    // those, sorted by order. Packs without a price leave until the next setPacks.
    void setProductsInfos(const std::vector<std::shared_ptr<VOProductInfo>>& infos);

    std::vector<std::string> getProductsIds() const;
    using Condition = std::function<bool(const VOPack&)>;
    // Copies of the packs for which the condition holds, in list order.
    std::vector<std::shared_ptr<VOPack>> getClonedPacksByCond(const Condition& condition) const;
    static bool ifActive(const VOPack& pack) { return pack.active(); }
    std::vector<std::shared_ptr<VOPack>> getClonedPacks() const;
    // The last pack with that id (a copy when asked), or null.
    std::shared_ptr<VOPack> getPackById(const std::string& id, bool isCloned = false) const;
    std::shared_ptr<VOPack> getPackByProductId(const std::string& productId, bool isCloned = false) const;

    const std::vector<std::shared_ptr<VOPack>>& packs() const { return _packs; }
    void setPacksList(std::vector<std::shared_ptr<VOPack>> packs) { _packs = std::move(packs); }

private:
    // Whether every entry is a record; a warning names the list otherwise.
    bool isPackList(const platform::Value& list, const char* what) const;
    std::shared_ptr<VOPack> lastPack(const std::function<bool(const VOPack&)>& match, bool isCloned) const;

    std::vector<std::shared_ptr<VOPack>> _packs;
};

} // namespace bramble
