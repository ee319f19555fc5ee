#include "platform/loading/XmlLoader.hpp"

#include <string_view>

namespace platform::loading {

Status XmlLoader::parse(Bytes bytes)
{
    auto document =
        xml::XmlDocument::parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!document)
        return Status::failure(url() + ": " + document.error());
    _content = std::move(document).value();
    return {};
}

} // namespace platform::loading
