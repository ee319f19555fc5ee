#pragma once

#include "fw/tools/loggers/ILogger.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// Keeps the calls of the game's log in order, as lines the tests compare, search and clear
// directly. By default it hears every level and a line reads "level:text" ("w:CmdLoad :: ...");
// a test that only cares about some levels names them and may keep the bare texts.
class RecordingLogger : public bramble::ILogger {
public:
    enum class Form { LevelText, Text };

    explicit RecordingLogger(std::string levels = "diwe", Form form = Form::LevelText)
        : _levels(std::move(levels)), _form(form)
    {
    }

    void d(const platform::Value& data, const bramble::ObjectRef& caller, const platform::Value&) override
    {
        note('d', data, caller);
    }
    void i(const platform::Value& data, const bramble::ObjectRef& caller, const platform::Value&) override
    {
        note('i', data, caller);
    }
    void w(const platform::Value& data, const bramble::ObjectRef& caller, const platform::Value&) override
    {
        note('w', data, caller);
    }
    void e(const platform::Value& data, const bramble::ObjectRef& caller, const platform::Value&) override
    {
        note('e', data, caller);
    }
    // What was logged before the game clears its log is still there to be checked.
    void clear() override {}

    // The lines that begin with prefix: count("w:") is the number of warnings.
    std::size_t count(std::string_view prefix) const
    {
        std::size_t n = 0;
        for (const std::string& line : lines)
            n += line.starts_with(prefix);
        return n;
    }

    bool contains(std::string_view part) const
    {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    // The object that made lines[n]; nullptr when the call named none.
    const void* callerOf(std::size_t n) const
    {
        if (n >= lines.size())
            throw std::out_of_range("no line " + std::to_string(n));
        return _callers.at(n);
    }

    std::vector<std::string> lines;

private:
    void note(char level, const platform::Value& data, const bramble::ObjectRef& caller)
    {
        if (_levels.find(level) == std::string::npos)
            return;
        // Tests clear lines on their own; the callers follow.
        _callers.resize(lines.size());
        _callers.push_back(caller.address());
        lines.push_back(_form == Form::LevelText ? std::string{level, ':'} + data.toText() : data.toText());
    }

    std::string _levels;
    Form _form;
    std::vector<const void*> _callers;
};

} // namespace testing_support
