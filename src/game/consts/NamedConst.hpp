#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace bramble {

// One row of a constant list that is also read by its constant's name. The lists build their
// constants and their rows from one X-macro table, so a name can never point at a stale value.
struct NamedConst {
    std::string_view name;
    std::string_view value;

    static constexpr std::optional<std::string_view> find(std::span<const NamedConst> table,
                                                          std::string_view constantName)
    {
        for (const NamedConst& entry : table) {
            if (entry.name == constantName)
                return entry.value;
        }
        return std::nullopt;
    }
};

} // namespace bramble

// Expansions for the X-macro tables: X(NAME, "value") becomes a public constant or a row.
#define BRAMBLE_NAMED_CONST(constantName, constantValue)                                                     \
    static constexpr const char* constantName = constantValue;
#define BRAMBLE_NAMED_ROW(constantName, constantValue) ::bramble::NamedConst{#constantName, constantValue},
