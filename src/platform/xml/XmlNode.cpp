/*
 * Answers queries about one element through a raw pugixml pointer, held together with a shared
 * pointer to the tree that owns the memory behind it. Queries test for the empty node before they
 * touch pugixml, and lookups without a match return that same empty node, which is what lets calls
 * be chained. Nodes reached from a node share its tree. The numeric readers fetch the attribute's
 * text and leave the conversion to Value.
 */
#include "platform/xml/XmlNode.hpp"

#include "platform/core/Value.hpp"
#include "platform/xml/XmlTree.hpp"

#include <pugixml.hpp>

namespace platform::xml {

namespace {

// Without a match this gives pugixml's null attribute, which tests false and whose value() is "",
// so callers need no branch for a missing one.
pugi::xml_attribute findAttribute(pugi::xml_node node, std::string_view name)
{
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        if (name == a.name())
            return a;
    return {};
}

// Collects into a string without going through a stream.
struct StringWriter : pugi::xml_writer {
    std::string out;
    // pugixml hands over its output in pieces, so each call appends.
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

} // namespace

// A null node drops the tree as well, so an empty node keeps no document in memory.
XmlNode::XmlNode(std::shared_ptr<const XmlTree> tree, pugi::xml_node_struct* node)
    : _tree(node ? std::move(tree) : nullptr), _node(node)
{
}

XmlNode XmlNode::wrap(pugi::xml_node_struct* node) const
{
    return XmlNode(_tree, node);
}

std::string XmlNode::name() const
{
    return empty() ? std::string() : pugi::xml_node(_node).name();
}

std::string XmlNode::attribute(std::string_view name) const
{
    if (empty())
        return {};
    return findAttribute(pugi::xml_node(_node), name).value();
}

bool XmlNode::hasAttribute(std::string_view name) const
{
    // Tells a missing attribute from one written as "", which attribute() reads alike.
    return !empty() && findAttribute(pugi::xml_node(_node), name);
}

std::vector<XmlNode::Attribute> XmlNode::attributes() const
{
    std::vector<Attribute> out;
    if (empty())
        return out;
    for (pugi::xml_attribute a : pugi::xml_node(_node).attributes())
        out.emplace_back(a.name(), a.value());
    return out;
}

double XmlNode::attributeNumber(std::string_view name) const
{
    return Value(attribute(name)).toNumber();
}

std::int32_t XmlNode::attributeInt(std::string_view name) const
{
    return Value(attribute(name)).toInt();
}

std::uint32_t XmlNode::attributeUInt(std::string_view name) const
{
    return Value(attribute(name)).toUInt();
}

XmlNode XmlNode::child(std::string_view name) const
{
    if (empty())
        return {};
    // Text nodes have an empty name in pugixml; the type test keeps them from matching an empty
    // search name.
    for (pugi::xml_node c = pugi::xml_node(_node).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && name == c.name())
            return wrap(c.internal_object());
    return {};
}

std::vector<XmlNode> XmlNode::children() const
{
    std::vector<XmlNode> out;
    if (empty())
        return out;
    for (pugi::xml_node c = pugi::xml_node(_node).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            out.push_back(wrap(c.internal_object()));
    return out;
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const
{
    std::vector<XmlNode> out;
    if (empty())
        return out;
    for (pugi::xml_node c = pugi::xml_node(_node).first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && name == c.name())
            out.push_back(wrap(c.internal_object()));
    return out;
}

XmlNode XmlNode::parent() const
{
    if (empty())
        return {};
    pugi::xml_node p = pugi::xml_node(_node).parent();
    // Above the root element is the document itself, which is not an element.
    return p.type() == pugi::node_element ? wrap(p.internal_object()) : XmlNode();
}

std::string XmlNode::text() const
{
    if (empty())
        return {};
    std::string out;
    for (pugi::xml_node c = pugi::xml_node(_node).first_child(); c; c = c.next_sibling()) {
        // The first child element settles the answer, and text gathered before it is dropped in
        // favour of the whole element. "<a>x<![CDATA[y]]></a>" gives "xy", while "<a>x<b/></a>"
        // gives its full markup, the outer tags included.
        switch (c.type()) {
        case pugi::node_element:
            return toXmlString();
        case pugi::node_pcdata:
        case pugi::node_cdata:
            out += c.value();
            break;
        default:
            break;
        }
    }
    return out;
}

std::string XmlNode::toXmlString() const
{
    if (empty())
        return {};
    StringWriter writer;
    pugi::xml_node(_node).print(writer, "", pugi::format_raw | pugi::format_no_declaration,
                                pugi::encoding_utf8);
    // A member of a local object is not moved on return by itself; without std::move the string
    // would be copied.
    return std::move(writer.out);
}

} // namespace platform::xml
