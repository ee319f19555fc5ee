#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/xml/XmlNode.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform::xml {

struct XmlTree;

// A parsed XML document with one root element. Documents are immutable once read, so copies
// share one tree and nodes taken from a document stay valid after it is gone.
//
// Reading follows the runtime's defaults: comments, processing instructions, the declaration
// and the document type are skipped; text is trimmed of surrounding white space and
// white-space-only text is dropped; CDATA is kept as written. Only the predefined entities and
// character references are expanded; any other entity reference stays as literal text.
class XmlDocument {
public:
    static constexpr std::size_t kDefaultMaxBytes = 16u * 1024u * 1024u;

    // The empty document: no root, toString() "".
    XmlDocument() = default;

    // Reads outside text (UTF-8). A text over maxBytes, a parse error, no root element, more
    // than one, text outside the root, a NUL byte or a repeated attribute is a failure whose
    // message gives the reason and the byte offset.
    static Result<XmlDocument> parse(std::string_view text, std::size_t maxBytes = kDefaultMaxBytes);

    // The document carried by an XML value (either kind); any other value is a failure.
    static Result<XmlDocument> fromValue(const Value& value, std::size_t maxBytes = kDefaultMaxBytes);

    bool empty() const { return _tree == nullptr; }
    XmlNode root() const;

    // The root element serialised (see XmlNode::toXmlString); "" for the empty document.
    std::string toString() const;

    // An XML value of this document's text; `legacyDocument` selects the older XMLDocument kind.
    Value toValue(bool legacyDocument = false) const;

    // Sets (or adds) an attribute of one of this document's elements. Copy on write: the
    // document takes a changed copy of its tree, so other copies of it and nodes already taken
    // keep the text they had. Fails when the node is not an element of this document or the
    // name is not a plain XML name.
    Status setAttribute(const XmlNode& element, std::string_view name, std::string_view value);

private:
    explicit XmlDocument(std::shared_ptr<const XmlTree> tree) : _tree(std::move(tree)) {}

    std::shared_ptr<const XmlTree> _tree;
};

} // namespace platform::xml
