#include "platform/mvc/Injector.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace platform::mvc {

void Injector::store(std::type_index type, std::shared_ptr<Rule> rule)
{
    _rules[type] = std::move(rule);
}

std::shared_ptr<void> Injector::resolve(const std::type_info& type)
{
    auto found = _rules.find(type);
    if (found == _rules.end())
        throw std::logic_error("Injector: nothing is mapped for " + nameOf(type));
    // Held: a factory may map or unmap other types meanwhile.
    const std::shared_ptr<Rule> rule = found->second;
    if (rule->instance)
        return rule->instance;

    if (!_resolving.insert(type).second)
        throw std::logic_error("Injector: " + nameOf(type) + " depends on itself");
    struct Guard {
        std::unordered_set<std::type_index>& set;
        std::type_index type;
        ~Guard() { set.erase(type); }
    } guard{_resolving, type};

    std::shared_ptr<void> made = rule->create(*this);
    if (!made)
        throw std::logic_error("Injector: the factory of " + nameOf(type) + " made nothing");
    rule->instance = made;
    return made;
}

std::string Injector::nameOf(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

} // namespace platform::mvc
