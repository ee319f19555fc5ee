#pragma once

#include "Store.hpp"

#include <cstdint>
#include <string>

namespace cloudsvc {

// What a client may do next with its account's cloud save, kept as the client's grant text: the
// status word, then the user id and version of the stored save it was given against, when there
// was one ("PUSH 1234 7", "RESOLVED", "").
//
// The rule: no save stored: "PUSH"; same user id and version: "SYNC"; same user id, the client's
// version greater: "PUSH"; smaller: "PULL"; another user id: "CONFLICT". A push is taken with no
// save stored, after "PUSH", "SYNC" (a client in step pushes without asking again) or
// "RESOLVED"; it keeps the stored user id when the stored save is still the one the grant saw,
// else it starts a new line of writes with a new user id.
struct SaveGrant {
    static constexpr const char* PUSH = "PUSH";
    static constexpr const char* PULL = "PULL";
    static constexpr const char* SYNC = "SYNC";
    static constexpr const char* CONFLICT = "CONFLICT";
    static constexpr const char* RESOLVED = "RESOLVED";

    std::string word;
    bool hasLine = false; // ui and v are the stored save's when the grant was given
    std::int32_t ui = 0;
    std::int32_t v = 0;

    static SaveGrant parse(const std::string& text);
    // The answer to a status query of the client's pair against the stored save (null: none).
    static SaveGrant forStatus(const SaveRow* stored, std::int32_t ui, std::int32_t v);
    // A new user id, never the stored one.
    static std::int32_t newLine(const SaveRow* stored);

    std::string text() const;
    bool allowsPush() const;
};

} // namespace cloudsvc
