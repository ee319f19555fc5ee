#pragma once

#include "platform/core/Result.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform::display {

// A pixel effect on a display object and everything it holds. The object is drawn apart, its
// pixels go through apply(), and the result takes its place. The display tree only carries
// filters; the renderer runs them (with apply() on the CPU, or its own way that looks the same).
class FragmentFilter : public std::enable_shared_from_this<FragmentFilter> {
public:
    FragmentFilter() = default;
    FragmentFilter(const FragmentFilter&) = delete;
    FragmentFilter& operator=(const FragmentFilter&) = delete;
    virtual ~FragmentFilter() = default;

    // How far the effect reaches beyond the object's bounds, in points.
    virtual double padding() const { return 0; }

    // Runs the effect in place over straight RGBA pixels, rows top first. Fails when the buffer
    // does not hold width × height pixels.
    virtual Status apply(std::span<std::uint8_t> rgba, int width, int height) const = 0;

    // What decides the effect, as numbers: two calls that return the same give the same
    // pixels from the same input. None by default: a renderer then assumes it changed.
    virtual std::optional<std::vector<double>> settings() const { return std::nullopt; }

    // A disposed filter is skipped: the object draws as if it had none.
    void dispose() { _disposed = true; }
    bool disposed() const { return _disposed; }

private:
    bool _disposed = false;
};

} // namespace platform::display
