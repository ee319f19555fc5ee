#pragma once

#include "platform/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace cloudsvc {

// The command line of bramble-cloud.
struct Options {
    int port = -1; // 0: a free port
    std::filesystem::path data;
    std::string database; // "postgresql://..." for PostgreSQL; SQLite in the data folder otherwise
    std::string host = "127.0.0.1";
    std::filesystem::path config; // "" : config.json of the data folder
    std::filesystem::path cert;
    std::filesystem::path key;
    std::filesystem::path signingFile; // "" : BRAMBLE_CLOUD_SIGNING, else the installed settings
    std::filesystem::path testStoreKeyFile; // "" : BRAMBLE_TEST_STORE_KEY, else the installed settings
    std::int64_t sessionSeconds = 3600;
    std::string serviceName = "CloudService";
    bool help = false;
    // --grant-credits AUID SOFT HARD: adds pending credits to an account and exits, without serving.
    bool grantCredits = false;
    std::int64_t grantAuid = 0;
    std::int64_t grantSoft = 0;
    std::int64_t grantHard = 0;
    // --insights: prints the stored analytics events per day and id and exits, without serving.
    bool insights = false;
};

platform::Result<Options> parseOptions(const std::vector<std::string>& args);
std::string usage();

} // namespace cloudsvc
