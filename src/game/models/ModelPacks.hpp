#pragma once

#include "models/vos/VOPack.hpp"
#include "platform/core/Value.hpp"

#include <memory>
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

    const std::vector<std::shared_ptr<VOPack>>& packs() const { return _packs; }

private:
    // Whether every entry is a record; a warning names the list otherwise.
    bool isPackList(const platform::Value& list, const char* what) const;

    std::vector<std::shared_ptr<VOPack>> _packs;
};

} // namespace bramble
