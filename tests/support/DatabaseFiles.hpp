#pragma once

#include "models/SQLConsts.hpp"
#include "platform/core/Value.hpp"
#include "platform/storage/SqlDatabase.hpp"
#include "support/SqliteFiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Save database files as a player's device may hold them, written here with the storage's own
// encryption but not with the game's code, and the ways such a file gets spoiled.
namespace database_files {

// The game's nine tables and the save row 0 at version `v`; a played game (v above 0) also holds
// the player's row, as every save writes it.
inline void writeGame(const std::filesystem::path& path, std::string_view key, std::int64_t v)
{
    auto opened = platform::storage::SqlDatabase::open(path, key);
    ASSERT_TRUE(opened) << opened.error();
    auto& db = *opened.value();
    platform::storage::SqlDatabase::Transaction whole(db);
    for (const auto& [table, rows] : bramble::SQLConsts::TABLES)
        ASSERT_TRUE(db.execute(std::string("CREATE TABLE ") + table + " (" + rows + ")"));
    ASSERT_TRUE(db.execute("INSERT INTO save (id, saveType, ui, v, uiServer, vServer, ts) "
                           "VALUES (0, 'local', 0, :v, 0, 0, 1700000000)",
                           platform::Value::object({{"v", v}})));
    if (v > 0) {
        ASSERT_TRUE(db.execute("INSERT INTO users (id, xp, softMoney) VALUES (0, 1200, 345)"));
    }
    ASSERT_TRUE(whole.commit());
}

// The save row's version, or -1 when the file does not open whole with the key or has no row.
// Changes nothing on disk.
inline std::int64_t versionIn(const std::filesystem::path& path, std::string_view key)
{
    auto opened = platform::storage::SqlDatabase::openChecked(path, key, true);
    if (!opened)
        return -1;
    auto row = opened.value()->execute("SELECT v FROM save WHERE id = 0");
    return row && !row.rows.empty() ? row.rows.front().get("v").asInt() : -1;
}

// The tables the file holds; empty when it does not open whole with the key.
inline std::vector<std::string> tablesIn(const std::filesystem::path& path, std::string_view key)
{
    auto opened = platform::storage::SqlDatabase::openChecked(path, key, true);
    return opened ? opened.value()->tableNames() : std::vector<std::string>{};
}

inline bool holdsTheGame(const std::filesystem::path& path, std::string_view key)
{
    auto tables = tablesIn(path, key);
    for (const auto& [table, rows] : bramble::SQLConsts::TABLES)
        if (std::find(tables.begin(), tables.end(), table) == tables.end())
            return false;
    return versionIn(path, key) >= 0;
}

// One way of spoiling a played game's file; `other` is a key that is not the game's.
struct Spoil {
    const char* name;
    std::function<void(const std::filesystem::path& file, std::string_view other)> apply;
};

// Named in test listings by what was done.
inline void PrintTo(const Spoil& spoil, std::ostream* out)
{
    *out << spoil.name;
}

// The files that cannot be used: each is moved aside, never deleted.
inline std::vector<Spoil> unusable()
{
    namespace fs = std::filesystem;
    return {
        {"garbage", [](const fs::path& f, std::string_view) { writeBytes(f, garbage(14336)); }},
        {"zeros", [](const fs::path& f, std::string_view) { writeBytes(f, std::string(14336, '\0')); }},
        {"plain SQLite",
         [](const fs::path& f, std::string_view) {
             fs::remove(f);
             writePlainSqlite(f);
         }},
        {"another key",
         [](const fs::path& f, std::string_view other) {
             fs::remove(f);
             writeGame(f, other, 9);
         }},
        {"truncated", [](const fs::path& f, std::string_view) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"a flipped page",
         [](const fs::path& f, std::string_view) {
             std::string bytes = bytesOf(f);
             ASSERT_GT(bytes.size(), 5000u);
             bytes[4 * 1024 + 300] = static_cast<char>(bytes[4 * 1024 + 300] ^ 0x5a);
             writeBytes(f, bytes);
         }},
        {"a folder",
         [](const fs::path& f, std::string_view) {
             fs::remove(f);
             fs::create_directories(f / "inside");
         }},
    };
}

} // namespace database_files

} // namespace testing_support
