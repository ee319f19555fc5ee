// Reads arbitrary bytes as an XML document, visits every element and attribute the way the
// game's readers do, and checks that what the document writes reads back to the same text.

#include "platform/core/Value.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

using platform::xml::XmlDocument;
using platform::xml::XmlNode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = XmlDocument::parse(text, 1u << 20);
    if (!parsed.ok()) {
        if (parsed.error().empty())
            std::abort();
        return 0;
    }
    const XmlDocument& doc = parsed.value();

    // Explicit stack: the nesting depth is the input's choice.
    std::vector<XmlNode> pending{doc.root()};
    while (!pending.empty()) {
        XmlNode node = pending.back();
        pending.pop_back();
        if (node.empty())
            std::abort();
        for (const auto& [name, value] : node.attributes()) {
            if (!node.hasAttribute(name) || node.attribute(name) != value)
                std::abort();
            (void)node.attributeNumber(name);
            (void)node.attributeInt(name);
        }
        (void)node.text();
        auto children = node.children();
        for (const XmlNode& c : children)
            if (c.parent() != node || node.child(c.name()).empty())
                std::abort();
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }

    std::string written = doc.toString();
    auto again = XmlDocument::fromValue(doc.toValue());
    if (!again.ok() || again.value().toString() != written)
        std::abort();
    return 0;
}
