#pragma once

#include "platform/core/Result.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/core/Value.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform::net {

namespace detail {
struct UrlLoad;
}

// Loads the bytes behind an address: "http://" and "https://" addresses through one HTTP
// client polled by the runtime, anything else as a file of the application folder (the query
// is dropped first, since the game versions every address with one).
//
// Every load ends in exactly one callback, always from the runtime's loop and never inside
// load(), so file and network loads reach their callers in the same way. Needs a runtime:
// loading without one is a programming error (std::logic_error).
class UrlLoader {
public:
    // For files and responses alike.
    static constexpr std::size_t kMaxBytes = 64u << 20;

    using OnComplete = std::function<void(Bytes)>;
    using OnError = std::function<void(const std::string& message)>;
    // Before the completion; total is the whole size.
    using OnProgress = std::function<void(std::uint64_t loaded, std::uint64_t total)>;

    class Handle {
    public:
        Handle() = default;
        // No callback runs afterwards. False when the load was already over.
        bool cancel();
        bool pending() const;

    private:
        friend class UrlLoader;
        explicit Handle(std::weak_ptr<detail::UrlLoad> load) : _load(std::move(load)) {}
        std::weak_ptr<detail::UrlLoad> _load;
    };

    UrlLoader() = delete;

    static Handle load(const std::string& address, OnComplete onComplete, OnError onError,
                       OnProgress onProgress = {});

    // An HTTP exchange on the same client, for callers that post and read the status. Every answer
    // goes to onAnswer, whatever its status; onFailure gets the transfers that got no answer
    // (status 0) and is also how a refused request reports, on the loop like the rest.
    using OnAnswer = std::function<void(int status, Bytes body)>;
    using OnFailure = std::function<void(const std::string& message)>;
    static Handle send(HttpRequest request, OnAnswer onAnswer, OnFailure onFailure);

    static bool isRemote(std::string_view address);
    // The file a local address names: relative, inside the application folder once normalised,
    // with no ".." step, scheme, drive or backslash. Addresses can come from outside.
    static Result<std::filesystem::path> localPath(std::string_view address);

    // Drops the HTTP client with its pending transfers, whose callbacks then never run (tests).
    static void reset();
};

} // namespace platform::net
