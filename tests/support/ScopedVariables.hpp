#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Environment variables set for one test; what was there before comes back at the end.
class ScopedVariables {
public:
    ScopedVariables() = default;
    ScopedVariables(const ScopedVariables&) = delete;
    ScopedVariables& operator=(const ScopedVariables&) = delete;

    void set(const std::string& name, const std::string& value)
    {
        const char* now = std::getenv(name.c_str());
        _before.emplace_back(name, now ? std::optional<std::string>(now) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    ~ScopedVariables()
    {
        // Last set first, so a variable set twice ends as it began.
        for (auto it = _before.rbegin(); it != _before.rend(); ++it)
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _before;
};

} // namespace testing_support
