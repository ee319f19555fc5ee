/*
 * Looks a name up on an XML element, as attribute or child depending on its first character.
 */
#include "utils/test/hasProperty.hpp"

namespace bramble {

bool hasProperty(const platform::xml::XmlNode& node, std::string_view name)
{
    if (node.empty() || name.empty())
        return false;
    if (name.front() == '@')
        return node.hasAttribute(name.substr(1));
    return !node.child(name).empty();
}

} // namespace bramble
