#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class Amf3Reader;
class Amf3Writer;

// Externalizable classes by name. Such a class writes its own body, so a reader can only go on
// past one it knows; an unknown one ends the read with a failure.
class Amf3Externals {
public:
    // Reads the body that follows the traits and returns the whole object.
    using ReadFn = std::function<Result<Value>(Amf3Reader& reader, const std::string& className)>;
    // Writes the body of an object of the class.
    using WriteFn = std::function<void(Amf3Writer& writer, const Value& object)>;

    // The flex wrappers servers send: "flex.messaging.io.ArrayCollection" (read as an object of
    // that class with the wrapped array under "source") and "flex.messaging.io.ObjectProxy" (the
    // wrapped object under "object"). Their body is one AMF3 value.
    static const Amf3Externals& standard();

    void add(std::string className, ReadFn read, WriteFn write);
    const ReadFn* reader(std::string_view className) const;
    const WriteFn* writer(std::string_view className) const;

private:
    struct Entry {
        ReadFn read;
        WriteFn write;
    };
    std::map<std::string, Entry, std::less<>> _classes;
};

} // namespace platform
