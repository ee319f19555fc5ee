#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform::mvc {

class Injector;

// A class that wants its dependencies declares `void inject(Injector&)`; the injector calls it
// right after creating a single instance, before anyone else sees the instance.
template <class T>
concept Injectable = requires(T& object, Injector& injector)
{
    object.inject(injector);
};

// The context's dependency injector, keyed by C++ type. Injection is explicit: a single
// instance gets the injector in its inject() hook (when it has one) and asks for what it needs;
// commands and mediators hold the injector and ask for things in execute() and onRegister().
//
// - mapSingleton<T>(): one T for the whole run, made on the first request with make_shared or
//   with a factory (for constructor arguments).
// - mapSingletonOf<Contract, Impl>(): requests for the contract get the one Impl.
// - mapValue<T>(instance): requests get that instance.
//
// Mapping a type again replaces its rule (and forgets an instance the old rule made). Asking
// for a type without a rule, or a dependency cycle between single instances, is a programming
// error (std::logic_error).
class Injector {
public:
    template <class T> using Factory = std::function<std::shared_ptr<T>(Injector&)>;

    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    template <class T> void mapSingleton()
    {
        static_assert(std::is_default_constructible_v<T>, "mapSingleton<T>() needs T(); pass a factory");
        mapSingletonOf<T, T>();
    }
    template <class T> void mapSingleton(Factory<T> factory) { mapSingletonOf<T, T>(std::move(factory)); }

    template <class Contract, class Impl> void mapSingletonOf()
    {
        static_assert(std::is_default_constructible_v<Impl>,
                      "mapSingletonOf<Contract, Impl>() needs Impl(); pass a factory");
        mapSingletonOf<Contract, Impl>([](Injector&) { return std::make_shared<Impl>(); });
    }
    template <class Contract, class Impl> void mapSingletonOf(Factory<Impl> factory)
    {
        static_assert(std::is_base_of_v<Contract, Impl> || std::is_same_v<Contract, Impl>,
                      "the implementation must derive from the contract");
        auto rule = std::make_shared<Rule>();
        rule->create = [factory = std::move(factory)](Injector& injector) -> std::shared_ptr<void> {
            std::shared_ptr<Impl> made = factory ? factory(injector) : nullptr;
            if (!made)
                return nullptr;
            if constexpr (Injectable<Impl>)
                made->inject(injector);
            // Converted to the contract first, so the stored pointer is the contract's part.
            return std::shared_ptr<Contract>(std::move(made));
        };
        store(typeid(Contract), std::move(rule));
    }

    template <class T> void mapValue(std::shared_ptr<T> value)
    {
        auto rule = std::make_shared<Rule>();
        rule->instance = std::shared_ptr<void>(std::move(value));
        store(typeid(T), std::move(rule));
    }

    // The instance for T. A factory that answers null is a programming error too.
    template <class T> std::shared_ptr<T> getInstance()
    {
        return std::static_pointer_cast<T>(resolve(typeid(T)));
    }

    template <class T> bool hasMapping() const { return _rules.count(typeid(T)) != 0; }
    // Whether T's single instance exists already (always true for a value).
    template <class T> bool hasInstance() const
    {
        auto found = _rules.find(typeid(T));
        return found != _rules.end() && found->second->instance != nullptr;
    }
    template <class T> void unmap() { _rules.erase(typeid(T)); }
    // Every type with a rule, in no particular order (what a wiring check walks).
    std::vector<std::type_index> mappedTypes() const;

private:
    struct Rule {
        std::function<std::shared_ptr<void>(Injector&)> create;
        std::shared_ptr<void> instance;
    };

    void store(std::type_index type, std::shared_ptr<Rule> rule);
    std::shared_ptr<void> resolve(const std::type_info& type);

    std::unordered_map<std::type_index, std::shared_ptr<Rule>> _rules;
    // Types whose single instance is being made, to report a cycle instead of recursing.
    std::unordered_set<std::type_index> _resolving;
};

} // namespace platform::mvc
