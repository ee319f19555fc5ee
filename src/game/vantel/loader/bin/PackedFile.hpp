#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace bramble {

// The content of one ".bin" file: named entries, each an XML document (names ending in ".xml")
// or a byte block (everything else, such as a compressed texture), in the order they were read.
//
// On disk, from the outside in: an LZMA stream in the runtime's byte-array form; for secure
// files its bytes passed through ROT128; then one AMF3 anonymous object whose dynamic members
// are the entries, an ".xml" entry as an AMF3 XML value and any other as a byte array. Bytes
// after the object are ignored. The game's reader and the packer tool both go through here.
class PackedFile {
public:
    // Packed files come from outside: nothing larger is unpacked, whatever the header declares.
    static constexpr std::size_t kMaxUnpackedBytes = std::size_t{64} << 20;

    using Content = std::variant<platform::xml::XmlDocument, platform::Bytes>;
    using Entry = std::pair<std::string, Content>;

    static bool isXmlName(std::string_view name);

    // The raw layers: the checked AMF3 object, its XML entries still unparsed. Fails when the
    // stream does not unpack (or unpacks past maxUnpacked), when the bytes are not one AMF3
    // object, or when an entry's value is not of the kind its name calls for.
    static platform::Result<platform::Value> decode(const platform::Bytes& file, bool secure,
                                                    std::size_t maxUnpacked = kMaxUnpackedBytes);
    // The reverse of decode, for an object of XML and byte-array members. An entry without a
    // name cannot be written (AMF3 ends the members at an empty name): std::invalid_argument.
    static platform::Bytes encode(const platform::Value& object, bool secure);

    // decode, then every XML entry parsed; one that does not parse fails the whole file.
    static platform::Result<PackedFile> open(const platform::Bytes& file, bool secure,
                                             std::size_t maxUnpacked = kMaxUnpackedBytes);
    platform::Bytes pack(bool secure) const;

    // Adding a name already present replaces its content in place. A document needs a name
    // ending in ".xml", a byte array a name that does not: std::invalid_argument otherwise.
    void add(std::string name, platform::xml::XmlDocument document);
    void add(std::string name, platform::Bytes bytes);

    const std::vector<Entry>& entries() const { return _entries; }
    std::vector<std::string> names() const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    // Null when there is no such entry or it is of the other kind.
    const platform::xml::XmlDocument* xml(std::string_view name) const;
    const platform::Bytes* bytes(std::string_view name) const;

private:
    const Content* find(std::string_view name) const;
    void put(std::string name, Content content);

    std::vector<Entry> _entries;
};

} // namespace bramble
