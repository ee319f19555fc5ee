#pragma once

#include <filesystem>

namespace platform::storage {

// The two folders the game reads and writes: the application folder (read-only, beside the
// executable) and the per-user storage folder.
class Folders {
public:
    static const std::filesystem::path& appDir();
    static void setAppDir(std::filesystem::path dir);

    static const std::filesystem::path& storageDir();
    static void setStorageDir(std::filesystem::path dir);

    // "../app" beside the running executable.
    static std::filesystem::path defaultAppDir();
    // $XDG_DATA_HOME/<name>, else $HOME/.local/share/<name>, else ./<name>-data, with the
    // application's name; ./storage before an identity is installed.
    static std::filesystem::path defaultStorageDir();
};

} // namespace platform::storage
