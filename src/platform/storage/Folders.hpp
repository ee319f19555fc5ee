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
    // $XDG_DATA_HOME/bramble, else $HOME/.local/share/bramble, else ./bramble-data.
    static std::filesystem::path defaultStorageDir();
};

} // namespace platform::storage
