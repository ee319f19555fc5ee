#pragma once

#include "fw/tools/loaders/managers/SWFManager.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/net/UrlLoader.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace bramble {

// Loads sound libraries from one address or a list of addresses in turn, each fetched once
// per run: a loaded library is kept in SWFManager under the address given.
//
// A loader serves one request at a time. With auto-clean (the default) it forgets everything
// after its request ends; it keeps itself alive while a fetch is pending, so its user may drop
// it as soon as loadSWF() returns.
class SWFLoader : public std::enable_shared_from_this<SWFLoader> {
    struct Key {};

public:
    // What the host's own loader knows: the launch parameters.
    struct HostInfo {
        platform::Value parameters;
    };
    // Stands for the runtime's loading context. Libraries hold data only, so there is no class
    // domain to choose: it merely receives the host's parameters.
    struct Context {
        platform::Value parameters;
    };

    using OnLoaded = std::function<void(const std::string& address, const SWFManager::Library& library)>;
    using OnComplete = std::function<void()>;
    // No address when the request itself was invalid.
    using OnError = std::function<void(const std::optional<std::string>& address)>;
    using OnProgress = std::function<void(const std::string& address, double fraction)>;

    static std::shared_ptr<SWFLoader> create(bool autoClean = true);
    SWFLoader(Key, bool autoClean) : _autoClean(autoClean) {}
    SWFLoader(const SWFLoader&) = delete;
    SWFLoader& operator=(const SWFLoader&) = delete;

    // The target is an address text or an array of address texts. Cached addresses report
    // inside the call; the others from the runtime's loop.
    void loadSWF(const platform::Value& target, const HostInfo* hostInfo = nullptr,
                 std::shared_ptr<Context> context = nullptr, OnLoaded onLoaded = {},
                 OnComplete onComplete = {}, OnError onError = {}, OnProgress onProgress = {});
    // Stops the pending fetch and forgets the request; nothing is reported afterwards.
    void clean();

    // The one reader of the library format.
    static platform::Result<SWFManager::Library> readLibrary(platform::Bytes bytes);

private:
    void fetchCurrent();
    // Makes the next address current; false when the request ended instead.
    bool nextAddress();
    void fetched(std::uint64_t request, platform::Bytes bytes);
    void failed(std::uint64_t request, const std::string& message);

    bool _autoClean;
    std::shared_ptr<Context> _context;
    OnLoaded _onLoaded;
    OnComplete _onComplete;
    OnError _onError;
    OnProgress _onProgress;
    std::deque<std::string> _list;
    std::string _current;
    platform::net::UrlLoader::Handle _fetch;
    // Changes with every request and clean, so a callback can tell that it was overtaken.
    std::uint64_t _request = 0;
};

} // namespace bramble
