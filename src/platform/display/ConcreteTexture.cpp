/*
 * Holds a texture's pixels on the CPU and raises the version whenever they are replaced or freed,
 * which tells a renderer that its copy is out of date.
 */
#include "platform/display/ConcreteTexture.hpp"

#include <atomic>
#include <string>

namespace platform::display {

namespace {
// Textures are made on worker threads too (decoding ahead).
std::atomic<std::uint64_t> gNextUid{1};
} // namespace

// The id only has to be unique, not ordered between threads, so a relaxed add is enough.
ConcreteTexture::ConcreteTexture(Key, int pixelWidth, int pixelHeight, Bytes rgba, double scale)
    : _pixelWidth(pixelWidth), _pixelHeight(pixelHeight), _scale(scale), _pixels(std::move(rgba)),
      _uid(gNextUid.fetch_add(1, std::memory_order_relaxed))
{
}

Status ConcreteTexture::setPixels(Bytes rgba)
{
    if (_disposed)
        return Status::failure("Texture: disposed");
    // Widened before multiplying, so that a large size does not overflow int.
    const std::size_t expected =
        static_cast<std::size_t>(_pixelWidth) * static_cast<std::size_t>(_pixelHeight) * 4;
    if (rgba.size() != expected)
        return Status::failure("Texture: " + std::to_string(rgba.size()) + " bytes for " +
                               std::to_string(expected));
    _pixels = std::move(rgba);
    touchPixels();
    return {};
}

std::uint32_t ConcreteTexture::pixelAt(int x, int y) const
{
    if (_disposed || x < 0 || y < 0 || x >= _pixelWidth || y >= _pixelHeight)
        return 0;
    // In a texture 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_pixelWidth) + static_cast<std::size_t>(x)) *
        4;
    return (std::uint32_t{_pixels[i]} << 24) | (std::uint32_t{_pixels[i + 1]} << 16) |
           (std::uint32_t{_pixels[i + 2]} << 8) | _pixels[i + 3];
}

void ConcreteTexture::dispose()
{
    // The size stays readable afterwards; setPixels() and pixelAt() check this flag before they
    // touch the pixels.
    _disposed = true;
    _pixels = Bytes();
    _rendererHandle.reset();
    touchPixels();
}

} // namespace platform::display
