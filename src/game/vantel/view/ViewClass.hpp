#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace bramble {

class IView;

// A screen class as a value: screen requests name the class of the screen they concern, and
// the screen stack creates a screen from it. Two descriptors are the same class when their
// names are equal; a descriptor without a name stands for no class at all.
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

    bool canCreate() const { return static_cast<bool>(_factory); }
    // A new screen of this class; null for a marker or a class without a factory.
    std::shared_ptr<IView> create() const { return _factory ? _factory() : nullptr; }

    bool operator==(const ViewClass& other) const { return _name == other._name; }
    bool operator!=(const ViewClass& other) const { return !(*this == other); }

private:
    std::string _name;
    Factory _factory;
};

} // namespace bramble
