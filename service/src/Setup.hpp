#pragma once

#include "Options.hpp"

#include "platform/core/Result.hpp"

#include <filesystem>
#include <string>

namespace cloudsvc {

// The folder of the running program, where the build installs settings.json and config.json.
std::filesystem::path installDir();

// The signing string: --signing-file, else BRAMBLE_CLOUD_SIGNING, else "signing" of the installed
// settings.json. Errors never quote it.
platform::Result<std::string> resolveSigning(const Options& options, const std::filesystem::path& installed);
// The key the game's test store signs its receipts with: --test-store-key-file, else
// BRAMBLE_TEST_STORE_KEY, else "testStoreKey" of the installed settings.json. Errors never quote it.
platform::Result<std::string> resolveTestStoreKey(const Options& options,
                                                  const std::filesystem::path& installed);

// The configuration file to read: --config, else config.json of the data folder, copied there from
// the installed one on first start.
std::filesystem::path configPath(const Options& options, const std::filesystem::path& installed);

// The file's JSON text when it holds a configuration answer: an object with FBCredits (a list),
// iaps and marketing (JSON texts), minVersion, version and xml (texts).
platform::Result<std::string> loadConfig(const std::filesystem::path& file);

} // namespace cloudsvc
