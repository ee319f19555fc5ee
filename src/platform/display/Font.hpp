#pragma once

#include "platform/core/Result.hpp"
#include "platform/core/Value.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform::display {

// One typeface at one pixel size, opened from the bytes of a font file (TrueType or OpenType)
// with SDL2_ttf. Needs no video: text measures and draws into plain pixel buffers.
class Font {
public:
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;

    // The file's bytes stay shared with the font while it is open. `syntheticBold` thickens
    // the strokes of a regular face (for names registered without a bold file). Sizes outside
    // kMinPixelSize to kMaxPixelSize are clamped.
    static Result<std::shared_ptr<Font>> open(std::shared_ptr<const Bytes> file, int pixelSize,
                                              bool syntheticBold, std::string label);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    int pixelSize() const { return _pixelSize; }
    const std::string& label() const { return _label; }
    // From one baseline to the next.
    int lineSkip() const;
    // From the top of the tallest glyph to the bottom of the deepest.
    int height() const;

    // The advance of a line of UTF-8 text in pixels; 0 for "" or when the font cannot shape it.
    int measure(std::string_view utf8) const;

    // Draws a line of UTF-8 text at (x, y) (its top left) into the alpha of an RGBA buffer of
    // width × height pixels, over what is there; the colour channels are left as they are.
    // Whatever falls outside is cut.
    void drawLine(std::string_view utf8, std::span<std::uint8_t> rgba, int width, int height, int x,
                  int y) const;

private:
    struct Impl;
    Font(std::unique_ptr<Impl> impl, int pixelSize, std::string label);

    std::unique_ptr<Impl> _impl;
    int _pixelSize;
    std::string _label;
};

} // namespace platform::display
