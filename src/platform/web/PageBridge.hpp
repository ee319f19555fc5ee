#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::web {

class HostPage;

// The scripting bridge between the game and the web page that hosts it, both ways: the game
// offers named functions that the page calls and gets a plain value back, and the game calls the
// page's own functions (callPage). Only the web build has a page, so everywhere else (the desktop
// without --web, the phones) registering fails and nothing can be called either way.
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

    // The page whose functions callPage runs (null: none, the calls fail).
    static void setPage(std::shared_ptr<HostPage> page);
    static std::shared_ptr<HostPage> page();

    // What the game does: runs the page's function of that name. Fails without a page, for a
    // function the page does not have, and when the page's function throws.
    static Result<Value> callPage(const std::string& name, const std::vector<Value>& arguments = {});

    // Forgets every function and the page (tests).
    static void reset();
};

} // namespace platform::web
