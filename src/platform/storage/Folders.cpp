/*
 * Keeps two process-wide paths, each in a function-local static that takes its default at the
 * first call and can then be replaced by its setter. The getters return references to those
 * statics, so a reference taken earlier shows a folder set later.
 */
#include "platform/storage/Folders.hpp"

#include "platform/core/AppIdentity.hpp"

#include <cstdlib>
#include <system_error>

namespace platform::storage {

namespace {

std::filesystem::path& appDirSlot()
{
    static std::filesystem::path dir = Folders::defaultAppDir();
    return dir;
}

std::filesystem::path& storageDirSlot()
{
    // Worked out once: an application identity installed after the first call no longer changes
    // this path, so the name must be there before anything asks for the folder.
    static std::filesystem::path dir = Folders::defaultStorageDir();
    return dir;
}

} // namespace

const std::filesystem::path& Folders::appDir()
{
    return appDirSlot();
}
void Folders::setAppDir(std::filesystem::path dir)
{
    appDirSlot() = std::move(dir);
}
const std::filesystem::path& Folders::storageDir()
{
    return storageDirSlot();
}
void Folders::setStorageDir(std::filesystem::path dir)
{
    storageDirSlot() = std::move(dir);
}

std::filesystem::path Folders::defaultAppDir()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec) / "app";
    // Two levels up, then down: /opt/game/bin/run gives /opt/game/app.
    return exe.parent_path().parent_path() / "app";
}

std::filesystem::path Folders::defaultStorageDir()
{
    const std::string& name = AppIdentity::current().name;
    // Without a name there is no folder of ours to share with anyone: stay in the working folder.
    if (name.empty())
        return std::filesystem::path("storage");
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / name;
    // An empty variable counts as unset, here as above; otherwise the path would turn relative.
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / name;
    return std::filesystem::path(name + "-data");
}

} // namespace platform::storage
