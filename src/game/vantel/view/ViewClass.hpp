#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace bramble {

class IView;

// A screen class as a value: screen requests name the class of the screen they concern, and
// the screen stack creates a screen from it. Two descriptors are the same class when their
// names are equal; a descriptor without a name stands for no class at all.
//
// Code below the screens (start-up steps, models) names a screen by its name alone; such a
// descriptor creates through the factory defined for that name, once the context has defined it.
class ViewClass {
public:
    using Factory = std::function<std::shared_ptr<IView>()>;

    ViewClass() = default;
    explicit ViewClass(std::string name, Factory factory = {})
        : _name(std::move(name)), _factory(std::move(factory))
    {
    }

    // The descriptor of a screen type that can be made with no arguments.
    template <class View> static ViewClass of(std::string name)
    {
        return ViewClass(std::move(name), [] { return std::shared_ptr<IView>(std::make_shared<View>()); });
    }

    const std::string& name() const { return _name; }
    bool isNone() const { return _name.empty(); }
    explicit operator bool() const { return !isNone(); }

    // Its own factory, else the one defined for its name.
    bool canCreate() const { return static_cast<bool>(factory()); }
    // A new screen of this class; null for a marker or a class without a factory.
    std::shared_ptr<IView> create() const
    {
        const Factory& make = factory();
        return make ? make() : nullptr;
    }

    // Makes the class's factory the one of every descriptor of its name; a class without a name
    // or a factory defines nothing.
    static void define(const ViewClass& clazz)
    {
        if (!clazz.isNone() && clazz._factory)
            definitions()[clazz._name] = clazz._factory;
    }
    // Forgets every definition (tests).
    static void resetDefinitions() { definitions().clear(); }

    bool operator==(const ViewClass& other) const { return _name == other._name; }
    bool operator!=(const ViewClass& other) const { return !(*this == other); }

private:
    static std::map<std::string, Factory>& definitions()
    {
        static std::map<std::string, Factory> byName;
        return byName;
    }
    const Factory& factory() const
    {
        static const Factory none;
        if (_factory || isNone())
            return _factory;
        auto found = definitions().find(_name);
        return found == definitions().end() ? none : found->second;
    }

    std::string _name;
    Factory _factory;
};

} // namespace bramble
