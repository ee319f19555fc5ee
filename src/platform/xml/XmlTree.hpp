#pragma once

#include <pugixml.hpp>

namespace platform::xml {

// The parsed tree that documents and their nodes share. Private to the XML layer, so that
// pugixml stays out of the public headers.
struct XmlTree {
    pugi::xml_document doc;
};

} // namespace platform::xml
