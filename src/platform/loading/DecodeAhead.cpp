#include "platform/loading/DecodeAhead.hpp"

#include "platform/core/AheadTask.hpp"
#include "platform/core/Amf3Reader.hpp"
#include "platform/core/Compression.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/WorkerPool.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/storage/Files.hpp"

#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::loading {

namespace {

using display::PngDecoder;

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Only tells candidates apart, as a match is confirmed byte for byte: large inputs are sampled,
// so that the loop does not read a whole picture twice to find its answer.
std::size_t hashOf(std::span<const std::uint8_t> bytes)
{
    constexpr std::size_t kWhole = 4096;
    constexpr std::size_t kSamples = 64;
    const auto text = [](std::span<const std::uint8_t> part) {
        return std::string_view(reinterpret_cast<const char*>(part.data()), part.size());
    };
    if (bytes.size() <= kWhole)
        return std::hash<std::string_view>{}(text(bytes));
    std::string sampled;
    sampled.reserve(kSamples * 8 + 16);
    const std::size_t step = (bytes.size() - 8) / kSamples;
    for (std::size_t i = 0; i < kSamples; ++i)
        sampled += text(bytes.subspan(i * step, 8));
    sampled += text(bytes.last(8));
    sampled += std::to_string(bytes.size());
    return std::hash<std::string_view>{}(sampled);
}

// Work begun ahead, found by the bytes it starts from and its limit. The bytes are compared
// whole: an answer is only ever given for exactly its own input.
template <class T> class Table {
public:
    using Task = std::shared_ptr<AheadTask<T>>;

    // Changes with every clear, so that work begun before it adds nothing after it.
    std::uint64_t generation() const
    {
        std::lock_guard lock(_mutex);
        return _generation;
    }

    // False, adding nothing, when the same input and limit are already there, or when the
    // table was cleared since the generation was read.
    bool add(std::shared_ptr<const void> owner, std::span<const std::uint8_t> input, std::size_t limit,
             const Task& task, std::uint64_t generation)
    {
        const std::size_t hash = hashOf(input);
        std::lock_guard lock(_mutex);
        if (generation != _generation || find(hash, input, limit) != _entries.end())
            return false;
        _entries.emplace(hash, Entry{std::move(owner), input, limit, task});
        return true;
    }

    bool contains(std::span<const std::uint8_t> input, std::size_t limit) const
    {
        const std::size_t hash = hashOf(input);
        std::lock_guard lock(_mutex);
        return find(hash, input, limit) != _entries.end();
    }

    // The task, out of the table; null when there is none.
    Task take(std::span<const std::uint8_t> input, std::size_t limit)
    {
        const std::size_t hash = hashOf(input);
        std::lock_guard lock(_mutex);
        auto it = find(hash, input, limit);
        if (it == _entries.end())
            return nullptr;
        Task task = std::move(it->second.task);
        _entries.erase(it);
        return task;
    }

    void clear()
    {
        std::unordered_multimap<std::size_t, Entry> dropped;
        {
            std::lock_guard lock(_mutex);
            dropped.swap(_entries);
            ++_generation;
        }
    }

    std::size_t size() const
    {
        std::lock_guard lock(_mutex);
        return _entries.size();
    }

private:
    struct Entry {
        // Keeps the input alive.
        std::shared_ptr<const void> owner;
        std::span<const std::uint8_t> input;
        std::size_t limit;
        Task task;
    };
    using Entries = std::unordered_multimap<std::size_t, Entry>;

    typename Entries::const_iterator find(std::size_t hash, std::span<const std::uint8_t> input,
                                          std::size_t limit) const
    {
        auto [from, to] = _entries.equal_range(hash);
        for (auto it = from; it != to; ++it) {
            const Entry& entry = it->second;
            if (entry.limit == limit && entry.input.size() == input.size() &&
                (input.empty() || std::memcmp(entry.input.data(), input.data(), input.size()) == 0))
                return it;
        }
        return _entries.end();
    }
    typename Entries::iterator find(std::size_t hash, std::span<const std::uint8_t> input, std::size_t limit)
    {
        auto found = std::as_const(*this).find(hash, input, limit);
        return _entries.erase(found, found);
    }

    mutable std::mutex _mutex;
    Entries _entries;
    std::uint64_t _generation = 0;
};

Table<Result<Bytes>>& unpacked()
{
    static Table<Result<Bytes>> table;
    return table;
}

Table<Result<PngDecoder::Image>>& pictures()
{
    static Table<Result<PngDecoder::Image>> table;
    return table;
}

// Pictures found inside an unpacked file: whichever thread unpacked it adds them, and the
// worker that was given the file decodes them next.
class Followers {
public:
    using Task = Table<Result<PngDecoder::Image>>::Task;

    void add(Task task)
    {
        std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    void run()
    {
        std::vector<Task> tasks;
        {
            std::lock_guard lock(_mutex);
            tasks.swap(_tasks);
        }
        for (const Task& task : tasks)
            task->run();
    }

private:
    std::mutex _mutex;
    std::vector<Task> _tasks;
};

Table<Result<PngDecoder::Image>>::Task expectPng(std::shared_ptr<const void> owner,
                                                 std::span<const std::uint8_t> file, int maxSide,
                                                 std::uint64_t generation)
{
    auto task = std::make_shared<AheadTask<Result<PngDecoder::Image>>>(
        [owner, file, maxSide] { return PngDecoder::decode(file, maxSide); });
    if (!pictures().add(std::move(owner), file, static_cast<std::size_t>(maxSide), task, generation))
        return nullptr;
    return task;
}

// The pictures of an unpacked object are made known before its unpacking is reported done, so
// that the loop, which asks for them only after that, always finds them.
void expectPngsOf(const Bytes& unpacked, std::size_t maxUnpacked, int maxSide, std::uint64_t generation,
                  Followers& followers)
{
    AmfLimits limits;
    limits.maxDepth = 16;
    limits.maxNodes = std::size_t{1} << 16;
    limits.maxTextBytes = maxUnpacked;
    auto read = readAmf3(unpacked, Amf3Externals::standard(), limits);
    if (!read || !read.value().isObject())
        return; // not one of ours, or scrambled: the loop's own reading says why
    auto object = std::make_shared<const Value>(std::move(read).value());
    for (const Value::Field& field : object->fields()) {
        if (!field.second.isBytes())
            continue;
        const Bytes& bytes = field.second.asBytes();
        if (bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, 8) == 0)
            if (auto task = expectPng(object, bytes, maxSide, generation))
                followers.add(std::move(task));
    }
}

// Null without a runtime. A task given to the pool never depends on it: should the pool drop it,
// the loop does the work when it asks.
WorkerPool* workers()
{
    Runtime* runtime = Runtime::current();
    return runtime ? &runtime->workers() : nullptr;
}

} // namespace

void DecodeAhead::packedFiles(const std::vector<std::string>& addresses, std::size_t maxUnpacked, int maxSide)
{
    WorkerPool* pool = workers();
    if (!pool)
        return;
    for (const std::string& address : addresses) {
        if (net::UrlLoader::isRemote(address))
            continue;
        auto path = net::UrlLoader::localPath(address);
        if (!path)
            continue;
        auto read = storage::Files::readFile(path.value(), net::UrlLoader::kMaxBytes);
        if (!read)
            continue;
        auto file = std::make_shared<const Bytes>(std::move(read).value());
        auto followers = std::make_shared<Followers>();
        const std::uint64_t generation = pictures().generation();
        auto task =
            std::make_shared<AheadTask<Result<Bytes>>>([file, maxUnpacked, maxSide, generation, followers] {
                auto result = platform::lzmaUncompress(*file, maxUnpacked);
                if (result)
                    expectPngsOf(result.value(), maxUnpacked, maxSide, generation, *followers);
                return result;
            });
        if (unpacked().add(file, *file, maxUnpacked, task, unpacked().generation()))
            pool->submit([task, followers] {
                task->run();
                followers->run();
            });
    }
}

void DecodeAhead::png(std::shared_ptr<const Bytes> file, int maxSide)
{
    if (!file)
        return;
    WorkerPool* pool = workers();
    if (!pool)
        return;
    const std::span<const std::uint8_t> bytes(*file);
    if (auto task = expectPng(std::move(file), bytes, maxSide, pictures().generation()))
        pool->submit([task] { task->run(); });
}

Result<Bytes> DecodeAhead::lzmaUncompress(const Bytes& data, std::size_t maxOutput)
{
    if (auto task = unpacked().take(data, maxOutput))
        return task->take();
    return platform::lzmaUncompress(data, maxOutput);
}

Result<PngDecoder::Image> DecodeAhead::decodePng(std::span<const std::uint8_t> bytes, int maxSide)
{
    if (maxSide > 0) {
        if (auto task = pictures().take(bytes, static_cast<std::size_t>(maxSide)))
            return task->take();
    }
    return PngDecoder::decode(bytes, maxSide);
}

void DecodeAhead::forget()
{
    unpacked().clear();
    pictures().clear();
}

std::size_t DecodeAhead::waiting()
{
    return unpacked().size() + pictures().size();
}

} // namespace platform::loading
