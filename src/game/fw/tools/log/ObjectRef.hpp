#pragma once

#include "fw/tools/log/IPackaged.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace bramble {

// "Any object" as the logging and text-form calls take it: the object's address and its
// dynamic type, captured implicitly from any object pointer, so call sites read
// Log::w("text", this). Cheap to build: the class name is only worked out when asked for.
class ObjectRef {
public:
    ObjectRef(std::nullptr_t = nullptr) noexcept {}

    template <class T> ObjectRef(const T* object) noexcept : _address(object)
    {
        if (!object)
            return;
        if constexpr (std::is_polymorphic_v<T>) {
            _type = &typeid(*object);
            _packaged = dynamic_cast<const IPackaged*>(object);
        } else {
            _type = &typeid(T);
        }
    }

    template <class T> ObjectRef(const std::shared_ptr<T>& object) noexcept : ObjectRef(object.get()) {}

    // A text is not an object: naming a caller by a string would report the class "char".
    ObjectRef(const char*) = delete;
    ObjectRef(char*) = delete;

    bool isNull() const { return _address == nullptr; }
    const void* address() const { return _address; }
    // Dynamic type of the object; nullptr for a null reference.
    const std::type_info* type() const { return _type; }

    // The runtime's form: package path with points, two colons, class name ("fw.tools.log::Foo").
    // Classes without a package hook give their namespaces as the package path. "null" for null.
    std::string qualifiedClassName() const;

    // The runtime form of a demangled C++ name: "a::b::C" becomes "a.b::C"; template
    // arguments are left as they are.
    static std::string runtimeForm(const std::string& demangled);
    static std::string demangle(const std::type_info& type);

private:
    const void* _address = nullptr;
    const std::type_info* _type = nullptr;
    const IPackaged* _packaged = nullptr;
};

} // namespace bramble
