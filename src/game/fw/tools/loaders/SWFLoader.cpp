/*
 * Loads one address or a list of them in order, reads each download as a sound archive and keeps
 * the resulting library in SWFManager::SWF under its address. loadSWF checks the target and stores
 * the callbacks; fetchCurrent reports cached libraries or starts a download, which ends in fetched
 * or failed. nextAddress moves through the list and reports its completion. Callbacks may start a
 * new load on the same loader, so each step compares its request number with _request before going
 * on.
 */
#include "fw/tools/loaders/SWFLoader.hpp"

#include "fw/tools/Consts.hpp"
#include "platform/core/Logger.hpp"

#include <utility>

namespace bramble {

// The loader has to be owned by a shared_ptr, since fetchCurrent calls shared_from_this.
std::shared_ptr<SWFLoader> SWFLoader::create(bool autoClean)
{
    return std::make_shared<SWFLoader>(Key{}, autoClean);
}

platform::Result<SWFManager::Library> SWFLoader::readLibrary(platform::Bytes bytes)
{
    auto archive = platform::audio::SoundArchive::read(std::move(bytes));
    if (!archive)
        return archive.as<SWFManager::Library>();
    return SWFManager::Library(
        std::make_shared<const platform::audio::SoundArchive>(std::move(archive).value()));
}

// A new call replaces the load under way: its fetch is cancelled and its callbacks are dropped
// unheard. The target must be a string or a non-empty array of strings.
void SWFLoader::loadSWF(const platform::Value& target, const HostInfo* hostInfo,
                        std::shared_ptr<Context> context, OnLoaded onLoaded, OnComplete onComplete,
                        OnError onError, OnProgress onProgress)
{
    _fetch.cancel();
    // Numbers this load. Results carrying an older number are ignored.
    const std::uint64_t request = ++_request;
    _context = std::move(context);
    _onLoaded = std::move(onLoaded);
    _onComplete = std::move(onComplete);
    _onError = std::move(onError);
    _onProgress = std::move(onProgress);
    _list.clear();
    _current.clear();

    if (hostInfo) {
        const platform::Value& parameters = hostInfo->parameters;
        if (_context)
            _context->parameters = parameters;
        if (parameters.has("version"))
            Consts::VERSION = parameters["version"].toText();
        // Read second, so swfVersion wins when both parameters are present.
        if (parameters.has("swfVersion"))
            Consts::VERSION = parameters["swfVersion"].toText();
    }

    bool valid = false;
    if (target.isString()) {
        _current = target.asString();
        valid = true;
    } else if (target.isArray() && !target.empty()) {
        valid = true;
        for (const platform::Value& item : target.items()) {
            if (!item.isString()) {
                valid = false;
                break;
            }
            _list.push_back(item.asString());
        }
        if (valid) {
            _current = std::move(_list.front());
            _list.pop_front();
        } else {
            _list.clear();
        }
    }
    if (!valid) {
        // The callback is called through a copy, because it may call loadSWF and so replace
        // _onError while it runs. An invalid target has no address to report, hence nullopt.
        OnError report = _onError;
        if (report)
            report(std::nullopt);
        // A load started from the callback has raised _request; cleaning then would wipe the new
        // load.
        if (_autoClean && _request == request)
            clean();
        return;
    }
    fetchCurrent();
}

void SWFLoader::fetchCurrent()
{
    const std::uint64_t request = _request;
    // Cached addresses report at once; a list of them is walked here rather than by recursion.
    for (;;) {
        auto cached = SWFManager::SWF.find(_current);
        if (cached == SWFManager::SWF.end())
            break;
        // Copied out of the map, so the callback may change the cache without touching the library
        // it was given.
        const SWFManager::Library library = cached->second;
        if (OnLoaded report = _onLoaded) {
            report(_current, library);
            if (_request != request)
                return;
        }
        if (!nextAddress())
            return;
    }

    std::string address = _current;
    // The version is added to the fetched address only. "a.swf" is requested with the version but
    // stays cached as "a.swf", so the lookup above finds it again.
    if (address.find("version=") == std::string::npos)
        address += "?version=" + Consts::VERSION;
    // The fetch callbacks hold self, which keeps the loader alive while the download may still
    // report.
    auto self = shared_from_this();
    _fetch = platform::net::UrlLoader::load(
        address, [self, request](platform::Bytes bytes) { self->fetched(request, std::move(bytes)); },
        [self, request](const std::string& message) { self->failed(request, message); },
        [self, request](std::uint64_t loaded, std::uint64_t total) {
            if (self->_request != request || !self->_onProgress)
                return;
            OnProgress report = self->_onProgress;
            // 50 of 200 bytes gives 0.25. An unknown total of 0 is reported as 1.0, avoiding a
            // division by zero.
            report(self->_current,
                   total > 0 ? static_cast<double>(loaded) / static_cast<double>(total) : 1.0);
        });
}

// Returns false when the list is finished, even if _onComplete has started a new load, which does
// its own fetching.
bool SWFLoader::nextAddress()
{
    if (!_list.empty()) {
        _current = std::move(_list.front());
        _list.pop_front();
        return true;
    }
    const std::uint64_t request = _request;
    if (OnComplete report = _onComplete)
        report();
    if (_autoClean && _request == request)
        clean();
    return false;
}

void SWFLoader::fetched(std::uint64_t request, platform::Bytes bytes)
{
    if (request != _request)
        return;
    auto library = readLibrary(std::move(bytes));
    if (!library) {
        failed(request, _current.substr(0, _current.find('?')) + ": " + library.error());
        return;
    }
    // Cached before the report, so the callback already finds the library in SWFManager::SWF.
    SWFManager::SWF[_current] = library.value();
    if (OnLoaded report = _onLoaded) {
        report(_current, library.value());
        if (_request != request)
            return;
    }
    if (nextAddress())
        fetchCurrent();
}

// One failure ends the whole load: the remaining addresses are not tried. Unreadable archives
// arrive here as well, through fetched.
void SWFLoader::failed(std::uint64_t request, const std::string& message)
{
    if (request != _request)
        return;
    // The callback only hears the address; the reason goes to the platform log.
    platform::logWarning("SWFLoader: " + message);
    const std::string address = _current;
    if (OnError report = _onError) {
        report(address);
        if (_request != request)
            return;
    }
    if (_autoClean)
        clean();
}

void SWFLoader::clean()
{
    // Raising the number makes late results of the old load stale. Dropping the context and
    // callbacks releases whatever they hold.
    ++_request;
    _fetch.cancel();
    _fetch = {};
    _context.reset();
    _list.clear();
    _current.clear();
    _onLoaded = nullptr;
    _onComplete = nullptr;
    _onError = nullptr;
    _onProgress = nullptr;
}

} // namespace bramble
