#pragma once

namespace platform::loading {

// The states of a loader item, numbered as callers keep them.
enum class LoaderStatus : int { Ready = 0, Loading = 1, Completed = 2, Paused = 3, Failed = 4, Disposed = 5 };

} // namespace platform::loading
