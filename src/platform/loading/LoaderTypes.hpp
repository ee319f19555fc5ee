#pragma once

#include "platform/loading/LoaderItem.hpp"
#include "platform/loading/LoaderVars.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::loading {

// Which kind of loader item serves which file extension, so that an address alone can be
// turned into the right loader. Kinds register themselves; a later registration of an
// extension replaces the earlier one.
class LoaderTypes {
public:
    using Factory =
        std::function<std::shared_ptr<LoaderItem>(const std::string& url, const LoaderVars& vars)>;

    LoaderTypes() = delete;

    // The extension without its point, any case.
    static void registerFileType(const std::string& extension, const std::string& typeName, Factory factory);
    // "" when no kind serves it.
    static std::string typeName(std::string_view extension);
    // The extension of an address: after its last point, the query and fragment dropped, lower case.
    static std::string extensionOf(std::string_view url);
    // A new item of the kind registered for the address' extension; null when there is none.
    static std::shared_ptr<LoaderItem> create(const std::string& url, const LoaderVars& vars = {});

    // Forgets every registration (tests).
    static void reset();
};

} // namespace platform::loading
