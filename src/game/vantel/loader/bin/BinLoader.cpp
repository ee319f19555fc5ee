#include "vantel/loader/bin/BinLoader.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "utils/logger/log.hpp"
#include "platform/core/Logger.hpp"

#include <utility>

namespace bramble {

namespace {

// The address as messages show it: without its query, which may carry more than a version.
std::string shownAddress(const std::string& url)
{
    return url.substr(0, url.find('?'));
}

} // namespace

std::shared_ptr<BinLoader> BinLoader::create()
{
    return std::make_shared<BinLoader>(Key{});
}

void BinLoader::load(const std::string& url, const std::string& algorithme, CallBack callBack,
                     const std::string& id, bool secure, OnError onError)
{
    _request.cancel();
    const std::uint64_t request = ++_serial;
    _id = id;
    _url = url;
    _secure = secure;
    _algorithme = algorithme;
    _callBack = std::move(callBack);
    _onError = std::move(onError);
    _object.reset();

    auto self = shared_from_this();
    _request = platform::net::UrlLoader::load(
        url, [self, request](platform::Bytes bytes) { self->completed(request, std::move(bytes)); },
        [self, request](const std::string& message) {
            // What the runtime's sandbox refused: an application file outside the application
            // folder. Everything else failed on the way.
            const bool refused = !platform::net::UrlLoader::isRemote(self->_url) &&
                                 !platform::net::UrlLoader::localPath(self->_url).ok();
            self->failed(request, refused ? Failure::Security : Failure::Io, message);
        });
}

void BinLoader::completed(std::uint64_t request, platform::Bytes bytes)
{
    if (request != _serial)
        return;
    if (_algorithme != "lzma") {
        failed(request, Failure::Decode,
               shownAddress(_url) + ": unsupported compression algorithm \"" + _algorithme + "\"");
        return;
    }
    auto opened = PackedFile::open(bytes, _secure);
    if (!opened) {
        failed(request, Failure::Decode, shownAddress(_url) + ": " + opened.error());
        return;
    }
    _object = std::make_shared<const PackedFile>(std::move(opened).value());
    // The callback may dispose of this loader or start another load with it.
    CallBack callBack = _callBack;
    const std::string id = _id;
    if (callBack)
        callBack(id);
}

void BinLoader::failed(std::uint64_t request, Failure kind, const std::string& message)
{
    if (request != _serial)
        return;
    std::string line;
    switch (kind) {
    case Failure::Io:
        line = "[BinLoader] :: _onIOErrorBinaryH -> id = " + _id;
        break;
    case Failure::Security:
        line = "[BinLoader] :: _onSecurityErrorBinaryH -> id = " + _id;
        break;
    case Failure::Decode:
        line = "[BinLoader] :: _onDecodeErrorBinaryH -> id = " + _id;
        break;
    }
    log(line);
    Log::i(line, this);
    // The reason goes to the platform log; the game's log sinks hear the line above.
    platform::logWarning("BinLoader: id = " + _id + ": " + message);

    OnError onError = _onError;
    const std::string id = _id;
    if (onError)
        onError(id, message);
}

void BinLoader::dispose()
{
    // Cancelling a load that is already over does nothing.
    _request.cancel();
    _request = {};
    ++_serial;
    _id.clear();
    _url.clear();
    _algorithme.clear();
    _callBack = nullptr;
    _onError = nullptr;
}

} // namespace bramble
