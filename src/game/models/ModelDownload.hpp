#pragma once

#include "platform/core/Value.hpp"
#include "platform/mvc/Actor.hpp"
#include "platform/net/UrlLoader.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bramble {

// Fetches the server's newer data files into "temp/<version>/xml" of the storage folder, one
// at a time in the background; the start-up copies them over the working copies at the next
// start. Reports nothing to anyone.
class ModelDownload : public platform::mvc::Actor {
public:
    struct DownloadFile {
        std::string path; // "" or "animals/"
        std::string name;
    };

    static constexpr const char* TEMP_FOLDER = "temp";

    // The server's version text becomes a folder name, so only digits, letters, '.', '-' and
    // '+' pass (not "." or ".."), at most 64 characters.
    static bool isVersionName(std::string_view version);

    ModelDownload() = default;
    ~ModelDownload() override;
    ModelDownload(const ModelDownload&) = delete;
    ModelDownload& operator=(const ModelDownload&) = delete;

    // Returns at once. A call while a sequence runs replaces it: the request in flight is dropped
    // unanswered, and each file is written whole or not at all, so the two never mix.
    // Virtual so that tests can see what the cloud hands on without fetching anything.
    virtual void setFolder(const std::string& minVersion, const std::string& version, const std::string& folder);

    const std::string& minVersion() const { return _minVersion; }
    const std::string& version() const { return _version; }
    const std::string& folder() const { return _folder; }

    // Whether a sequence still has files to fetch.
    bool isDownloading() const { return _request.pending(); }

private:
    static std::vector<DownloadFile> downloadList();

    void stop();
    void fetchNext();
    void received(std::uint64_t sequence, const platform::Bytes& bytes);
    void failed(std::uint64_t sequence, const std::string& message);

    std::string _minVersion;
    std::string _version;
    std::string _folder;
    std::vector<DownloadFile> _files;
    std::size_t _index = 0;
    std::filesystem::path _tempFolder;
    std::filesystem::path _versionFolder;
    std::filesystem::path _xmlFolder;
    platform::net::UrlLoader::Handle _request;
    // Counts the sequences, so that nothing of a replaced one can land.
    std::uint64_t _sequence = 0;
};

} // namespace bramble
