#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace platform::display {

class ConcreteTexture;

// A picture to draw with. Sizes are in points: pixels divided by the texture's scale, so a
// texture of the "HD" set (scale 2 against the design of "SD") shows at the same size as its
// "SD" sibling. Pixels are RGBA, 8 bits a channel, with straight alpha (not premultiplied):
// the form PNG files and SDL's blending use.
//
// The factories return a ConcreteTexture (include ConcreteTexture.hpp to use it). Readers of
// outside bytes fail with a message instead of throwing; sides above kMaxSize pixels fail.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static constexpr int kMaxSize = 8192;

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    // rgba holds width × height × 4 bytes, rows top first.
    static Result<std::shared_ptr<ConcreteTexture>> fromPixels(int width, int height, Bytes rgba,
                                                               double scale = 1);
    // A PNG file's bytes, decoded to RGBA.
    static Result<std::shared_ptr<ConcreteTexture>> fromPngBytes(std::span<const std::uint8_t> bytes,
                                                                 double scale = 1);
    // Every pixel of the colour, given as 0xRRGGBBAA.
    static Result<std::shared_ptr<ConcreteTexture>> fromColor(int width, int height, std::uint32_t rgba,
                                                              double scale = 1);

    // The drawn region's size in points (for a trimmed sub-texture, without the trimmed margins).
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual double scale() const = 0;
    double nativeWidth() const { return width() * scale(); }
    double nativeHeight() const { return height() * scale(); }

    // The untrimmed picture: where the drawn region lies inside it (x and y are zero or
    // negative, as atlases write them). Empty when nothing was trimmed.
    const std::optional<Rectangle>& frame() const { return _frame; }
    // The size an image of this texture takes: the frame's when there is one.
    double frameWidth() const { return _frame ? _frame->width : width(); }
    double frameHeight() const { return _frame ? _frame->height : height(); }

    // The texture that owns the pixels.
    virtual ConcreteTexture* root() = 0;
    virtual const ConcreteTexture* root() const = 0;
    // A coordinate of this texture (0 to 1 across its region) in the root texture's coordinates.
    virtual Point rootTexCoord(double u, double v) const = 0;

    virtual void dispose() = 0;
    virtual bool disposed() const = 0;
    bool premultipliedAlpha() const { return false; }

protected:
    std::optional<Rectangle> _frame;
};

} // namespace platform::display
