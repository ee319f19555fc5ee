/*
 * Keeps a read and a write function for each externalizable class name and supplies a standard set
 * of two wrapper classes. Amf3Reader looks a class up through reader() when it meets an
 * externalizable object and calls the function with itself, so the function takes the body from
 * the same input and tables.
 */
#include "platform/core/Amf3Externals.hpp"

#include "platform/core/Amf3Reader.hpp"
#include "platform/core/Amf3Writer.hpp"

namespace platform {

namespace {

// A class whose body is one AMF3 value, kept under one member of the object.
void addWrapper(Amf3Externals& externals, const char* className, const char* member)
{
    // The lambdas keep the member pointer, not a copy of the text, so it must outlive the
    // registry; the string literals passed below do.
    externals.add(
        className,
        [member](Amf3Reader& reader, const std::string& name) -> Result<Value> {
            auto inner = reader.read();
            if (!inner)
                return inner;
            Value object = Value::object({}, name);
            object.set(member, std::move(inner).value());
            return object;
        },
        [member](Amf3Writer& writer, const Value& object) { writer.write(object.get(member)); });
}

Amf3Externals makeStandard()
{
    Amf3Externals externals;
    addWrapper(externals, "flex.messaging.io.ArrayCollection", "source");
    addWrapper(externals, "flex.messaging.io.ObjectProxy", "object");
    return externals;
}

} // namespace

const Amf3Externals& Amf3Externals::standard()
{
    static const Amf3Externals externals = makeStandard();
    return externals;
}

void Amf3Externals::add(std::string className, ReadFn read, WriteFn write)
{
    // Adding a class a second time replaces both of its functions.
    _classes[std::move(className)] = Entry{std::move(read), std::move(write)};
}

const Amf3Externals::ReadFn* Amf3Externals::reader(std::string_view className) const
{
    auto it = _classes.find(className);
    // An entry with an empty function counts as not registered, so a class may be added for
    // reading or writing alone.
    return it == _classes.end() || !it->second.read ? nullptr : &it->second.read;
}

const Amf3Externals::WriteFn* Amf3Externals::writer(std::string_view className) const
{
    auto it = _classes.find(className);
    return it == _classes.end() || !it->second.write ? nullptr : &it->second.write;
}

} // namespace platform
