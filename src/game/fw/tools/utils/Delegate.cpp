/*
 * Keeps callbacks in a table by name and runs one on request with its stored argument; setArgs
 * swaps the argument alone, and call works on its own copies of the entry.
 */
#include "fw/tools/utils/Delegate.hpp"

#include <stdexcept>
#include <utility>

namespace bramble {

void Delegate::add(const std::string& name, Function function, platform::Value argument)
{
    _table.insert_or_assign(
        name, Entry{std::move(function), std::make_shared<const platform::Value>(std::move(argument))});
}

void Delegate::remove(const std::string& name)
{
    _table.erase(name);
}

void Delegate::setArgs(const std::string& name, platform::Value argument)
{
    auto it = _table.find(name);
    if (it == _table.end())
        throw std::out_of_range("Delegate.addArgs: eventName " + name + " does not exist.");
    it->second.argument = std::make_shared<const platform::Value>(std::move(argument));
}

void Delegate::call(const std::string& name)
{
    auto it = _table.find(name);
    if (it == _table.end())
        throw std::out_of_range("Delegate.call: eventName " + name + " does not exist.");
    // Copies: the callback may remove or replace its own entry while it runs.
    Function function = it->second.function;
    // setArgs puts a new pointer in the entry instead of changing the value, so this one keeps the
    // old argument alive until the callback returns.
    std::shared_ptr<const platform::Value> argument = it->second.argument;
    if (!function)
        return;
    function(argument->isNullish() ? nullptr : argument.get());
}

bool Delegate::eventExist(const std::string& name) const
{
    return _table.count(name) > 0;
}

Delegate::Function Delegate::getFunction(const std::string& name) const
{
    auto it = _table.find(name);
    // An unknown name and a stored empty function look alike here; eventExist tells them apart.
    return it == _table.end() ? Function() : it->second.function;
}

} // namespace bramble
