#pragma once

#include "platform/core/Value.hpp"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace bramble {

// Named callbacks, each with one stored argument. A callback receives a pointer to the stored
// argument, or nullptr for "called with no argument" when the stored argument is null.
class Delegate {
public:
    using Function = std::function<void(const platform::Value* argument)>;

    // Stores the pair, replacing any of that name.
    void add(const std::string& name, Function function, platform::Value argument = nullptr);
    void remove(const std::string& name);
    // Throws std::out_of_range for a name not in the table.
    void setArgs(const std::string& name, platform::Value argument);
    // Throws std::out_of_range for a name not in the table.
    void call(const std::string& name);
    bool eventExist(const std::string& name) const;
    // An empty function for a name not in the table.
    Function getFunction(const std::string& name) const;

private:
    struct Entry {
        Function function;
        // Shared so that call() can hold on to it cheaply while the callback changes the table.
        std::shared_ptr<const platform::Value> argument;
    };

    std::unordered_map<std::string, Entry> _table;
};

} // namespace bramble
