#include "platform/loading/LoaderQueue.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/loading/LoaderEvent.hpp"

#include <stdexcept>
#include <utility>

namespace platform::loading {

namespace {

bool ended(LoaderStatus status)
{
    return status == LoaderStatus::Completed || status == LoaderStatus::Failed ||
           status == LoaderStatus::Disposed;
}

} // namespace

std::shared_ptr<LoaderQueue> LoaderQueue::create(std::string name, OnProgress onProgress,
                                                 OnComplete onComplete, OnError onError)
{
    return std::make_shared<LoaderQueue>(Key{}, std::move(name), std::move(onProgress), std::move(onComplete),
                                         std::move(onError));
}

LoaderQueue::LoaderQueue(Key, std::string name, OnProgress onProgress, OnComplete onComplete, OnError onError)
    : _name(std::move(name)), _onProgress(std::move(onProgress)), _onComplete(std::move(onComplete)),
      _onError(std::move(onError))
{
}

LoaderQueue::~LoaderQueue()
{
    dispose();
}

void LoaderQueue::append(std::shared_ptr<LoaderItem> item)
{
    if (!item)
        throw std::invalid_argument("LoaderQueue: no item to append");
    _children.push_back({std::move(item), {}, {}, {}});
}

double LoaderQueue::progress() const
{
    if (_children.empty())
        return _status == LoaderStatus::Completed ? 1 : 0;
    double sum = 0;
    for (const Child& child : _children)
        sum += child.item->progress();
    return sum / static_cast<double>(_children.size());
}

void LoaderQueue::listen(Child& child)
{
    std::weak_ptr<LoaderQueue> weak = weak_from_this();
    if (weak.expired())
        throw std::logic_error("LoaderQueue: make queues with create()");
    child.onComplete = [weak](Event&) {
        if (auto self = weak.lock())
            self->childEnded();
    };
    child.onError = [weak](Event& event) {
        auto self = weak.lock();
        if (!self)
            return;
        auto* item = dynamic_cast<LoaderItem*>(event.target());
        const auto* loaderEvent = dynamic_cast<const LoaderEvent*>(&event);
        if (item)
            self->childFailed(*item, loaderEvent ? loaderEvent->text() : item->error());
    };
    child.onProgress = [weak](Event&) {
        if (auto self = weak.lock(); self && self->_onProgress)
            self->_onProgress(self->progress());
    };
    child.item->addEventListener(LoaderEvent::COMPLETE, child.onComplete);
    child.item->addEventListener(LoaderEvent::ERROR, child.onError);
    child.item->addEventListener(LoaderEvent::PROGRESS, child.onProgress);
}

void LoaderQueue::unlisten(Child& child)
{
    if (child.onComplete)
        child.item->removeEventListener(LoaderEvent::COMPLETE, child.onComplete);
    if (child.onError)
        child.item->removeEventListener(LoaderEvent::ERROR, child.onError);
    if (child.onProgress)
        child.item->removeEventListener(LoaderEvent::PROGRESS, child.onProgress);
    child.onComplete = child.onError = child.onProgress = {};
}

void LoaderQueue::load()
{
    if (_status == LoaderStatus::Loading || _status == LoaderStatus::Disposed)
        return;
    _status = LoaderStatus::Loading;
    for (Child& child : _children) {
        unlisten(child);
        listen(child);
    }
    // Loading an item may not report at once, but take a copy in case a listener appends.
    std::vector<std::shared_ptr<LoaderItem>> items;
    for (const Child& child : _children)
        items.push_back(child.item);
    for (const auto& item : items)
        if (item->status() == LoaderStatus::Ready || item->status() == LoaderStatus::Failed)
            item->load();
    if (allEnded()) {
        Runtime* runtime = Runtime::current();
        if (!runtime)
            throw std::logic_error("LoaderQueue: there is no runtime");
        std::weak_ptr<LoaderQueue> weak = weak_from_this();
        _endCall = runtime->callLater(0, [weak] {
            if (auto self = weak.lock(); self && self->_status == LoaderStatus::Loading)
                self->finish();
        });
    }
}

void LoaderQueue::childFailed(LoaderItem& item, const std::string& message)
{
    if (_status != LoaderStatus::Loading)
        return;
    auto keep = shared_from_this();
    if (_onError)
        _onError(item, message);
    childEnded();
}

void LoaderQueue::childEnded()
{
    if (_status == LoaderStatus::Loading && allEnded())
        finish();
}

bool LoaderQueue::allEnded() const
{
    for (const Child& child : _children)
        if (!ended(child.item->status()))
            return false;
    return true;
}

void LoaderQueue::finish()
{
    auto keep = shared_from_this();
    _status = LoaderStatus::Completed;
    _endCall.cancel();
    for (Child& child : _children)
        unlisten(child);
    if (_onComplete)
        _onComplete();
}

void LoaderQueue::dispose()
{
    _endCall.cancel();
    for (Child& child : _children)
        unlisten(child);
    _children.clear();
    _status = LoaderStatus::Disposed;
    _onProgress = nullptr;
    _onComplete = nullptr;
    _onError = nullptr;
}

} // namespace platform::loading
