/*
 * Turns the compiler's type names into readable ones through the C++ ABI demangler and splits them
 * at top-level "::"; the short name is the last part of that split.
 */
#include "platform/core/TypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

namespace {

std::string demangle(const char* mangled)
{
    int status = 0;
    // With no buffer given, the demangler mallocs the text, so it is copied before the free.
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : mangled;
    std::free(text);
    return name;
}

} // namespace

std::string typeName(const std::type_info& type)
{
    return demangle(type.name());
}

std::string typeName(std::type_index type)
{
    return demangle(type.name());
}

std::string shortTypeName(const std::type_info& type)
{
    return typeNameComponents(typeName(type)).back();
}

std::vector<std::string> typeNameComponents(const std::string& name)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(' || c == '[')
            ++depth;
        else if ((c == '>' || c == ')' || c == ']') && depth > 0)
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // "a::B<c::D>" gives "a" and "B<c::D>", as the inner "::" sits at depth 1.
            parts.push_back(name.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    // Pushed even when empty, so back() in shortTypeName has a part to read.
    parts.push_back(name.substr(start));
    return parts;
}

} // namespace platform
