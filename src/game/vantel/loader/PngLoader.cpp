/*
 * Fetches one picture at a time through the image loader that LoaderManagement shares per address,
 * and hands the bitmap or an error on through _delegate. load() sets up its own queue and appends
 * the shared loader when it is new, ready or failed; queueCompleted() then reads that loader's
 * state to build, fail or wait. Waiting means registering _buildStep and _failStep under _url, so
 * _url must stay set until stopWaiting() has withdrawn them. build() and fail() both clear
 * _running before the caller hears of the result.
 */
#include "vantel/loader/PngLoader.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "platform/loading/ImageLoader.hpp"

#include <utility>

namespace bramble {

std::shared_ptr<PngLoader> PngLoader::create()
{
    auto loader = std::make_shared<PngLoader>(Key{});
    std::weak_ptr<PngLoader> weak = loader;
    // The steps hold the loader weakly: it owns them, so a strong pointer inside would form a
    // cycle and keep it alive for ever.
    loader->_buildStep = [weak] {
        if (auto self = weak.lock())
            self->build();
    };
    loader->_failStep = [weak] {
        if (auto self = weak.lock()) {
            auto item = LoaderManagement::getInstance().getLoader(self->_url);
            self->fail(item ? item->error() : "the loader of " + self->_url + " is gone");
        }
    };
    return loader;
}

PngLoader::~PngLoader()
{
    stopWaiting();
}

void PngLoader::load(const std::string& url, Callback callback, OnError onError)
{
    if (_disposed)
        return;
    if (!_url.empty() && url == _url)
        return;
    // Comes before _url changes, because the waiting steps are withdrawn under the old address.
    unload();
    _url = url;
    _bitmap.reset();
    if (callback)
        _delegate.add(LOADED,
                      [this, callback = std::move(callback)](const platform::Value*) { callback(_bitmap); });
    if (onError)
        _delegate.add(ERROR, [onError = std::move(onError)](const platform::Value* message) {
            onError(message ? message->asString() : std::string());
        });
    _running = true;

    std::weak_ptr<PngLoader> weak = weak_from_this();
    _queue = platform::loading::LoaderQueue::create(
        "PngLoader",
        [weak](double progress) {
            auto self = weak.lock();
            if (self && self->_delegate.eventExist(PROGRESS)) {
                self->_delegate.setArgs(PROGRESS, progress);
                self->_delegate.call(PROGRESS);
            }
        },
        [weak] {
            if (auto self = weak.lock())
                self->queueCompleted();
        },
        [weak](platform::loading::LoaderItem&, const std::string& message) {
            if (auto self = weak.lock())
                self->queueFailed(message);
        });

    LoaderManagement& management = LoaderManagement::getInstance();
    if (!management.isLoaderExist(url)) {
        _queue->append(management.getLoaderImage(url));
    } else if (management.isLoaderFailed(url) || management.isLoaderReady(url)) {
        // A shared loader that failed, or that nobody started, would keep everyone waiting:
        // this load tries it again.
        _queue->append(management.getLoader(url));
    }
    _queue->load();
}

void PngLoader::queueCompleted()
{
    if (!_running)
        return;
    LoaderManagement& management = LoaderManagement::getInstance();
    if (management.isLoaderCompleted(_url)) {
        build();
    } else if (management.isLoaderFailed(_url)) {
        _failStep();
    } else {
        // Another PngLoader's load of the same address is still running.
        management.addCompletedC(_url, _buildStep);
        // Either state may come first; the step that runs calls stopWaiting(), which withdraws the
        // other one too.
        management.addFailedC(_url, _failStep);
    }
}

void PngLoader::queueFailed(const std::string& message)
{
    if (_running)
        fail(message);
}

void PngLoader::build()
{
    if (!_running)
        return;
    auto self = shared_from_this();
    stopWaiting();
    // The cast gives null when the address is registered with a loader of another kind, which then
    // counts as a failure.
    auto image = std::dynamic_pointer_cast<platform::loading::ImageLoader>(
        LoaderManagement::getInstance().getLoader(_url));
    if (!image || !image->content()) {
        fail("the loader of " + _url + " holds no picture");
        return;
    }
    // Cleared before the callback runs, so a load started from inside it keeps its own running
    // state.
    _running = false;
    _bitmap = image->content();
    if (_delegate.eventExist(LOADED))
        _delegate.call(LOADED);
}

void PngLoader::fail(const std::string& message)
{
    auto self = shared_from_this();
    stopWaiting();
    // The query is left out of the log: "a.png?v=3" is shown as "a.png".
    Log::w("PngLoader :: " + _url.substr(0, _url.find('?')) + " could not be loaded: " + message, this);
    _running = false;
    // Forgetting the address lets load() try the same one again, which its check for an equal
    // address would otherwise turn away.
    _url.clear();
    if (_delegate.eventExist(ERROR)) {
        _delegate.setArgs(ERROR, message);
        _delegate.call(ERROR);
    }
}

void PngLoader::stopWaiting()
{
    if (_url.empty())
        return;
    LoaderManagement& management = LoaderManagement::getInstance();
    management.removeCompletedC(_url, _buildStep);
    management.removeFailedC(_url, _failStep);
}

void PngLoader::unload()
{
    stopWaiting();
    if (_queue) {
        _queue->dispose();
        _queue.reset();
    }
    _running = false;
    _url.clear();
}

void PngLoader::dispose()
{
    if (_disposed)
        return;
    unload();
    _disposed = true;
    // Drops the callers' functions together with whatever they captured.
    _delegate = Delegate();
}

} // namespace bramble
