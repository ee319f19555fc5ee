/*
 * Keeps the loaded bytes unexamined as the content, so parsing never fails.
 */
#include "platform/loading/LibraryLoader.hpp"

namespace platform::loading {

Status LibraryLoader::parse(Bytes bytes)
{
    _content = std::move(bytes);
    return {};
}

} // namespace platform::loading
