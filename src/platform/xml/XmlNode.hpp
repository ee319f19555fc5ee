#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace platform::xml {

struct XmlTree;
class XmlDocument;

// An element of a parsed document, or the empty node that lookups give when nothing matches.
// Every query on the empty node answers "" / 0 / an empty list, so chains such as
// doc.root().child("user").child("ticketTime").text() never need a check on the way.
// A node keeps its document alive; it is a cheap copy (a shared pointer and a tree pointer).
//
// Names are compared as written, prefix included: the layer does not resolve namespaces.
class XmlNode {
public:
    using Attribute = std::pair<std::string, std::string>;

    XmlNode() = default;

    bool empty() const { return _node == nullptr; }
    explicit operator bool() const { return _node != nullptr; }

    std::string name() const;

    // The attribute's text, "" when it is missing (an empty list reads as "" in the runtime).
    std::string attribute(std::string_view name) const;
    bool hasAttribute(std::string_view name) const;
    std::vector<Attribute> attributes() const; // in document order

    // The runtime's Number(), int() and uint() of the attribute text: a missing or empty
    // attribute reads 0, "0x" prefixes hexadecimal, surrounding blanks are ignored, and a text
    // that is not a number is NaN for Number() and 0 for the integer forms.
    double attributeNumber(std::string_view name) const;
    std::int32_t attributeInt(std::string_view name) const;
    std::uint32_t attributeUInt(std::string_view name) const;

    // Child elements only (text is not a child here), in document order.
    XmlNode child(std::string_view name) const; // the first of that name, or the empty node
    std::vector<XmlNode> children() const;
    std::vector<XmlNode> children(std::string_view name) const;

    // The parent element; the empty node for the root element.
    XmlNode parent() const;

    // The runtime's toString(): for an element without child elements, its text and CDATA
    // joined ("" when it has none); for an element with child elements, the same as
    // toXmlString(). Text was trimmed of surrounding white space when the document was read.
    std::string text() const;

    // The element serialised without indentation or declaration; "" for the empty node.
    std::string toXmlString() const;

    // The same element of the same document.
    bool operator==(const XmlNode& other) const { return _node == other._node; }
    bool operator!=(const XmlNode& other) const { return _node != other._node; }

private:
    friend class XmlDocument;
    XmlNode(std::shared_ptr<const XmlTree> tree, pugi::xml_node_struct* node);
    XmlNode wrap(pugi::xml_node_struct* node) const;

    std::shared_ptr<const XmlTree> _tree;
    pugi::xml_node_struct* _node = nullptr;
};

} // namespace platform::xml
