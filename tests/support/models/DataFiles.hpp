#pragma once

#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/core/Value.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace models_test {

// Secure data files whose one document is marked with where it came from, so a test can tell
// which copy of a file ended up where.

inline void writeFile(const std::filesystem::path& path, const platform::Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline platform::Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A secure data file holding the document as stem + ".xml".
inline platform::Bytes packedXml(const std::string& stem, const std::string& xml)
{
    bramble::PackedFile file;
    file.add(stem + ".xml", platform::xml::XmlDocument::parse(xml).value());
    return file.pack(true);
}

inline platform::Bytes markedFile(const std::string& stem, const std::string& from)
{
    return packedXml(stem, "<" + stem + " from=\"" + from + "\"/>");
}

// Where a written data file came from; "" when it is missing or does not open.
inline std::string origin(const std::filesystem::path& file)
{
    auto opened = bramble::PackedFile::open(readFile(file), true);
    if (!opened || opened.value().entries().empty())
        return "";
    const auto* doc = opened.value().xml(opened.value().entries().front().first);
    return doc ? doc->root().attribute("from") : "";
}

} // namespace models_test
