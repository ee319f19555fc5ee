/*
 * Turns text into a checked pugixml tree and edits such trees by copying them. Parsing runs the
 * cheap size and NUL checks, then pugixml, then looks for exactly one top-level element, and last
 * walks the whole tree for repeated attributes; a tree that fails a step is dropped with an error
 * that gives the place where there is one. Documents and nodes share the finished tree through a
 * pointer to const. An edit therefore changes a full copy, which replaces the document's tree once
 * the change has succeeded.
 */
#include "platform/xml/XmlDocument.hpp"

#include "platform/xml/XmlTree.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

namespace platform::xml {

namespace {

// The runtime's defaults: no comments, processing instructions, declaration or document type;
// text trimmed. Fragment mode keeps text and extra elements at the top level, so that they are
// reported instead of being dropped without a word.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_trim_pcdata | pugi::parse_fragment;

std::string where(std::string_view text, std::ptrdiff_t offset)
{
    if (offset < 0)
        return "";
    // Clamped to the text's length, so the scan below cannot run past the end.
    auto end =
        static_cast<std::size_t>(std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size())));
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return " at offset " + std::to_string(offset) + " (line " + std::to_string(line) + ", column " +
           std::to_string(end - lineStart + 1) + ")";
}

Result<XmlDocument> failure(std::string_view text, std::string reason, std::ptrdiff_t offset)
{
    return Result<XmlDocument>::failure("XML: " + reason + where(text, offset));
}

bool sameName(const char* a, const char* b)
{
    // Comparing the first characters rejects most pairs without a call; an empty name is fine too,
    // as its first character is the terminator.
    return a[0] == b[0] && std::strcmp(a, b) == 0;
}

// The name of an attribute that appears twice on the element, or nullptr.
const char* repeatedAttribute(pugi::xml_node element)
{
    // With fewer than two attributes nothing can repeat.
    pugi::xml_attribute first = element.first_attribute();
    if (!first || !first.next_attribute())
        return nullptr;
    // Most elements carry a handful of attributes; a set only pays off for long lists.
    constexpr std::size_t kLinearLimit = 16;
    const char* names[kLinearLimit];
    std::size_t count = 0;
    std::unordered_set<std::string_view> many;
    for (pugi::xml_attribute a = first; a; a = a.next_attribute()) {
        const char* name = a.name();
        // The first 16 names are compared pair by pair. The 17th finds the set still empty and
        // fills it with those 16; from then on insert does the test, reporting false for a name it
        // already holds.
        if (count < kLinearLimit) {
            for (std::size_t i = 0; i < count; ++i)
                if (sameName(names[i], name))
                    return name;
            names[count++] = name;
            continue;
        }
        if (many.empty())
            many.insert(names, names + count);
        if (!many.insert(name).second)
            return name;
    }
    return nullptr;
}

// Finds the first element, in document order, with an attribute written twice. pugixml walks
// the tree itself, without recursion: nesting depth is the sender's choice, the stack is not.
struct RepeatedAttributeFinder : pugi::xml_tree_walker {
    const char* name = nullptr;
    pugi::xml_node element;
    bool for_each(pugi::xml_node& node) override
    {
        name = repeatedAttribute(node);
        if (name)
            element = node;
        // Returning false ends pugixml's walk, so the first hit stays in name and element.
        return name == nullptr;
    }
};

bool isNameStart(unsigned char c)
{
    // Bytes from 0x80 up count as letters, so names with multi-byte UTF-8 characters pass without
    // being decoded. The parameter is unsigned because a plain char may be negative and would miss
    // that test.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool isPlainName(std::string_view name)
{
    if (name.empty() || !isNameStart(static_cast<unsigned char>(name[0])))
        return false;
    return std::all_of(name.begin() + 1, name.end(), [](char ch) {
        auto c = static_cast<unsigned char>(ch);
        return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    });
}

} // namespace

Result<XmlDocument> XmlDocument::parse(std::string_view text, std::size_t maxBytes)
{
    if (text.size() > maxBytes)
        return Result<XmlDocument>::failure("XML: text of " + std::to_string(text.size()) +
                                            " bytes is over the limit of " + std::to_string(maxBytes));
    // pugixml would stop at a NUL and call the rest of the text fine.
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        return failure(text, "NUL character", static_cast<std::ptrdiff_t>(nul));

    // load_buffer parses a copy of the text, so the caller's view need not outlive this call.
    auto tree = std::make_shared<XmlTree>();
    pugi::xml_parse_result parsed =
        tree->doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!parsed)
        return failure(text, parsed.description(), parsed.offset);

    // Fragment mode lets pugixml accept several top-level nodes, so the count is made here:
    // "<a/><b/>" sets root to a, then fails at b.
    pugi::xml_node root;
    for (pugi::xml_node n = tree->doc.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            return failure(text, "text outside the root element", n.offset_debug());
        if (n.type() != pugi::node_element)
            continue;
        if (root)
            return failure(text, "more than one root element", n.offset_debug());
        root = n;
    }
    // There is no node to point at, so the offset -1 leaves the place out of the message.
    if (!root)
        return failure(text, "no root element", -1);

    RepeatedAttributeFinder finder;
    tree->doc.traverse(finder);
    if (finder.name)
        return failure(text, "attribute \"" + std::string(finder.name) + "\" repeated",
                       finder.element.offset_debug());
    return XmlDocument(std::move(tree));
}

Result<XmlDocument> XmlDocument::fromValue(const Value& value, std::size_t maxBytes)
{
    if (!value.isXml())
        return Result<XmlDocument>::failure("XML: the value is not XML");
    return parse(value.asString(), maxBytes);
}

XmlNode XmlDocument::root() const
{
    if (empty())
        return {};
    for (pugi::xml_node n = _tree->doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element)
            return XmlNode(_tree, n.internal_object());
    return {};
}

std::string XmlDocument::toString() const
{
    return root().toXmlString();
}

Value XmlDocument::toValue(bool legacyDocument) const
{
    return Value::xml(toString(), legacyDocument);
}

Status XmlDocument::setAttribute(const XmlNode& element, std::string_view name, std::string_view value)
{
    // Trees are compared by pointer, not by content. After a successful setAttribute the document
    // has a new tree, so a node taken earlier is refused here and must be fetched again from
    // root().
    if (element.empty() || empty() || element._tree != _tree)
        return Status::failure("XML: the node is not an element of this document");
    // pugixml writes names out unescaped, so a name with a blank or "<" would spoil the serialised
    // text.
    if (!isPlainName(name))
        return Status::failure("XML: \"" + std::string(name) + "\" is not an attribute name");
    // The value goes to pugixml as a C string, which would end at the NUL and lose the rest.
    if (value.find('\0') != std::string_view::npos)
        return Status::failure("XML: attribute value with a NUL character");

    // The place of the element as child indexes from the top, to find it again in the copy.
    std::vector<std::size_t> path;
    // Climbs from the element to the document, so the indexes are stored bottom up. The second
    // child of a root that is the first top-level node gives {1, 0}.
    for (pugi::xml_node n(element._node); n.type() != pugi::node_document; n = n.parent()) {
        std::size_t index = 0;
        for (pugi::xml_node s = n.previous_sibling(); s; s = s.previous_sibling())
            ++index;
        path.push_back(index);
    }

    auto copy = std::make_shared<XmlTree>();
    // A deep copy with the same order of siblings, which is what makes the indexes valid in it.
    copy->doc.reset(_tree->doc);
    pugi::xml_node target = copy->doc;
    // Read backwards, from the top down: {1, 0} goes to the first top-level node, then to its
    // second child.
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        target = target.first_child();
        for (std::size_t i = 0; i < *it; ++i)
            target = target.next_sibling();
    }

    std::string nameText(name);
    std::string valueText(value);
    // An existing attribute is looked up first and gets the new value in its place; appending
    // without this would write the name twice, which parse refuses.
    pugi::xml_attribute attribute = target.attribute(nameText.c_str());
    if (!attribute)
        attribute = target.append_attribute(nameText.c_str());
    if (!attribute || !attribute.set_value(valueText.c_str()))
        return Status::failure("XML: out of memory setting an attribute");
    // The document changes here and not before, so a failure above leaves it on its old tree.
    _tree = std::move(copy);
    return {};
}

} // namespace platform::xml
