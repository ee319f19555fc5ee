#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform::web {

// The scripting bridge between the game and the web page that hosts it: the game offers named
// functions, the page calls them and gets a plain value back. Only the web build has a page, so
// everywhere else (the desktop without --web, the phones) registering fails and nothing can be
// called.
class PageBridge {
public:
    using Callback = std::function<Value(const std::vector<Value>& arguments)>;

    PageBridge() = delete;

    // Whether this run has a hosting page.
    static bool available();

    // Offers the function under that name, replacing one of the same name. Fails without a
    // page, for an empty name or an empty function.
    static Status addCallback(const std::string& name, Callback callback);
    static void removeCallback(const std::string& name);
    static bool hasCallback(const std::string& name);

    // What the page does: runs the named function. Fails without a page, for a name that was
    // never offered, and when the function throws (the page hears an error, the game goes on).
    static Result<Value> call(const std::string& name, const std::vector<Value>& arguments = {});

    // Forgets every function (tests).
    static void reset();
};

} // namespace platform::web
