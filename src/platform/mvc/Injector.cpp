/*
 * Makes an instance on the first request for its type and keeps it in the type's rule, while
 * _resolving tracks the nested requests that factories send back through resolve().
 */
#include "platform/mvc/Injector.hpp"

#include "platform/core/TypeName.hpp"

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
        throw std::logic_error("Injector: nothing is mapped for " + typeName(type));
    // Held: a factory may map or unmap other types meanwhile.
    const std::shared_ptr<Rule> rule = found->second;
    if (rule->instance)
        return rule->instance;

    // If A's factory asks for B and B's asks for A, the second insert of A fails here.
    if (!_resolving.insert(type).second)
        throw std::logic_error("Injector: " + typeName(type) + " depends on itself");
    // Erases the type on a throw as well, so a failed request can be tried again.
    struct Guard {
        std::unordered_set<std::type_index>& set;
        std::type_index type;
        ~Guard() { set.erase(type); }
    } guard{_resolving, type};

    std::shared_ptr<void> made = rule->create(*this);
    if (!made)
        throw std::logic_error("Injector: the factory of " + typeName(type) + " made nothing");
    // Goes to the held rule: if the factory remapped this type, the new rule does not get this
    // instance.
    rule->instance = made;
    return made;
}

std::vector<std::type_index> Injector::mappedTypes() const
{
    std::vector<std::type_index> types;
    types.reserve(_rules.size());
    for (const auto& [type, rule] : _rules)
        types.push_back(type);
    return types;
}

} // namespace platform::mvc
