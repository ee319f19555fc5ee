/*
 * Keeps one loader per url with its vars, and calls waiting functions when a loader reaches a
 * given status. Functions wait in _callbacks, by status and then by url. addC() calls a function
 * at once if the status already holds; otherwise it queues it and registers a frame listener,
 * which compares the loaders with the lists each frame. The listener is taken off when no list is
 * left, so the lists and _listeningOn have to change together.
 */
#include "vantel/loader/LoaderManagement.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "vantel/loader/audio/MP3LoaderCustom.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/loading/ImageLoader.hpp"
#include "platform/loading/LibraryLoader.hpp"
#include "platform/loading/XmlLoader.hpp"

#include <algorithm>
#include <stdexcept>

namespace bramble {

namespace {

// The status is also the index into _callbacks, so addC() and removeC() check it here before they
// touch the lists.
bool validStatus(int status)
{
    return status >= LoaderManagement::READY && status <= LoaderManagement::DISPOSED;
}

} // namespace

LoaderManagement::LoaderManagement(Token token)
    : SingleInstance(token, "LoaderManagement est un Singleton. Utilise la méthode getInstance().")
{
    MP3LoaderCustom::activate();
    // Stored once, so that adding and removing the frame listener use the same object.
    _enterFrame = [this](platform::Event&) { onEnterFrame(); };
}

LoaderManagement::~LoaderManagement()
{
    // The listener holds a bare this, so it must be off the runtime before the manager goes.
    removeEnterFrame();
}

bool LoaderManagement::isLoaderExist(const std::string& url) const
{
    return !url.empty() && _loaders.count(url) > 0;
}

bool LoaderManagement::isLoaderStatus(const std::string& url, int status) const
{
    const Loader loader = getLoader(url);
    // An exact match, not "at least": a loader that has moved on to a later status no longer
    // counts as being at an earlier one. A url without a loader matches no status.
    return loader && static_cast<int>(loader->status()) == status;
}

LoaderManagement::Loader LoaderManagement::getLoader(const std::string& url) const
{
    auto it = _loaders.find(url);
    return it == _loaders.end() ? nullptr : it->second;
}

std::optional<LoaderManagement::Vars> LoaderManagement::getLoaderVars(const std::string& url) const
{
    auto it = _vars.find(url);
    // An empty answer means either that the url is unknown or that it was stored without vars.
    return it == _vars.end() ? std::nullopt : it->second;
}

void LoaderManagement::setLoader(const Loader& loader, std::optional<Vars> vars)
{
    if (!loader) {
        const std::string text = "LoaderItem est null, Verifiez la function setLoader";
        if (debug)
            Log::e(text, this);
        throw std::invalid_argument(text);
    }
    // A loader already held under this url is replaced, and its vars with it.
    _loaders[loader->url()] = loader;
    _vars[loader->url()] = std::move(vars);
}

void LoaderManagement::setLoaderVars(const std::string& url, std::optional<Vars> vars)
{
    _vars[url] = std::move(vars);
}

template <class Kind>
LoaderManagement::Loader LoaderManagement::factory(const std::string& url, std::optional<Vars> vars,
                                                   bool sound)
{
    if (url.empty())
        return nullptr;
    // The url alone decides, not the kind: asking for XML at a url first requested as an image
    // returns the image loader. The new vars are only recorded; the loader keeps the settings it
    // was built with, and the name and autoPlay entries below are not added to them.
    if (Loader existing = getLoader(url)) {
        setLoaderVars(url, std::move(vars));
        return existing;
    }
    Vars settings = vars ? std::move(*vars) : Vars();
    settings.setName(url);
    if (sound)
        settings.set("autoPlay", false);
    Loader loader = std::make_shared<Kind>(url, settings);
    setLoader(loader, std::move(settings));
    return loader;
}

LoaderManagement::Loader LoaderManagement::getLoaderXML(const std::string& url, std::optional<Vars> vars)
{
    return factory<platform::loading::XmlLoader>(url, std::move(vars), false);
}

LoaderManagement::Loader LoaderManagement::getLoaderMP3(const std::string& url, std::optional<Vars> vars)
{
    return factory<MP3LoaderCustom>(url, std::move(vars), true);
}

LoaderManagement::Loader LoaderManagement::getLoaderSWF(const std::string& url, std::optional<Vars> vars)
{
    return factory<platform::loading::LibraryLoader>(url, std::move(vars), false);
}

LoaderManagement::Loader LoaderManagement::getLoaderImage(const std::string& url, std::optional<Vars> vars)
{
    return factory<platform::loading::ImageLoader>(url, std::move(vars), false);
}

void LoaderManagement::addC(const std::string& url, const Callback& fn, int status)
{
    if (!validStatus(status))
        return;
    // Called directly and not queued, so fn may run before addC() returns. A url that has no
    // loader yet is accepted and waits until one is set and reaches the status.
    if (isLoaderStatus(url, status)) {
        fn();
        return;
    }
    std::vector<Callback>& list = _callbacks[status][url];
    // The same function waits only once per url and status, however often it is added.
    if (std::find(list.begin(), list.end(), fn) == list.end()) {
        list.push_back(fn);
        if (debug)
            Log::i("Info : addCallback -> url = " + url + " / status = " + std::to_string(status), this);
    }
    addEnterFrame();
}

void LoaderManagement::removeC(const std::string& url, const Callback& fn, int status)
{
    if (!validStatus(status))
        return;
    Lists& lists = _callbacks[status];
    if (auto it = lists.find(url); it != lists.end()) {
        std::vector<Callback>& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), fn), list.end());
        // anyList() looks for map entries, not for functions, so an empty list left behind would
        // keep the frame listener running.
        if (list.empty())
            lists.erase(it);
    }
    if (debug)
        Log::i("Info : removeCallback -> url = " + url + " / status = " + std::to_string(status), this);
    removeEnterFrameIfIdle();
}

void LoaderManagement::releaseC()
{
    if (debug)
        Log::i("Info : releaseCallback", this);
    // The waiting functions are dropped without being called.
    removeEnterFrame();
    for (Lists& lists : _callbacks)
        lists.clear();
}

std::size_t LoaderManagement::waitingCount() const
{
    std::size_t count = 0;
    for (const Lists& lists : _callbacks)
        for (const auto& [url, list] : lists)
            count += list.size();
    return count;
}

bool LoaderManagement::anyList() const
{
    return std::any_of(_callbacks.begin(), _callbacks.end(),
                       [](const Lists& lists) { return !lists.empty(); });
}

void LoaderManagement::addEnterFrame()
{
    platform::Runtime* runtime = platform::Runtime::current();
    if (_listeningOn == runtime)
        return;
    // When the current runtime is not the one listened on, the old registration goes first, since
    // _listeningOn remembers a single runtime. The waiting lists are left as they are.
    removeEnterFrame();
    if (!runtime)
        throw std::logic_error("LoaderManagement: there is no runtime to check the loaders each frame");
    if (debug)
        Log::i("Info : _addEnterFrame", this);
    runtime->addEventListener(platform::Event::ENTER_FRAME, _enterFrame);
    _listeningOn = runtime;
}

void LoaderManagement::removeEnterFrame()
{
    if (!_listeningOn)
        return;
    if (debug)
        Log::i("Info : _removeEnterFrame", this);
    // The runtime may have gone before the functions it was checking for.
    if (platform::Runtime::current() == _listeningOn)
        _listeningOn->removeEventListener(platform::Event::ENTER_FRAME, _enterFrame);
    _listeningOn = nullptr;
}

void LoaderManagement::removeEnterFrameIfIdle()
{
    if (!anyList())
        removeEnterFrame();
}

void LoaderManagement::onEnterFrame()
{
    // Statuses are checked in rising order, so a function that moves its loader to a higher status
    // lets the functions waiting for that one run in the same frame.
    for (int status = READY; status <= DISPOSED; ++status) {
        // The urls are copied first because the functions called below may add or erase map
        // entries, which would upset a loop over the map itself.
        std::vector<std::string> urls;
        for (const auto& [url, list] : _callbacks[status])
            urls.push_back(url);
        for (const std::string& url : urls) {
            if (!isLoaderStatus(url, status))
                continue;
            // Called from the last added to the first, each withdrawn just before it runs, so
            // a function may add or remove others.
            for (;;) {
                // Looked up anew on each round, as the function just called may have erased this
                // entry.
                auto it = _callbacks[status].find(url);
                if (it == _callbacks[status].end() || it->second.empty()) {
                    if (it != _callbacks[status].end())
                        _callbacks[status].erase(it);
                    break;
                }
                // Copied out and withdrawn before the call, so the function stays valid even if it
                // clears the lists, and it can add itself again for a later status.
                Callback fn = it->second.back();
                it->second.pop_back();
                if (it->second.empty())
                    _callbacks[status].erase(it);
                fn();
                // The function may have changed or replaced the loader. With A, B, C waiting, C
                // runs first; if B then moves the loader to another status, A stays queued until
                // this status holds again.
                if (!isLoaderStatus(url, status))
                    break;
            }
        }
    }
    removeEnterFrameIfIdle();
}

void LoaderManagement::reset()
{
    // Done while debug still has its value, so the release is logged as usual. Clearing the maps
    // below drops only the manager's own references; a loader held elsewhere lives on.
    releaseC();
    _loaders.clear();
    _vars.clear();
    debug = false;
}

} // namespace bramble
