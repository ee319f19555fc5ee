#include "platform/display/PngDecoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

namespace platform::display {

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t bigEndian32(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

} // namespace

Result<PngDecoder::Image> PngDecoder::decode(std::span<const std::uint8_t> bytes, int maxSide)
{
    // Signature, then the IHDR chunk: length 13, "IHDR", width, height.
    if (bytes.size() < 33 || std::memcmp(bytes.data(), kSignature, 8) != 0)
        return Result<Image>::failure("PNG: not a PNG file");
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return Result<Image>::failure("PNG: the header chunk is missing");
    const std::uint32_t width = bigEndian32(bytes.data() + 16);
    const std::uint32_t height = bigEndian32(bytes.data() + 20);
    if (width == 0 || height == 0)
        return Result<Image>::failure("PNG: empty picture");
    if (width > static_cast<std::uint32_t>(maxSide) || height > static_cast<std::uint32_t>(maxSide))
        return Result<Image>::failure("PNG: " + std::to_string(width) + " x " + std::to_string(height) +
                                      " is larger than " + std::to_string(maxSide) + " pixels a side");
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return Result<Image>::failure("PNG: file too large");

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw)
        return Result<Image>::failure(std::string("PNG: ") + SDL_GetError());
    SurfacePtr loaded(IMG_LoadTyped_RW(rw, 1, "PNG"));
    if (!loaded)
        return Result<Image>::failure(std::string("PNG: ") + IMG_GetError());
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return Result<Image>::failure(std::string("PNG: ") + SDL_GetError());
    if (rgba->w != static_cast<int>(width) || rgba->h != static_cast<int>(height))
        return Result<Image>::failure("PNG: decoded size differs from the header");

    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    image.rgba.resize(rowBytes * static_cast<std::size_t>(image.height));
    if (SDL_MUSTLOCK(rgba.get()))
        SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    src + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), rowBytes);
    if (SDL_MUSTLOCK(rgba.get()))
        SDL_UnlockSurface(rgba.get());
    return image;
}

} // namespace platform::display
