#pragma once

#include "platform/core/Lifetime.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A typed signal: listeners are told the arguments of each dispatch, in the order they were
// added. Like the event dispatcher, a dispatch runs over a snapshot: a listener removed during
// it before its turn does not run, one added during it runs from the next dispatch on. A
// once-listener is removed just before it runs. The signal may be destroyed by a listener.
template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;
    // Zero is never handed out.
    using Id = std::uint64_t;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { markAllRemoved(); }

    Id add(Listener fn) { return insert(std::move(fn), false); }
    Id addOnce(Listener fn) { return insert(std::move(fn), true); }
    // Adds the listener for as long as the handle lives; the handle may outlive the signal.
    [[nodiscard]] ListenerHandle connect(Listener fn)
    {
        const Id id = add(std::move(fn));
        if (id == 0)
            return {};
        return ListenerHandle([this, id, alive = Lifetime::Ref(_lifetime)] {
            if (alive.alive())
                remove(id);
        });
    }

    // False when no such listener is attached.
    bool remove(Id id)
    {
        auto at = std::find_if(_list->begin(), _list->end(), [&](const auto& e) { return e->id == id; });
        if (at == _list->end())
            return false;
        (*at)->removed = true;
        const auto index = at - _list->begin();
        List& list = writable();
        list.erase(list.begin() + index);
        return true;
    }

    void removeAll()
    {
        markAllRemoved();
        _list = std::make_shared<List>();
    }

    std::size_t numListeners() const { return _list->size(); }

    void dispatch(Args... args)
    {
        const std::shared_ptr<List> snapshot = _list;
        for (const auto& entry : *snapshot) {
            // Checked before touching the signal: a listener may have destroyed it.
            if (entry->removed)
                continue;
            if (entry->once)
                remove(entry->id);
            entry->fn(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Listener fn;
        bool once;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    Id insert(Listener fn, bool once)
    {
        if (!fn)
            return 0;
        const Id id = ++_lastId;
        writable().push_back(std::make_shared<Entry>(Entry{id, std::move(fn), once}));
        return id;
    }

    // Copies the list first when a dispatch holds it.
    List& writable()
    {
        if (_list.use_count() > 1)
            _list = std::make_shared<List>(*_list);
        return *_list;
    }

    void markAllRemoved()
    {
        for (const auto& entry : *_list)
            entry->removed = true;
    }

    std::shared_ptr<List> _list = std::make_shared<List>();
    Id _lastId = 0;
    Lifetime _lifetime;
};

} // namespace platform
