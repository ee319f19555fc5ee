#include "vantel/loader/bin/BinManager.hpp"

#include <utility>

namespace bramble {

BinManager::BinManager(Token token)
    : SingleInstance(token, "BinManager is a Singleton. Use getInstance method.")
{
}

void BinManager::loadBin(const std::string& url, const std::string& id, CallBack callBack, bool secure,
                         const std::string& algorithme, OnError onError)
{
    if (auto it = _pool.find(id); it != _pool.end()) {
        if (it->second.object) {
            if (callBack)
                callBack();
        } else {
            // Still downloading: one download serves every caller of the id, each called
            // once the file has opened (a call at once would find no object yet).
            it->second.waiters.push_back({std::move(callBack), std::move(onError)});
        }
        return;
    }

    PoolEntry& entry = _pool[id];
    entry.serial = ++_serial;
    entry.loader = BinLoader::create();
    entry.waiters.push_back({std::move(callBack), std::move(onError)});
    const std::uint64_t serial = entry.serial;
    // Loads never report from inside load(), so the entry is whole before any report.
    std::shared_ptr<BinLoader> loader = entry.loader;
    loader->load(
        url, algorithme, [this, serial](const std::string& loadedId) { completed(loadedId, serial); }, id,
        secure,
        [this, serial](const std::string& failedId, const std::string& message) {
            failed(failedId, serial, message);
        });
}

void BinManager::completed(const std::string& id, std::uint64_t serial)
{
    auto it = _pool.find(id);
    if (it == _pool.end() || it->second.serial != serial || !it->second.loader)
        return;
    PoolEntry& entry = it->second;
    const Object object = entry.loader->object();
    entry.loader->dispose();
    entry.loader.reset();
    entry.object = object;
    std::vector<Waiter> waiters = std::move(entry.waiters);
    entry.waiters.clear();

    for (Waiter& waiter : waiters) {
        // Each caller takes its entries and removes the id from its callback, so a caller that
        // queued behind another would find nothing: it gets the file it waited for back in
        // the pool. If the id is downloading anew by now, it waits for that download instead.
        auto now = _pool.find(id);
        if (now == _pool.end()) {
            PoolEntry& again = _pool[id];
            again.serial = ++_serial;
            again.object = object;
        } else if (!now->second.object) {
            now->second.waiters.push_back(std::move(waiter));
            continue;
        }
        if (waiter.callBack)
            waiter.callBack();
    }
}

void BinManager::failed(const std::string& id, std::uint64_t serial, const std::string& message)
{
    auto it = _pool.find(id);
    if (it == _pool.end() || it->second.serial != serial || !it->second.loader)
        return;
    // The id is freed before anyone hears of it, so a caller may try again from its callback.
    std::vector<Waiter> waiters = std::move(it->second.waiters);
    it->second.loader->dispose();
    _pool.erase(it);
    tellFailure(std::move(waiters), message);
}

void BinManager::tellFailure(std::vector<Waiter> waiters, const std::string& message)
{
    for (Waiter& waiter : waiters) {
        if (waiter.onError)
            waiter.onError(message);
        else if (waiter.callBack)
            waiter.callBack(); // ends the wait; getObject gives null
    }
}

BinManager::Object BinManager::getObject(std::string_view id) const
{
    auto it = _pool.find(id);
    return it == _pool.end() ? nullptr : it->second.object;
}

bool BinManager::binExist(std::string_view id) const
{
    return _pool.find(id) != _pool.end();
}

void BinManager::removeObject(std::string_view id)
{
    auto it = _pool.find(id);
    if (it == _pool.end())
        return;
    PoolEntry entry = std::move(it->second);
    const std::string name = it->first;
    _pool.erase(it);
    if (entry.loader) {
        entry.loader->dispose();
        tellFailure(std::move(entry.waiters), "packed file \"" + name + "\" removed before it had opened");
    }
}

void BinManager::reset()
{
    for (auto& [id, entry] : _pool)
        if (entry.loader)
            entry.loader->dispose();
    _pool.clear();
}

} // namespace bramble
