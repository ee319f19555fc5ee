#pragma once

#include "fw/tools/loaders/SWFLoader.hpp"
#include "fw/tools/loaders/managers/SWFManager.hpp"

#include <functional>
#include <memory>
#include <string>

namespace bramble {

// A sound library file of the sounds folder, named with the compiled-library extension. Goes
// from not loaded to loading, then to loaded (final) or to in error, which the next request
// loads again.
class SoundLibrary : public std::enable_shared_from_this<SoundLibrary> {
public:
    using Callback = std::function<void()>;

    explicit SoundLibrary(std::string name) : _name(std::move(name)) {}
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    const std::string& name() const { return _name; }
    // The address the library of that file name is loaded from.
    static std::string address(const std::string& fileName);

    // Nothing while loading or loaded: the callbacks of such a call are not kept.
    void load(Callback onLoaded, Callback onError, const SWFLoader::HostInfo* loaderInfo = nullptr);
    bool isLoading() const { return _loading; }
    bool isLoaded() const { return _loaded; }
    bool isError() const { return _error; }
    // The library's sounds once loaded, else null.
    const SWFManager::Library& content() const { return _content; }

    void dispose();

private:
    void finished(bool ok);

    std::string _name;
    bool _loading = false;
    bool _loaded = false;
    bool _error = false;
    Callback _onLoaded;
    Callback _onError;
    SWFManager::Library _content;
    std::shared_ptr<SWFLoader> _loader;
};

} // namespace bramble
