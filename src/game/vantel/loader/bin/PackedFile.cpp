/*
 * Turns the bytes of a packed file into named entries and back. decode undoes the layers from the
 * outside in and checks that each value matches its name; open builds on it by parsing the XML
 * entries. pack goes the other way, gathering the entries into one object that encode writes.
 * Reading reports bad input as a failed Result, while add and encode throw for names the caller
 * got wrong. Nothing written records the secure flag, so reader and writer must be given the same
 * one.
 */
#include "vantel/loader/bin/PackedFile.hpp"

#include "utils/security/ROT128.hpp"
#include "platform/core/Amf3Reader.hpp"
#include "platform/core/Amf3Writer.hpp"
#include "platform/core/AmfBudget.hpp"
#include "platform/core/Compression.hpp"
#include "platform/loading/DecodeAhead.hpp"

#include <stdexcept>

namespace bramble {

namespace {

using platform::Bytes;
using platform::Result;
using platform::Value;

// Entry names come from the file: quoted, printable and short in messages.
std::string shown(std::string_view name)
{
    // The limit counts bytes: a name of 130 comes out as its first 100 and three dots. Bytes from
    // 0x80 up are kept as they are, so UTF-8 names stay legible.
    std::string out = "\"";
    for (char c : name.substr(0, 100))
        out += (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) ? c : '?';
    return out + (name.size() > 100 ? "...\"" : "\"");
}

// A pack is one flat object of a few entries; anything deeper or wider is not one of ours.
platform::AmfLimits packLimits(std::size_t maxUnpacked)
{
    platform::AmfLimits limits;
    limits.maxDepth = 16;
    limits.maxNodes = std::size_t{1} << 16;
    // Text gets the same cap as the unpacked stream it is read from.
    limits.maxTextBytes = maxUnpacked;
    return limits;
}

} // namespace

bool PackedFile::isXmlName(std::string_view name)
{
    // Case counts: "a.XML" is taken for a byte block.
    return name.ends_with(".xml");
}

Result<Value> PackedFile::decode(const Bytes& file, bool secure, std::size_t maxUnpacked)
{
    auto unpacked = platform::loading::DecodeAhead::lzmaUncompress(file, maxUnpacked);
    if (!unpacked)
        return Result<Value>::failure("the stream does not unpack: " + unpacked.error());
    Bytes& bytes = unpacked.value();
    // encode applies the same call before compressing, so here it must come after unpacking and
    // before the AMF3 read.
    if (secure)
        ROT128(&bytes);

    auto read = platform::readAmf3(bytes, platform::Amf3Externals::standard(), packLimits(maxUnpacked));
    if (!read)
        return Result<Value>::failure("not one AMF3 object: " + read.error());
    Value& object = read.value();
    if (!object.isObject() || object.objectKind() != Value::ObjectKind::Plain)
        return Result<Value>::failure("not one AMF3 object: the value read is of another type");

    // open relies on this loop: a value that is not XML is taken there as bytes without another
    // check.
    for (const Value::Field& field : object.fields()) {
        if (isXmlName(field.first)) {
            if (!field.second.isXml())
                return Result<Value>::failure("entry " + shown(field.first) + " is not an XML document");
        } else if (!field.second.isBytes()) {
            return Result<Value>::failure("entry " + shown(field.first) + " is not a byte array");
        }
    }
    // object is a reference into read, so without the move the whole value would be copied.
    return std::move(object);
}

Bytes PackedFile::encode(const Value& object, bool secure)
{
    for (const Value::Field& field : object.fields())
        if (field.first.empty())
            throw std::invalid_argument("PackedFile: an entry needs a name");
    // Works on a copy because the caller's object is const. With no class name and no sealed
    // members, every entry is written as a dynamic name and value, the plain form decode accepts.
    Value anonymous = object;
    anonymous.setClassName({});
    anonymous.setSealedCount(0);
    anonymous.setDynamic(true);
    Bytes bytes = platform::writeAmf3(anonymous);
    if (secure)
        ROT128(&bytes);
    return platform::lzmaCompress(bytes);
}

Result<PackedFile> PackedFile::open(const Bytes& file, bool secure, std::size_t maxUnpacked)
{
    auto decoded = decode(file, secure, maxUnpacked);
    if (!decoded)
        return decoded.as<PackedFile>();
    PackedFile packed;
    // Uses put rather than add, since decode has already matched names and kinds.
    for (const Value::Field& field : decoded.value().fields()) {
        if (field.second.isXml()) {
            auto document = platform::xml::XmlDocument::fromValue(field.second, maxUnpacked);
            if (!document)
                return Result<PackedFile>::failure("entry " + shown(field.first) +
                                                   " does not parse: " + document.error());
            packed.put(field.first, std::move(document).value());
        } else {
            packed.put(field.first, field.second.asBytes());
        }
    }
    return packed;
}

Bytes PackedFile::pack(bool secure) const
{
    Value object = Value::object();
    for (const Entry& entry : _entries) {
        // Content has two alternatives, so what is not a document must be Bytes and std::get finds
        // it.
        if (const auto* document = std::get_if<platform::xml::XmlDocument>(&entry.second))
            object.set(entry.first, document->toValue());
        else
            object.set(entry.first, std::get<Bytes>(entry.second));
    }
    return encode(object, secure);
}

void PackedFile::add(std::string name, platform::xml::XmlDocument document)
{
    if (!isXmlName(name))
        throw std::invalid_argument("PackedFile: an XML document needs a name ending in \".xml\"");
    put(std::move(name), std::move(document));
}

void PackedFile::add(std::string name, Bytes bytes)
{
    // The empty name needs its own test: it does not end in ".xml" and would otherwise pass.
    if (name.empty() || isXmlName(name))
        throw std::invalid_argument("PackedFile: a byte array needs a name not ending in \".xml\"");
    put(std::move(name), std::move(bytes));
}

std::vector<std::string> PackedFile::names() const
{
    std::vector<std::string> out;
    out.reserve(_entries.size());
    for (const Entry& entry : _entries)
        out.push_back(entry.first);
    return out;
}

const platform::xml::XmlDocument* PackedFile::xml(std::string_view name) const
{
    // The pointer leads into _entries, so adding another entry can leave it dangling when the
    // vector grows.
    const Content* content = find(name);
    return content ? std::get_if<platform::xml::XmlDocument>(content) : nullptr;
}

const Bytes* PackedFile::bytes(std::string_view name) const
{
    const Content* content = find(name);
    return content ? std::get_if<Bytes>(content) : nullptr;
}

const PackedFile::Content* PackedFile::find(std::string_view name) const
{
    for (const Entry& entry : _entries)
        if (entry.first == name)
            return &entry.second;
    return nullptr;
}

void PackedFile::put(std::string name, Content content)
{
    // Putting "a", "b" and then "a" again leaves the order a, b, with the new content under "a".
    // Names are not checked here; that is up to the callers.
    for (Entry& entry : _entries) {
        if (entry.first == name) {
            entry.second = std::move(content);
            return;
        }
    }
    _entries.emplace_back(std::move(name), std::move(content));
}

} // namespace bramble
