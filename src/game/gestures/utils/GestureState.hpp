#pragma once

namespace bramble {

// The state a recogniser gives its event before a callback.
struct GestureState {
    static constexpr const char* POSSIBLE = "possible";
    static constexpr const char* RECOGNIZED = "recognized";
    static constexpr const char* FAILED = "failed";
    static constexpr const char* BEGAN = "began";
    static constexpr const char* CHANGED = "changed";
    static constexpr const char* ENDED = "ended";
    static constexpr const char* CANCELLED = "cancelled";
};

} // namespace bramble
