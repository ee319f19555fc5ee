#pragma once

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace testing_support {

// What can sit where the game expects a file and is not one.
enum class NotAFile { Fifo, Folder };

inline const std::vector<NotAFile>& allNotAFile()
{
    static const std::vector<NotAFile> kinds = {NotAFile::Fifo, NotAFile::Folder};
    return kinds;
}

inline std::string nameOf(NotAFile kind)
{
    return kind == NotAFile::Fifo ? "FIFO" : "folder";
}

// Replaces whatever is at the path with an entry of that kind; false when it cannot.
inline bool placeNotAFile(NotAFile kind, const std::filesystem::path& at)
{
    std::error_code ec;
    std::filesystem::remove_all(at, ec);
    std::filesystem::create_directories(at.parent_path(), ec);
    if (kind == NotAFile::Fifo)
        return ::mkfifo(at.c_str(), 0644) == 0;
    return std::filesystem::create_directory(at, ec);
}

// Runs fn, and fails rather than hangs when it blocks on the FIFOs. After the limit, again
// until fn returns: a writer opens and closes each of them, so a reader stuck on one sees the
// end, and a reader opens and stays, so a writer stuck on one can write and go on.
template <class Fn>
bool returnsPromptly(Fn fn, const std::vector<std::filesystem::path>& fifos,
                     std::chrono::seconds limit = std::chrono::seconds(5))
{
    auto running = std::async(std::launch::async, std::move(fn));
    if (running.wait_for(limit) == std::future_status::ready)
        return true;
    std::vector<int> readers;
    do {
        for (const auto& fifo : fifos) {
            if (int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0)
                ::close(writer);
            if (int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); reader >= 0)
                readers.push_back(reader);
        }
    } while (running.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
    for (int reader : readers)
        ::close(reader);
    return false;
}

} // namespace testing_support
