#pragma once

#include "platform/xml/XmlNode.hpp"

#include <string_view>

namespace bramble {

// Whether the element has that property: "@name" an attribute, a plain name a child element.
// False for the empty node and for the empty name.
bool hasProperty(const platform::xml::XmlNode& node, std::string_view name);

} // namespace bramble
