/*
 * Runs one load at a time through its states and reports it by events. load() announces the
 * opening and starts a request, whose bytes go through parse() before completion or failure is
 * reported. Each request's callbacks carry the value _transfer had when it began, so raising that
 * counter silences whatever an abandoned request still delivers.
 */
#include "platform/loading/LoaderItem.hpp"

#include "platform/loading/LoaderEvent.hpp"

#include <utility>

namespace platform::loading {

LoaderItem::LoaderItem(std::string url, LoaderVars vars) : _url(std::move(url)), _vars(std::move(vars)) {}

LoaderItem::~LoaderItem()
{
    // The callbacks hold a bare this, so the request must not outlive the item.
    _request.cancel();
}

std::string LoaderItem::name() const
{
    if (_vars.hasName())
        return _vars.name();
    return _url;
}

double LoaderItem::progress() const
{
    // Completed counts as 1 even when the total size was never known.
    if (_status == LoaderStatus::Completed)
        return 1;
    if (_bytesTotal == 0)
        return 0;
    return static_cast<double>(_bytesLoaded) / static_cast<double>(_bytesTotal);
}

void LoaderItem::load(bool flushContent)
{
    if (_status == LoaderStatus::Disposed || _status == LoaderStatus::Loading)
        return;
    if (_status == LoaderStatus::Completed) {
        if (!flushContent)
            return;
        dump();
    }
    ++_transfer;
    _status = LoaderStatus::Loading;
    _error.clear();
    _bytesLoaded = 0;
    _bytesTotal = 0;
    Event open(LoaderEvent::OPEN);
    dispatchEvent(open);
    // A listener of the open event may have cancelled or disposed of the item.
    if (_status == LoaderStatus::Loading)
        startLoad();
}

void LoaderItem::startLoad()
{
    const std::uint64_t transfer = _transfer;
    _request = net::UrlLoader::load(
        _url,
        [this, transfer](Bytes bytes) {
            if (transfer != _transfer)
                return;
            // Keeps a shared item alive while parse and the listeners run, even if one drops the
            // last outside reference.
            auto self = weak_from_this().lock();
            auto parsed = parse(std::move(bytes));
            if (parsed)
                reportComplete();
            else
                reportFailure(parsed.error());
        },
        [this, transfer](const std::string& message) {
            if (transfer == _transfer)
                reportFailure(message);
        },
        [this, transfer](std::uint64_t loaded, std::uint64_t total) {
            if (transfer == _transfer)
                reportProgress(loaded, total);
        });
}

Status LoaderItem::parse(Bytes)
{
    return {};
}

void LoaderItem::reportProgress(std::uint64_t loaded, std::uint64_t total)
{
    if (_status != LoaderStatus::Loading)
        return;
    _bytesLoaded = loaded;
    _bytesTotal = total;
    auto self = weak_from_this().lock();
    LoaderEvent event(LoaderEvent::PROGRESS);
    dispatchEvent(event);
}

void LoaderItem::reportComplete()
{
    if (_status != LoaderStatus::Loading)
        return;
    _status = LoaderStatus::Completed;
    // Progress reports may have stopped short of the total.
    if (_bytesTotal > 0)
        _bytesLoaded = _bytesTotal;
    _request = {};
    auto self = weak_from_this().lock();
    LoaderEvent event(LoaderEvent::COMPLETE);
    dispatchEvent(event);
}

void LoaderItem::reportFailure(const std::string& message)
{
    if (_status != LoaderStatus::Loading)
        return;
    // The state and error are set before the event, so a listener sees them and may call load()
    // again.
    _status = LoaderStatus::Failed;
    _error = message.empty() ? "loading " + _url + " failed" : message;
    _request.cancel();
    _request = {};
    auto self = weak_from_this().lock();
    LoaderEvent event(LoaderEvent::ERROR, _error);
    dispatchEvent(event);
}

void LoaderItem::stopTransfer()
{
    // Raised before cancelling, so that a late callback already finds itself outdated.
    ++_transfer;
    _request.cancel();
    _request = {};
}

void LoaderItem::cancel()
{
    if (_status != LoaderStatus::Loading)
        return;
    stopTransfer();
    _status = LoaderStatus::Ready;
}

void LoaderItem::unload()
{
    if (_status == LoaderStatus::Disposed)
        return;
    stopTransfer();
    dump();
    _status = LoaderStatus::Ready;
    _bytesLoaded = 0;
    _bytesTotal = 0;
}

void LoaderItem::dispose()
{
    if (_status == LoaderStatus::Disposed)
        return;
    unload();
    // Set after unload(), which leaves the status at Ready; from here on load() does nothing.
    _status = LoaderStatus::Disposed;
}

} // namespace platform::loading
