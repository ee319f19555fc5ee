#pragma once

#include "fw/tools/utils/Delegate.hpp"
#include "vantel/loader/LoaderManagement.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/loading/LoaderQueue.hpp"

#include <functional>
#include <memory>
#include <string>

namespace bramble {

// Loads one picture and hands back its bitmap. The image loader is LoaderManagement's one
// loader for the address, shared with every other PngLoader of that address.
//
// Every load ends for the caller: the bitmap goes to the callback; a failure (download,
// decoding, a loader of another kind under the address) is logged and goes to onError.
class PngLoader : public std::enable_shared_from_this<PngLoader> {
    struct Key {
        explicit Key() = default;
    };

public:
    static constexpr const char* PROGRESS = "PngLoader.PROGRESS";
    static constexpr const char* LOADED = "PngLoader.LOADED";
    static constexpr const char* ERROR = "PngLoader.ERROR";

    using Bitmap = std::shared_ptr<const platform::display::BitmapData>;
    using Callback = std::function<void(const Bitmap& bitmap)>;
    using OnError = std::function<void(const std::string& message)>;

    static std::shared_ptr<PngLoader> create();
    explicit PngLoader(Key) {}
    ~PngLoader();
    PngLoader(const PngLoader&) = delete;
    PngLoader& operator=(const PngLoader&) = delete;

    // The address being handled asks for nothing new. Another one replaces the current load.
    void load(const std::string& url, Callback callback = nullptr, OnError onError = nullptr);
    // Stops waiting and forgets the address; the shared loader goes on, and the callbacks stay
    // for a later load that gives none.
    void unload();
    // Unloads; the loader does nothing afterwards.
    void dispose();

    // "" when idle.
    const std::string& url() const { return _url; }
    bool running() const { return _running; }
    bool disposed() const { return _disposed; }

private:
    void queueCompleted();
    void queueFailed(const std::string& message);
    void build();
    void fail(const std::string& message);
    void stopWaiting();

    std::string _url;
    bool _running = false;
    bool _disposed = false;
    Delegate _delegate;
    std::shared_ptr<platform::loading::LoaderQueue> _queue;
    LoaderManagement::Callback _buildStep;
    LoaderManagement::Callback _failStep;
    Bitmap _bitmap;
};

} // namespace bramble
