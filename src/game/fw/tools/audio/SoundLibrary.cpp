/*
 * Loads one named sound library through an SWFLoader and keeps what it delivers. load() passes the
 * loader three callbacks: one stores the content, the other two end in finished(), which settles
 * the state flags and calls one of the two stored callbacks. dispose() returns to the not-loaded
 * state and drops both callbacks uncalled.
 */
#include "fw/tools/audio/SoundLibrary.hpp"

#include "fw/tools/Consts.hpp"

#include <utility>

namespace bramble {

std::string SoundLibrary::address(const std::string& fileName)
{
    return Consts::BASE_URL + Consts::SOUNDS_PATH + fileName + "?version=" + Consts::MP3_VERSION;
}

void SoundLibrary::load(Callback onLoaded, Callback onError, const SWFLoader::HostInfo* loaderInfo)
{
    if (_loading || _loaded)
        return;
    _onLoaded = std::move(onLoaded);
    _onError = std::move(onError);
    _loading = true;
    _error = false;

    // The lambdas hold the library weakly, so a pending load doesn't keep it alive; once it is
    // gone they do nothing.
    std::weak_ptr<SoundLibrary> weak = weak_from_this();
    _loader = SWFLoader::create();
    // Held here as well: a cached library reports inside loadSWF, which ends in finished().
    std::shared_ptr<SWFLoader> loader = _loader;
    loader->loadSWF(
        address(_name), loaderInfo,
        std::make_shared<SWFLoader::Context>(),
        [weak](const std::string&, const SWFManager::Library& library) {
            if (auto self = weak.lock())
                self->_content = library;
        },
        [weak] {
            if (auto self = weak.lock())
                self->finished(true);
        },
        [weak](const std::optional<std::string>&) {
            if (auto self = weak.lock())
                self->finished(false);
        });
}

void SoundLibrary::finished(bool ok)
{
    _loading = false;
    // A load that reports success without content counts as an error.
    _loaded = ok && _content;
    _error = !_loaded;
    _loader.reset();
    // Both members are emptied before the call, so the callback may itself call load() and store
    // new ones.
    Callback report = std::move(_loaded ? _onLoaded : _onError);
    _onLoaded = nullptr;
    _onError = nullptr;
    if (report)
        report();
}

void SoundLibrary::dispose()
{
    if (_loader)
        _loader->clean();
    _loader.reset();
    _loading = false;
    _loaded = false;
    _error = false;
    _onLoaded = nullptr;
    _onError = nullptr;
    _content.reset();
}

} // namespace bramble
