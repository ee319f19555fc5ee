#pragma once

#include <string_view>

namespace bramble {

// Names that end up in an asset path (families, types, atlas and skeleton names) can come from
// downloaded data: only letters, digits and '_' are taken, so no name can leave its folder.
bool isAssetName(std::string_view name);

} // namespace bramble
