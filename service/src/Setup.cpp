#include "Setup.hpp"

#include "platform/core/Json.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace cloudsvc {

namespace fs = std::filesystem;
using platform::Result;

namespace {

constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

Result<std::string> readSmallFile(const fs::path& file)
{
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec)
        return Result<std::string>::failure(file.string() + ": " + ec.message());
    if (size > kMaxFileBytes)
        return Result<std::string>::failure(file.string() + ": larger than 1 MB");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof())
        return Result<std::string>::failure(file.string() + ": cannot be read");
    return text.str();
}

Result<std::string> checkedSecret(std::string text, const std::string& what, const std::string& where)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    if (text.empty())
        return Result<std::string>::failure("the " + what + " of " + where + " is empty");
    for (char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return Result<std::string>::failure("the " + what + " of " + where + " holds blanks or controls");
    return text;
}

// A secret from its file option, else its environment variable, else its key of the installed
// settings.json. Errors never quote it.
Result<std::string> resolveSecret(const fs::path& file, const char* variable, const char* key,
                                  const std::string& what, const fs::path& installed)
{
    if (!file.empty()) {
        auto text = readSmallFile(file);
        if (!text)
            return text;
        return checkedSecret(std::move(text).value(), what, file.string());
    }
    if (const char* env = std::getenv(variable); env && *env)
        return checkedSecret(env, what, variable);
    const fs::path settings = installed / "settings.json";
    auto text = readSmallFile(settings);
    if (!text)
        return text;
    auto parsed = platform::parseJson(text.value());
    if (!parsed || !parsed.value()[key].isString())
        return Result<std::string>::failure(settings.string() + " has no \"" + key + "\" text");
    return checkedSecret(parsed.value()[key].asString(), what, settings.string());
}

} // namespace

fs::path installDir()
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : self.parent_path();
}

Result<std::string> resolveSigning(const Options& options, const fs::path& installed)
{
    return resolveSecret(options.signingFile, "BRAMBLE_CLOUD_SIGNING", "signing", "signing string",
                         installed);
}

Result<std::string> resolveTestStoreKey(const Options& options, const fs::path& installed)
{
    return resolveSecret(options.testStoreKeyFile, "BRAMBLE_TEST_STORE_KEY", "testStoreKey", "test store key",
                         installed);
}

fs::path configPath(const Options& options, const fs::path& installed)
{
    if (!options.config.empty())
        return options.config;
    const fs::path own = options.data / "config.json";
    std::error_code ec;
    if (!fs::exists(own, ec) && fs::exists(installed / "config.json", ec))
        fs::copy_file(installed / "config.json", own, ec);
    return own;
}

Result<std::string> loadConfig(const fs::path& file)
{
    auto text = readSmallFile(file);
    if (!text)
        return text;
    auto parsed = platform::parseJson(text.value());
    if (!parsed)
        return Result<std::string>::failure(file.string() + " is not JSON: " + parsed.error());
    const platform::Value& config = parsed.value();
    if (!config.isObject())
        return Result<std::string>::failure(file.string() + " does not hold an object");
    if (!config["FBCredits"].isArray())
        return Result<std::string>::failure(file.string() + ": \"FBCredits\" is not a list");
    for (const char* key : {"iaps", "marketing"}) {
        if (!config[key].isString() || !platform::parseJson(config[key].asString()))
            return Result<std::string>::failure(file.string() + ": \"" + key + "\" is not a JSON text");
    }
    for (const char* key : {"minVersion", "version", "xml"})
        if (!config[key].isString())
            return Result<std::string>::failure(file.string() + ": \"" + key + "\" is not a text");
    return platform::toJson(config);
}

} // namespace cloudsvc
