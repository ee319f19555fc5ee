#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

// Keys, salts, tokens, identities and service addresses: never in code. They are read from
// three layers, each overriding the one before:
//   1. "settings.json" of the application folder (shipped with the game),
//   2. "settings.json" of the storage folder (a user's or a tester's own values),
//   3. environment variables: the application's prefix, "SETTING_" and the key upper-cased,
//      every character other than a letter or a digit turned into "_" ("cloud.host.prod" →
//      <prefix>SETTING_CLOUD_HOST_PROD). Without a prefix no variable is read.
// A settings file is a JSON object of keys to texts, numbers or booleans. A damaged file is
// skipped with a warning. Values are never logged.
class Settings {
public:
    // The value of a key, or none when no layer has it.
    static std::optional<std::string> get(std::string_view key);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static long long getInt(std::string_view key, long long fallback = 0);
    static bool getBool(std::string_view key, bool fallback = false);

    // Reads the files again on the next get (after the folders changed).
    static void reload();

    // Test hooks: a value that wins over every layer, and the removal of all of them.
    static void overrideForTest(std::string key, std::string value);
    static void clearTestOverrides();

    // The variable that overrides a key; empty without a prefix.
    static std::string environmentName(std::string_view key);
};

} // namespace platform::storage
