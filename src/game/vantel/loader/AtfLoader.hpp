#pragma once

#include "fw/tools/utils/Delegate.hpp"
#include "platform/core/Value.hpp"
#include "platform/net/UrlLoader.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace bramble {

// Downloads one compressed texture file as raw bytes. A loader keeps itself alive while its
// download runs, so its user may drop it at once.
//
// Every download ends for the caller: a failure is logged and goes to onError; a caller that
// passes no onError has its callback called with no bytes instead (the game's own loader told
// nobody, and whoever waited for the texture waited for ever).
class AtfLoader : public std::enable_shared_from_this<AtfLoader> {
    struct Key {
        explicit Key() = default;
    };

public:
    static constexpr const char* ATF_LOADED = "AtfLoader.atfLoaded";

    using Callback = std::function<void(const platform::Bytes& bytes)>;
    using OnError = std::function<void(const std::string& message)>;

    static std::shared_ptr<AtfLoader> create();
    explicit AtfLoader(Key) {}
    AtfLoader(const AtfLoader&) = delete;
    AtfLoader& operator=(const AtfLoader&) = delete;

    // A new load replaces a running one, whose callbacks then never run.
    void load(const std::string& url, Callback callback = nullptr, OnError onError = nullptr);
    // The downloaded bytes; empty before.
    const platform::Bytes& atf() const { return _atf; }
    // Stops the download and forgets the callbacks; the bytes stay readable.
    void dispose();

private:
    void completed(std::uint64_t serial, platform::Bytes bytes);
    void failed(std::uint64_t serial, const std::string& message);

    Delegate _delegate;
    OnError _onError;
    std::string _url;
    platform::Bytes _atf;
    platform::net::UrlLoader::Handle _request;
    std::uint64_t _serial = 0;
};

} // namespace bramble
