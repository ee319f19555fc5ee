/*
 * Turns a captured dynamic type into the class name used in logs and text forms, taking the
 * package from the object's own hook when it has one and from its C++ namespaces otherwise.
 */
#include "fw/tools/log/ObjectRef.hpp"

#include "platform/core/TypeName.hpp"

#include <vector>

namespace bramble {

namespace {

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
    return platform::typeName(type);
}

std::string ObjectRef::runtimeForm(const std::string& demangled)
{
    auto parts = platform::typeNameComponents(demangled);
    // A name without a namespace has no package, so it gets no "::" in front.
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
    std::string shortName = withoutTemplateArguments(platform::typeNameComponents(demangled).back());
    std::string_view package = _packaged->packageName();
    // A hooked class at the root answers just its class name, without a leading "::".
    if (package.empty())
        return shortName;
    return std::string(package) + "::" + shortName;
}

} // namespace bramble
