/*
 * Builds textures from raw pixels, PNG data or a single colour, and reports bad arguments as a
 * failed Result. Each factory checks what it was given first and then hands the RGBA bytes to
 * Maker, which does no checks of its own. fromPixels and fromColor share one size and scale check,
 * while fromPngBytes checks only the scale itself and passes the size limit on to the decoder.
 */
#include "platform/display/Texture.hpp"

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/PngDecoder.hpp"

#include <cmath>
#include <string>

namespace platform::display {

namespace {

// The concrete texture's key is protected: this helper derives to reach it.
struct Maker : ConcreteTexture {
    // Callers must have matched rgba to w and h already. The object made is a plain
    // ConcreteTexture; Maker itself is never instantiated.
    static std::shared_ptr<ConcreteTexture> make(int w, int h, Bytes rgba, double scale)
    {
        return std::make_shared<ConcreteTexture>(Key{}, w, h, std::move(rgba), scale);
    }
};

Status checkSize(int width, int height, double scale)
{
    if (width <= 0 || height <= 0)
        return Status::failure("Texture: empty size " + std::to_string(width) + " x " +
                               std::to_string(height));
    if (width > Texture::kMaxSize || height > Texture::kMaxSize)
        return Status::failure("Texture: " + std::to_string(width) + " x " + std::to_string(height) +
                               " is larger than " + std::to_string(Texture::kMaxSize) + " pixels a side");
    // Written as !(scale > 0) so that NaN, which compares false with everything, is refused too;
    // isfinite then stops infinity. Sizes in points are pixels divided by this value.
    if (!(scale > 0) || !std::isfinite(scale))
        return Status::failure("Texture: the scale must be a positive number");
    return {};
}

} // namespace

Result<std::shared_ptr<ConcreteTexture>> Texture::fromPixels(int width, int height, Bytes rgba, double scale)
{
    if (auto status = checkSize(width, height, scale); !status)
        return Result<std::shared_ptr<ConcreteTexture>>::failure(status.error());
    // Widened before multiplying, so the product is not computed in int. A 2 x 3 picture needs
    // exactly 2 * 3 * 4 = 24 bytes; a longer buffer fails just as a shorter one does.
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (rgba.size() != expected)
        return Result<std::shared_ptr<ConcreteTexture>>::failure("Texture: " + std::to_string(rgba.size()) +
                                                                 " bytes for " + std::to_string(expected));
    return Maker::make(width, height, std::move(rgba), scale);
}

Result<std::shared_ptr<ConcreteTexture>> Texture::fromPngBytes(std::span<const std::uint8_t> bytes,
                                                               double scale)
{
    // Tested before decoding, so a bad scale costs no decoding work.
    if (!(scale > 0) || !std::isfinite(scale))
        return Result<std::shared_ptr<ConcreteTexture>>::failure(
            "Texture: the scale must be a positive number");
    auto decoded = PngDecoder::decode(bytes, kMaxSize);
    if (!decoded)
        return decoded.as<std::shared_ptr<ConcreteTexture>>();
    auto& image = decoded.value();
    return Maker::make(image.width, image.height, std::move(image.rgba), scale);
}

Result<std::shared_ptr<ConcreteTexture>> Texture::fromColor(int width, int height, std::uint32_t rgba,
                                                            double scale)
{
    if (auto status = checkSize(width, height, scale); !status)
        return Result<std::shared_ptr<ConcreteTexture>>::failure(status.error());
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    Bytes pixels(count * 4);
    // Red is the top byte and alpha the lowest: 0x11223344 gives the bytes 0x11, 0x22, 0x33, 0x44
    // in memory, whatever the machine's byte order.
    const std::uint8_t channels[4] = {static_cast<std::uint8_t>(rgba >> 24),
                                      static_cast<std::uint8_t>(rgba >> 16),
                                      static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    for (std::size_t i = 0; i < count; ++i)
        for (int c = 0; c < 4; ++c)
            pixels[i * 4 + c] = channels[c];
    return Maker::make(width, height, std::move(pixels), scale);
}

} // namespace platform::display
