#pragma once

#include "fw/tools/utils/SingleInstance.hpp"
#include "vantel/loader/bin/BinLoader.hpp"
#include "vantel/loader/bin/PackedFile.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bramble {

// The pool of opened packed files, by an id the caller chooses. Callers load, take the entries
// they need from their callback, then remove the id.
//
// Failures: every caller of loadBin hears the end of its wait. A caller that passes onError is
// told there; one that does not (the game's usual form) has its callBack called all the same,
// and getObject then gives null. The id is freed, so a later loadBin tries again.
class BinManager : public SingleInstance<BinManager> {
public:
    using CallBack = std::function<void()>;
    using OnError = std::function<void(const std::string& message)>;
    using Object = BinLoader::Object;

    explicit BinManager(Token token);

    // An opened id calls back at once, before returning, and downloads nothing. An id whose
    // download is still running queues the callback for when that download ends (its url and
    // flags are those of the first request). A null callback is not called.
    void loadBin(const std::string& url, const std::string& id, CallBack callBack = nullptr,
                 bool secure = false, const std::string& algorithme = "lzma", OnError onError = nullptr);
    // The opened object: entry name to XML document or byte array. Null for an id that is
    // absent or still downloading.
    Object getObject(std::string_view id) const;
    bool binExist(std::string_view id) const;
    // Drops the entry and its object; a later loadBin downloads anew. Removing an id whose
    // download is running stops it, and its waiting callers are told of a failure.
    void removeObject(std::string_view id);

    // Drops every entry and stops every download, telling no one (tests).
    void reset();

private:
    struct Waiter {
        CallBack callBack;
        OnError onError;
    };
    struct PoolEntry {
        std::shared_ptr<BinLoader> loader;
        std::vector<Waiter> waiters;
        Object object;
        std::uint64_t serial = 0;
    };

    void completed(const std::string& id, std::uint64_t serial);
    void failed(const std::string& id, std::uint64_t serial, const std::string& message);
    static void tellFailure(std::vector<Waiter> waiters, const std::string& message);

    std::map<std::string, PoolEntry, std::less<>> _pool;
    std::uint64_t _serial = 0;
};

} // namespace bramble
