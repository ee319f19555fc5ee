#include "models/ModelDownload.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/system/getApplicationVersion.hpp"
#include "utils/system/hasInternet.hpp"
#include "utils/system/isNewerVersion.hpp"
#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/device/Device.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

#include <algorithm>
#include <system_error>

namespace bramble {

namespace fs = std::filesystem;
using platform::storage::Files;

namespace {

constexpr std::size_t kMaxVersionLength = 64;

// Whether the folder was removed, or was not there; a failure is logged.
bool removeFolder(const fs::path& folder, const ModelDownload* caller)
{
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (ec) {
        Log::w("ModelDownload :: cannot delete " + folder.string() + " (" + ec.message() + ")", caller);
        return false;
    }
    return true;
}

// The server's text as a log line may show it.
std::string shown(const std::string& text)
{
    std::string out;
    for (char c : text.substr(0, kMaxVersionLength))
        out += (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) ? c : '?';
    return text.size() > kMaxVersionLength ? out + "..." : out;
}

} // namespace

bool ModelDownload::isVersionName(std::string_view version)
{
    if (version.empty() || version.size() > kMaxVersionLength || version == "." || version == "..")
        return false;
    return std::all_of(version.begin(), version.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
               c == '-' || c == '+';
    });
}

ModelDownload::~ModelDownload()
{
    stop();
}

std::vector<ModelDownload::DownloadFile> ModelDownload::downloadList()
{
    // The interface layouts ship with the application only.
    return {{"", "ftu"},      {"", "version"}, {"", "config"}, {"", "players"},      {"", "races"},
            {"", "sponsors"}, {"", "worlds"},  {"", "levels"}, {"animals/", "lamb"}, {"animals/", "sheep"}};
}

void ModelDownload::stop()
{
    _request.cancel();
    ++_sequence;
    _files.clear();
    _index = 0;
}

void ModelDownload::setFolder(const std::string& minVersion, const std::string& version,
                              const std::string& folder)
{
    _minVersion = minVersion;
    _version = version;
    _folder = folder;
    if (ConfigApplication::DISABLED_DOWNLOAD || ConfigApplication::PLATFORM_WEB ||
        platform::device::Device::isWebBuild() || !hasInternet())
        return;

    // The last call wins: whatever the running sequence had still to fetch is dropped here, before
    // this call deletes or fills any folder.
    stop();
    _files = downloadList();

    _tempFolder = platform::storage::Folders::storageDir() / TEMP_FOLDER;
    if (auto made = Files::createDirectories(_tempFolder); !made) {
        Log::w("ModelDownload :: " + made.error(), this);
        _files.clear();
        return;
    }

    if (isNewerVersion(getApplicationVersion(), minVersion)) {
        // Data made for a newer application than this one is no use to it.
        removeFolder(_tempFolder, this);
        _files.clear();
        return;
    }

    if (!isVersionName(version)) {
        Log::w("ModelDownload :: refused data version \"" + shown(version) + "\": not a plain version text",
               this);
        _files.clear();
        return;
    }

    _versionFolder = _tempFolder / version;
    _xmlFolder = _versionFolder / "xml";
    std::error_code ec;
    if (fs::is_directory(_versionFolder, ec)) {
        if (auto made = Files::createDirectories(_xmlFolder); !made)
            Log::w("ModelDownload :: " + made.error(), this);
        // Only the folder's own files count: the animals below it are fetched again each time.
        for (const std::string& entry : Files::list(_xmlFolder)) {
            const fs::path file = _xmlFolder / entry;
            if (!fs::is_regular_file(file, ec) || file.extension() != ".bin")
                continue;
            const std::string stem = file.stem().string();
            std::erase_if(_files, [&](const DownloadFile& listed) { return listed.name == stem; });
        }
    } else {
        removeFolder(_tempFolder, this);
        if (auto made = Files::createDirectories(_xmlFolder); !made) {
            Log::w("ModelDownload :: " + made.error(), this);
            _files.clear();
            return;
        }
    }
    fetchNext();
}

void ModelDownload::fetchNext()
{
    if (_index >= _files.size()) {
        _files.clear();
        _index = 0;
        return;
    }
    const DownloadFile& file = _files[_index];
    const std::string address = _folder + file.path + file.name + ".bin";
    const std::uint64_t sequence = _sequence;
    // The destructor cancels the request, so `this` outlives every callback that can run.
    _request = platform::net::UrlLoader::load(
        address, [this, sequence](platform::Bytes bytes) { received(sequence, bytes); },
        [this, sequence](const std::string& message) { failed(sequence, message); });
}

void ModelDownload::received(std::uint64_t sequence, const platform::Bytes& bytes)
{
    if (sequence != _sequence || _index >= _files.size())
        return;
    const DownloadFile& file = _files[_index];
    const std::string relative = file.path + file.name + ".bin";
    // A file the game's reader cannot open would replace a good working copy at the next start.
    if (auto opened = PackedFile::open(bytes, true); !opened) {
        Log::w("ModelDownload :: skipped " + relative + ", it does not open: " + opened.error(), this);
    } else if (auto written = Files::writeFileAtomic(_xmlFolder / relative, bytes); !written) {
        // Written to a temporary name and renamed once whole, so a failure leaves no part behind.
        Log::w("ModelDownload :: " + written.error(), this);
    }
    ++_index;
    fetchNext();
}

void ModelDownload::failed(std::uint64_t sequence, const std::string& message)
{
    if (sequence != _sequence || _index >= _files.size())
        return;
    Log::w("ModelDownload :: download failed: " + message, this);
    ++_index;
    fetchNext();
}

} // namespace bramble
