/*
 * Accepts non-empty ASCII names; the first other character, such as '/' or '.', rejects the whole
 * name.
 */
#include "vantel/utils/AssetName.hpp"

namespace bramble {

bool isAssetName(std::string_view name)
{
    if (name.empty())
        return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace bramble
