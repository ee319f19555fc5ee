/*
 * Reads files on worker threads and hands each result once to the first later read of the same
 * path and limit. files() puts a task in a mutex-guarded map and gives the pool a weak reference;
 * readFile() takes the task out and uses its bytes only if the file's stamp still matches. In
 * every other case readFile() reads the file directly, so a missing, failed or outdated task costs
 * time but does not change the result.
 */
#include "platform/net/ReadAhead.hpp"

#include "platform/core/AheadTask.hpp"
#include "platform/core/Logger.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/WorkerPool.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/storage/Files.hpp"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace platform::net {

namespace {

// The stamp comes from the same read as the bytes, so readFile() can compare it with the file's
// current one.
struct Read {
    Bytes bytes;
    storage::FileStamp stamp;
};

using Task = AheadTask<Result<Read>>;
using Key = std::pair<std::filesystem::path, std::size_t>;

// The mutex guards tasks only; handedOver is atomic because it is raised and read without the
// lock.
struct Waiting {
    std::mutex mutex;
    std::map<Key, std::shared_ptr<Task>> tasks;
    std::atomic<std::size_t> handedOver{0};
};

Waiting& waitingFiles()
{
    static Waiting w;
    return w;
}

std::shared_ptr<Task> takeTask(const Key& key)
{
    Waiting& w = waitingFiles();
    std::lock_guard lock(w.mutex);
    auto it = w.tasks.find(key);
    if (it == w.tasks.end())
        return nullptr;
    // The task leaves the map under the lock, so two readers of one key cannot both receive it.
    // The caller waits on it after the lock is gone.
    std::shared_ptr<Task> task = std::move(it->second);
    w.tasks.erase(it);
    return task;
}

} // namespace

void ReadAhead::files(const std::vector<std::string>& addresses)
{
    Runtime* runtime = Runtime::current();
    if (!runtime)
        return;
    WorkerPool& pool = runtime->workers();
    Waiting& w = waitingFiles();
    for (const std::string& address : addresses) {
        if (UrlLoader::isRemote(address))
            continue;
        auto path = UrlLoader::localPath(address);
        if (!path)
            continue;
        Key key{path.value(), UrlLoader::kMaxBytes};
        // The lambda copies path and limit out of the key, which is moved into the map below.
        auto task = std::make_shared<Task>([file = key.first, limit = key.second]() -> Result<Read> {
            Read read;
            auto bytes = storage::Files::readFile(file, limit, &read.stamp);
            if (!bytes)
                return bytes.as<Read>();
            read.bytes = std::move(bytes).value();
            return read;
        });
        {
            std::lock_guard lock(w.mutex);
            // A key already waiting makes emplace fail; the new task is then dropped without
            // reaching the pool.
            if (!w.tasks.emplace(std::move(key), task).second)
                continue;
        }
        // Weak: a file forgotten before a worker reached it is not read for nothing.
        pool.submit([weak = std::weak_ptr<Task>(task)] {
            if (auto task = weak.lock())
                task->run();
        });
    }
}

Result<Bytes> ReadAhead::readFile(const std::filesystem::path& path, std::size_t maxBytes)
{
    if (auto task = takeTask({path, maxBytes})) {
        Result<Read> read = task->take();
        // A failure is read again, so that the error is the one of the file as it is now.
        if (read) {
            auto now = storage::Files::stampOf(path);
            if (now && now.value() == read.value().stamp) {
                ++waitingFiles().handedOver;
                logDebug("read ahead: " + path.filename().string());
                return std::move(read.value().bytes);
            }
        }
    }
    return storage::Files::readFile(path, maxBytes);
}

void ReadAhead::forget()
{
    // Declared before the lock, so the swapped-out tasks are destroyed after the mutex is
    // released.
    std::map<Key, std::shared_ptr<Task>> dropped;
    Waiting& w = waitingFiles();
    {
        std::lock_guard lock(w.mutex);
        dropped.swap(w.tasks);
    }
}

std::size_t ReadAhead::waiting()
{
    Waiting& w = waitingFiles();
    std::lock_guard lock(w.mutex);
    return w.tasks.size();
}

std::size_t ReadAhead::handedOver()
{
    return waitingFiles().handedOver;
}

} // namespace platform::net
