#pragma once

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/loading/LoaderStatus.hpp"
#include "platform/loading/LoaderVars.hpp"
#include "platform/net/UrlLoader.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::loading {

// One address to load, with its settings and its state. The bytes come through the URL
// loader, so every load ends, from the runtime's loop, in "complete" (status Completed) or
// "error" (status Failed, the reason in error() and in the event's text); "progress" comes in
// between. A kind of loader turns the bytes into its content in parse().
//
// Make items with std::make_shared: an item that is dropped while loading stops its load.
class LoaderItem : public EventDispatcher, public std::enable_shared_from_this<LoaderItem> {
public:
    explicit LoaderItem(std::string url, LoaderVars vars = {});
    ~LoaderItem() override;

    const std::string& url() const { return _url; }
    // The settings' name, else the address.
    std::string name() const;
    const LoaderVars& vars() const { return _vars; }
    void setVars(LoaderVars vars) { _vars = std::move(vars); }

    LoaderStatus status() const { return _status; }
    std::uint64_t bytesLoaded() const { return _bytesLoaded; }
    std::uint64_t bytesTotal() const { return _bytesTotal; }
    // 0 to 1; 1 once completed.
    double progress() const;
    // The reason of the last failure; empty otherwise.
    const std::string& error() const { return _error; }

    // Starts loading unless the item is loading, or completed and flushContent is false (then
    // the content stays). A failed item loads again. A disposed item does nothing.
    void load(bool flushContent = false);
    // Stops a running load and goes back to ready; the content stays.
    void cancel();
    // Stops any load and drops the content: ready.
    void unload();
    // Unloads for good: disposed, and load() does nothing any more.
    void dispose();

protected:
    // Starts the transfer. The base fetches the address with the URL loader and hands the
    // bytes to parse(); a kind with a transfer of its own reports through the three calls below.
    virtual void startLoad();
    // Makes the content from the whole download; a failure fails the item with its text.
    virtual Status parse(Bytes bytes);
    // Forgets the content.
    virtual void dump() {}

    void reportProgress(std::uint64_t loaded, std::uint64_t total);
    void reportComplete();
    void reportFailure(const std::string& message);
    void stopTransfer();
    // Changes with every load, cancel and dispose: a report of an earlier transfer is dropped.
    std::uint64_t transfer() const { return _transfer; }

private:
    std::string _url;
    LoaderVars _vars;
    LoaderStatus _status = LoaderStatus::Ready;
    std::uint64_t _bytesLoaded = 0;
    std::uint64_t _bytesTotal = 0;
    std::string _error;
    net::UrlLoader::Handle _request;
    std::uint64_t _transfer = 0;
};

} // namespace platform::loading
