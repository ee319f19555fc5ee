#pragma once

#include "platform/core/EventListener.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/loading/LoaderItem.hpp"
#include "platform/loading/LoaderStatus.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::loading {

// Loads a list of items together and reports once every one of them has ended. Each failed
// item is reported to onError (with its reason) before the end; onComplete comes at the end
// whether or not items failed, so a caller that needs them all checks their states. Items
// already completed count as done; an item another owner is loading is waited for.
//
// The end is never reported inside load(): an empty queue, or one whose items are all done,
// ends on the runtime's next frame. Made with create(); dropping the queue stops its reports
// (its items go on loading for their other owners).
class LoaderQueue : public std::enable_shared_from_this<LoaderQueue> {
    struct Key {
        explicit Key() = default;
    };

public:
    using OnProgress = std::function<void(double progress)>;
    using OnComplete = std::function<void()>;
    using OnError = std::function<void(LoaderItem& item, const std::string& message)>;

    static std::shared_ptr<LoaderQueue> create(std::string name, OnProgress onProgress = {},
                                               OnComplete onComplete = {}, OnError onError = {});
    LoaderQueue(Key, std::string name, OnProgress onProgress, OnComplete onComplete, OnError onError);
    ~LoaderQueue();
    LoaderQueue(const LoaderQueue&) = delete;
    LoaderQueue& operator=(const LoaderQueue&) = delete;

    const std::string& name() const { return _name; }
    void append(std::shared_ptr<LoaderItem> item);
    std::size_t numChildren() const { return _children.size(); }
    LoaderStatus status() const { return _status; }
    // The mean of the items' progress; 1 for an empty queue that has ended.
    double progress() const;

    void load();
    // No report any more; the items are forgotten.
    void dispose();

private:
    struct Child {
        std::shared_ptr<LoaderItem> item;
        EventListener onComplete;
        EventListener onError;
        EventListener onProgress;
    };

    void listen(Child& child);
    void unlisten(Child& child);
    void childEnded();
    void childFailed(LoaderItem& item, const std::string& message);
    bool allEnded() const;
    void finish();

    std::string _name;
    OnProgress _onProgress;
    OnComplete _onComplete;
    OnError _onError;
    std::vector<Child> _children;
    LoaderStatus _status = LoaderStatus::Ready;
    ScheduledCall _endCall;
};

} // namespace platform::loading
