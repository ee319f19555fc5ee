/*
 * Runs one download at a time and reports its end through a delegate or the error function. Each
 * load() and dispose() raises _serial, and a result is accepted only if it carries the current
 * number.
 */
#include "vantel/loader/AtfLoader.hpp"

#include "fw/tools/loggers/Log.hpp"

#include <utility>

namespace bramble {

std::shared_ptr<AtfLoader> AtfLoader::create()
{
    return std::make_shared<AtfLoader>(Key{});
}

void AtfLoader::load(const std::string& url, Callback callback, OnError onError)
{
    _request.cancel();
    // If a first load has serial 1 and a second has 2, a late result carrying 1 is dropped in
    // completed() or failed().
    const std::uint64_t serial = ++_serial;
    _url = url;
    // Emptied here so that a failure without onError hands the callback no bytes rather than those
    // of the previous load.
    _atf.clear();
    _delegate.remove(ATF_LOADED);
    if (callback)
        // The bytes stay in the loader; the delegate's argument would be a second copy.
        _delegate.add(ATF_LOADED,
                      [this, callback = std::move(callback)](const platform::Value*) { callback(_atf); });
    _onError = std::move(onError);

    // The request's callbacks hold this pointer, which keeps the loader alive. It needs a loader
    // owned by a shared_ptr, as create() makes it.
    auto self = shared_from_this();
    _request = platform::net::UrlLoader::load(
        url, [self, serial](platform::Bytes bytes) { self->completed(serial, std::move(bytes)); },
        [self, serial](const std::string& message) { self->failed(serial, message); });
}

void AtfLoader::completed(std::uint64_t serial, platform::Bytes bytes)
{
    if (serial != _serial)
        return;
    _atf = std::move(bytes);
    if (_delegate.eventExist(ATF_LOADED))
        _delegate.call(ATF_LOADED);
}

void AtfLoader::failed(std::uint64_t serial, const std::string& message)
{
    if (serial != _serial)
        return;
    // The query is cut from the logged address: "a.atf?v=3" becomes "a.atf", and an address
    // without '?' is logged whole.
    Log::w("AtfLoader :: " + _url.substr(0, _url.find('?')) + " could not be loaded: " + message, this);
    // Called through a copy, because the function may call load() or dispose(), which overwrite
    // _onError while it runs.
    if (OnError onError = _onError) {
        onError(message);
        return;
    }
    if (_delegate.eventExist(ATF_LOADED))
        _delegate.call(ATF_LOADED);
}

void AtfLoader::dispose()
{
    _request.cancel();
    _request = {};
    ++_serial;
    _delegate.remove(ATF_LOADED);
    _onError = nullptr;
}

} // namespace bramble
