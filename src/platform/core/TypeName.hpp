#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace platform {

// Names of C++ types as people read them, for logs and for tables that must not drift from
// the code they describe.

// The demangled name ("platform::mvc::Injector"); the raw one where it cannot be demangled.
std::string typeName(const std::type_info& type);
std::string typeName(std::type_index type);
template <class T> std::string typeName()
{
    return typeName(typeid(T));
}

// Without its namespaces or enclosing classes ("Injector"); template arguments are kept.
std::string shortTypeName(const std::type_info& type);
template <class T> std::string shortTypeName()
{
    return shortTypeName(typeid(T));
}

// A demangled name split at the "::" that are outside template arguments and parameter lists.
std::vector<std::string> typeNameComponents(const std::string& name);

} // namespace platform
