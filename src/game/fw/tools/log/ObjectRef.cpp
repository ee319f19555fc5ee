#include "fw/tools/log/ObjectRef.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

namespace bramble {

namespace {

// Splits at the "::" that are outside template arguments and parameter lists.
std::vector<std::string> topLevelComponents(const std::string& name)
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
            parts.push_back(name.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    parts.push_back(name.substr(start));
    return parts;
}

std::string withoutTemplateArguments(std::string name)
{
    auto open = name.find('<');
    if (open != std::string::npos)
        name.erase(open);
    return name;
}

} // namespace

std::string ObjectRef::demangle(const std::type_info& type)
{
    int status = 0;
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status != 0 || !text)
        return type.name();
    std::string out(text);
    std::free(text);
    return out;
}

std::string ObjectRef::runtimeForm(const std::string& demangled)
{
    auto parts = topLevelComponents(demangled);
    if (parts.size() == 1)
        return demangled;
    std::string out;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        if (i)
            out += '.';
        out += parts[i];
    }
    return out + "::" + parts.back();
}

std::string ObjectRef::qualifiedClassName() const
{
    if (!_type)
        return "null";
    std::string demangled = demangle(*_type);
    if (!_packaged)
        return runtimeForm(demangled);
    // The runtime has no class templates: a hooked class answers its bare name.
    std::string shortName = withoutTemplateArguments(topLevelComponents(demangled).back());
    std::string_view package = _packaged->packageName();
    if (package.empty())
        return shortName;
    return std::string(package) + "::" + shortName;
}

} // namespace bramble
