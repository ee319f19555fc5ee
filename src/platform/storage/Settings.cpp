/*
 * Answers setting lookups as text, asking the test overrides first, then the environment, then the
 * values merged from two JSON files. The files are read at the first lookup that gets past the
 * first two sources and stay cached in one shared State until reload clears its flag. The typed
 * getters parse the text that get returns and give the fallback when it does not parse.
 */
#include "platform/storage/Settings.hpp"

#include "platform/core/AppIdentity.hpp"
#include "platform/core/Logger.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

#include <nlohmann/json.hpp>

#include <cctype>

namespace platform::storage {

namespace {

constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

struct State {
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> values;
    // Kept apart from values so that a reload, which empties that map, leaves the overrides
    // standing.
    std::map<std::string, std::string, std::less<>> overrides;
};

State& state()
{
    static State s;
    return s;
}

// Merges into the map instead of replacing it: a key already there is overwritten, the others
// stay. A bad entry is passed over with a warning and the rest of the file still counts.
void loadFile(const std::filesystem::path& file, std::map<std::string, std::string, std::less<>>& into)
{
    if (!Files::exists(file))
        return;
    auto text = Files::readText(file, kMaxSettingsBytes);
    if (!text) {
        logWarning("settings: skipped " + file.string() + " (" + text.error() + ")");
        return;
    }
    auto j = nlohmann::json::parse(text.value(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        logWarning("settings: skipped " + file.string() + " (not a JSON object)");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (v.is_string())
            into[it.key()] = v.get<std::string>();
        else if (v.is_boolean())
            into[it.key()] = v.get<bool>() ? "true" : "false";
        else if (v.is_number_integer())
            into[it.key()] = std::to_string(v.get<long long>());
        else if (v.is_number())
            into[it.key()] = v.dump();
        else
            logWarning("settings: " + file.string() + ": \"" + it.key() +
                       "\" is not a text, number or boolean");
    }
}

void ensureLoaded()
{
    State& s = state();
    if (s.loaded)
        return;
    // Emptied first, so a key deleted from a file does not live on after a reload. The storage
    // folder is read second because the later file wins.
    s.values.clear();
    loadFile(Folders::appDir() / "settings.json", s.values);
    loadFile(Folders::storageDir() / "settings.json", s.values);
    s.loaded = true;
}

std::string variableSuffix(std::string_view key)
{
    std::string suffix = "SETTING_";
    // Works byte by byte, so different keys can share a variable: "a.b" and "a-b" both give
    // SETTING_A_B.
    for (char c : key)
        suffix += std::isalnum(static_cast<unsigned char>(c))
                      ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                      : '_';
    return suffix;
}

} // namespace

std::string Settings::environmentName(std::string_view key)
{
    return AppIdentity::variableName(variableSuffix(key));
}

std::optional<std::string> Settings::get(std::string_view key)
{
    State& s = state();
    if (auto it = s.overrides.find(key); it != s.overrides.end())
        return it->second;
    if (auto env = AppIdentity::variable(variableSuffix(key)))
        return env;
    ensureLoaded();
    if (auto it = s.values.find(key); it != s.values.end())
        return it->second;
    return std::nullopt;
}

std::string Settings::getString(std::string_view key, std::string_view fallback)
{
    auto v = get(key);
    return v ? *v : std::string(fallback);
}

long long Settings::getInt(std::string_view key, long long fallback)
{
    auto v = get(key);
    if (!v)
        return fallback;
    char* end = nullptr;
    long long n = std::strtoll(v->c_str(), &end, 10);
    // The whole text must be the number: "42" gives 42, while "42ms", "1.5" and an empty text give
    // the fallback.
    return (end && *end == '\0' && !v->empty()) ? n : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback)
{
    auto v = get(key);
    if (!v)
        return fallback;
    // Exact and case-sensitive: "True" or "yes" gives the fallback.
    if (*v == "true" || *v == "1")
        return true;
    if (*v == "false" || *v == "0")
        return false;
    return fallback;
}

void Settings::reload()
{
    // Only drops the flag; the old values stay until a get reaches ensureLoaded.
    state().loaded = false;
}

void Settings::overrideForTest(std::string key, std::string value)
{
    state().overrides[std::move(key)] = std::move(value);
}

void Settings::clearTestOverrides()
{
    state().overrides.clear();
}

} // namespace platform::storage
