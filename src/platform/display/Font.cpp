/*
 * Opens a font from memory with SDL_ttf, measures text and draws it as alpha coverage. Font::open
 * builds the Impl step by step and makes a Font only once the library handle is valid, so the
 * other methods use that handle without checking it. The Impl owns the handle, the file bytes it
 * reads from and one TTF_Init count, and its destructor gives them back in the order the library
 * needs.
 */
#include "platform/display/Font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>

namespace platform::display {

// Each open font holds one reference to the TrueType library (TTF_Init counts), so the
// library lives exactly as long as some font does.
struct Font::Impl {
    // Must outlive the handle, which reads glyphs from these bytes while it is open. Members are
    // destroyed after the destructor body, so the font is closed first.
    std::shared_ptr<const Bytes> file;
    TTF_Font* font = nullptr;

    Impl() = default;
    // A copy would close the same handle and call TTF_Quit twice.
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl()
    {
        if (font)
            TTF_CloseFont(font);
        TTF_Quit();
    }
};

Result<std::shared_ptr<Font>> Font::open(std::shared_ptr<const Bytes> file, int pixelSize, bool syntheticBold,
                                         std::string label)
{
    using R = Result<std::shared_ptr<Font>>;
    if (!file || file->empty())
        return R::failure("Font " + label + ": no font data");
    // SDL_RWFromConstMem takes the size as an int.
    if (file->size() > static_cast<std::size_t>(INT_MAX))
        return R::failure("Font " + label + ": the font file is too large");
    if (TTF_Init() < 0)
        return R::failure(std::string("Font: cannot start the TrueType library: ") + TTF_GetError());
    // Created only after TTF_Init succeeded: from here on every return that fails destroys it, and
    // its TTF_Quit balances that call.
    auto impl = std::make_unique<Impl>();
    impl->file = std::move(file);
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    SDL_RWops* source = SDL_RWFromConstMem(impl->file->data(), static_cast<int>(impl->file->size()));
    if (!source)
        return R::failure("Font " + label + ": " + SDL_GetError());
    // The 1 hands the source over to the library, which closes it even when opening fails, so it
    // is not freed here.
    impl->font = TTF_OpenFontRW(source, 1, pixelSize);
    if (!impl->font)
        return R::failure("Font " + label + ": not a usable font file: " + TTF_GetError());
    if (syntheticBold)
        TTF_SetFontStyle(impl->font, TTF_STYLE_BOLD);
    return std::shared_ptr<Font>(new Font(std::move(impl), pixelSize, std::move(label)));
}

Font::Font(std::unique_ptr<Impl> impl, int pixelSize, std::string label)
    : _impl(std::move(impl)), _pixelSize(pixelSize), _label(std::move(label))
{
}

Font::~Font() = default;

int Font::lineSkip() const
{
    return TTF_FontLineSkip(_impl->font);
}

int Font::height() const
{
    return TTF_FontHeight(_impl->font);
}

int Font::measure(std::string_view utf8) const
{
    if (utf8.empty())
        return 0;
    const std::string text(utf8); // the library wants a terminated string
    int w = 0;
    int h = 0;
    // Text that cannot be measured counts as zero width instead of raising an error.
    if (TTF_SizeUTF8(_impl->font, text.c_str(), &w, &h) < 0)
        return 0;
    return std::max(w, 0);
}

void Font::drawLine(std::string_view utf8, std::span<std::uint8_t> rgba, int width, int height, int x,
                    int y) const
{
    if (utf8.empty() || width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return;
    const std::string text(utf8);
    // Rendered in white because only the alpha of the result, the glyph coverage, is used.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(_impl->font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return;
    SDL_Surface* argb = rendered;
    // The loop below reads whole 32-bit pixels with alpha in the top byte, so other layouts are
    // converted first.
    if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!argb)
            return;
    }
    SDL_LockSurface(argb);
    // Clips the text's rectangle to the buffer. With x = -3 drawing starts at column 0 and reads
    // source column 3; text wholly outside leaves an empty range.
    const int x0 = std::max(0, x);
    const int x1 = std::min(width, x + argb->w);
    const int y0 = std::max(0, y);
    const int y1 = std::min(height, y + argb->h);
    for (int row = y0; row < y1; ++row) {
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                   static_cast<std::ptrdiff_t>(row - y) * argb->pitch);
        std::uint8_t* dst = rgba.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x0)) *
                                              4;
        for (int col = x0; col < x1; ++col, dst += 4) {
            const unsigned coverage = src[col - x] >> 24;
            if (coverage == 0)
                continue;
            // Coverage is laid over the alpha already there, with 127 added for rounding: 128 over
            // 128 gives 128 + 64 = 192. The sum cannot pass 255, so overlapping glyphs do not wrap
            // round.
            const unsigned under = dst[3];
            dst[3] = static_cast<std::uint8_t>(coverage + (under * (255 - coverage) + 127) / 255);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

} // namespace platform::display
