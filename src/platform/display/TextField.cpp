/*
 * Breaks text into lines, paints them into a texture and draws that as one quad. Two dirty flags
 * drive the work: setters that can change line breaks or sizes mark both, while colour and
 * alignment mark only the texture. Getters and render() go through ensureLayout() or
 * ensureTexture(), which return at once when nothing is dirty, so several changes in a row cost
 * one rebuild. Layout comes first, since the texture is cut from its lines and box. The cached
 * results are mutable because all this happens inside const calls.
 */
#include "platform/display/TextField.hpp"

#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Font.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/RenderSupport.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace platform::display {

namespace {

// Byte offsets where UTF-8 characters start, and the end.
std::vector<std::size_t> charStarts(std::string_view text)
{
    // Continuation bytes have the top bits 10 and are skipped. The bytes 61 C3 A9 (two characters)
    // give 0, 1, 3, so the result has one entry more than there are characters.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

// The longest head of the word (one character at least) that fits the width.
std::size_t fittingHead(const Font& font, std::string_view word, int width)
{
    const auto starts = charStarts(word);
    // starts[k] ends a head of k characters; heads grow wider with k.
    std::size_t lo = 1;
    std::size_t hi = starts.size() - 1;
    while (lo < hi) {
        // Rounded up so that lo = mid makes progress: with lo 1 and hi 2, rounding down would give
        // mid 1 again and again.
        const std::size_t mid = (lo + hi + 1) / 2;
        if (font.measure(word.substr(0, starts[mid])) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    // The min covers an empty word, whose only entry is 0.
    return starts[std::min(lo, starts.size() - 1)];
}

// Paragraphs split at line feeds (CR LF and a lone CR count as one); with a width, each
// paragraph is filled word by word and a word wider than the width is cut where it must.
std::vector<std::string> breakLines(const Font& font, std::string_view text, std::optional<int> wrapWidth)
{
    std::vector<std::string> out;
    std::size_t begin = 0;
    // The <= lets empty text give one empty line, and "a" followed by a line feed give "a" and an
    // empty line.
    while (begin <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view paragraph = text.substr(begin, end - begin);
        if (!wrapWidth || font.measure(paragraph) <= *wrapWidth) {
            out.emplace_back(paragraph);
        } else {
            std::string line;
            bool lineStarted = false;
            std::size_t wordBegin = 0;
            // Two spaces in a row give an empty word, and joining it puts the second space back.
            // The space at which a line breaks is dropped.
            while (wordBegin <= paragraph.size()) {
                std::size_t wordEnd = paragraph.find(' ', wordBegin);
                if (wordEnd == std::string_view::npos)
                    wordEnd = paragraph.size();
                std::string_view word = paragraph.substr(wordBegin, wordEnd - wordBegin);
                // With characters 10 wide and a width of 50, "ab cd ef" grows to "ab cd" (50);
                // adding "ef" would make 80, so "ab cd" is put out and "ef" starts the next line.
                std::string candidate = lineStarted ? line + " " + std::string(word) : std::string(word);
                if (!lineStarted || font.measure(candidate) <= *wrapWidth) {
                    line = std::move(candidate);
                    lineStarted = true;
                } else {
                    out.push_back(std::move(line));
                    line = std::string(word);
                }
                // A word that starts a line is taken without being measured, so it may be too
                // wide. At 10 per character and a width of 30, "abcdefg" puts out "abc" and "def"
                // and leaves "g", which the next word may join. The size test stops at one
                // character: it stays whole even if it is too wide, or the loop would not end.
                while (font.measure(line) > *wrapWidth && charStarts(line).size() > 2) {
                    const std::size_t head = fittingHead(font, line, *wrapWidth);
                    out.push_back(line.substr(0, head));
                    line.erase(0, head);
                }
                wordBegin = wordEnd + 1;
            }
            out.push_back(std::move(line));
        }
        if (end >= text.size())
            break;
        // compare() stops at the end of the text, so a CR as the last character counts as one
        // byte.
        begin = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return out;
}

int pixelSizeOf(double fontSize)
{
    // lround() has no defined result for NaN or infinity, so these take the smallest size.
    if (!std::isfinite(fontSize))
        return Font::kMinPixelSize;
    return static_cast<int>(
        std::clamp(std::lround(fontSize), long{Font::kMinPixelSize}, long{Font::kMaxPixelSize}));
}

} // namespace

// Negative sizes become 0, and so does NaN, because 0.0 < NaN is false and std::max then keeps its
// first argument.
TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color, bool bold)
    : _text(std::move(text)), _fontName(std::move(fontName)), _fontSize(fontSize), _color(color & 0xFFFFFF),
      _bold(bold), _boxWidth(std::max(0.0, width)), _boxHeight(std::max(0.0, height))
{
}

TextField::~TextField() = default;

void TextField::invalidateLayout()
{
    // New lines also mean a new picture, so the texture is never left clean while the layout is
    // dirty.
    _layoutDirty = true;
    _textureDirty = true;
}

void TextField::setText(std::string text)
{
    if (text != _text) {
        _text = std::move(text);
        invalidateLayout();
    }
}

void TextField::setFontName(std::string name)
{
    if (name != _fontName) {
        _fontName = std::move(name);
        invalidateLayout();
    }
}

void TextField::setFontSize(double size)
{
    if (size != _fontSize) {
        _fontSize = size;
        invalidateLayout();
    }
}

void TextField::setColor(std::uint32_t color)
{
    // Masked before the comparison, so 0xFF00FF00 and 0x00FF00 count as the same colour and cause
    // no redraw.
    color &= 0xFFFFFF;
    if (color != _color) {
        _color = color;
        _textureDirty = true;
    }
}

void TextField::setBold(bool bold)
{
    if (bold != _bold) {
        _bold = bold;
        invalidateLayout();
    }
}

void TextField::setHAlign(HAlign align)
{
    if (align != _hAlign) {
        _hAlign = align;
        // Alignment only shifts finished lines inside the box. Their positions are worked out when
        // needed, so the layout stays valid.
        _textureDirty = true;
    }
}

void TextField::setVAlign(VAlign align)
{
    if (align != _vAlign) {
        _vAlign = align;
        _textureDirty = true;
    }
}

void TextField::setAutoScale(bool on)
{
    if (on != _autoScale) {
        _autoScale = on;
        invalidateLayout();
    }
}

void TextField::setAutoSize(TextFieldAutoSize mode)
{
    if (mode != _autoSize) {
        _autoSize = mode;
        invalidateLayout();
    }
}

double TextField::boxWidth() const
{
    // Needed even for a plain read: when the box follows the text, its size is known only after
    // layout.
    ensureLayout();
    return _boxWidth;
}

double TextField::boxHeight() const
{
    ensureLayout();
    return _boxHeight;
}

void TextField::setWidth(double v)
{
    // The value is the width after scaling, so at a scale of 2 a width of 200 gives a box of 100.
    // The box changes and the scale does not. A mirrored field uses the scale's absolute value,
    // and a scale of 0 counts as 1 to avoid dividing by it.
    const double scale = scaleX() != 0 ? std::abs(scaleX()) : 1.0;
    const double box = std::isfinite(v) ? std::max(0.0, v / scale) : 0.0;
    if (box != _boxWidth) {
        _boxWidth = box;
        invalidateLayout();
    }
}

void TextField::setHeight(double v)
{
    const double scale = scaleY() != 0 ? std::abs(scaleY()) : 1.0;
    const double box = std::isfinite(v) ? std::max(0.0, v / scale) : 0.0;
    if (box != _boxHeight) {
        _boxHeight = box;
        invalidateLayout();
    }
}

bool TextField::wraps() const
{
    return _autoSize == TextFieldAutoSize::None || _autoSize == TextFieldAutoSize::Vertical;
}

TextField::Layout TextField::layoutAt(Font& font, int pixelSize) const
{
    Layout layout;
    layout.hasFont = true;
    layout.pixelSize = pixelSize;
    layout.lineSkip = font.lineSkip();
    std::optional<int> wrapWidth;
    // Widths are measured in whole units, so 99.7 wraps at 99. A box narrower than 1 does not wrap
    // at all; a limit of 0 would cut the text into single characters.
    if (wraps() && _boxWidth >= 1)
        wrapWidth = static_cast<int>(std::floor(_boxWidth));
    for (auto& text : breakLines(font, _text, wrapWidth)) {
        Line line;
        line.width = font.measure(text);
        line.text = std::move(text);
        layout.textWidth = std::max(layout.textWidth, line.width);
        layout.lines.push_back(std::move(line));
    }
    // The last line counts its height rather than a full skip: three lines with a skip of 20 and a
    // height of 18 take 2 * 20 + 18 = 58. Empty text still has one empty line, but a height of 0.
    if (!_text.empty() && !layout.lines.empty())
        layout.textHeight = static_cast<int>(layout.lines.size() - 1) * layout.lineSkip + font.height();
    return layout;
}

void TextField::ensureLayout() const
{
    if (!_layoutDirty)
        return;
    _layoutDirty = false;
    _textureDirty = true;

    FontRegistry& fonts = FontRegistry::instance();
    const int base = pixelSizeOf(_fontSize);
    _font = fonts.font(_fontName, base, _bold);
    if (!_font) {
        // The layout has no lines then, and the font is not looked up again while the layout stays
        // clean.
        _layout = Layout{};
    } else {
        _layout = layoutAt(*_font, base);
        auto fits = [this](const Layout& l) {
            return l.textWidth <= _boxWidth && l.textHeight <= _boxHeight;
        };
        // Scaling down applies only to a box fixed on both sides. The size asked has already
        // failed at this point, so the search starts one below it.
        if (_autoScale && _autoSize == TextFieldAutoSize::None && !fits(_layout) &&
            base > kMinAutoScaleSize) {
            // The largest size that fits, searched between the floor and the size asked.
            int lo = kMinAutoScaleSize;
            int hi = base - 1;
            std::shared_ptr<Font> best;
            Layout bestLayout;
            while (lo <= hi) {
                // The search relies on a smaller size fitting wherever a larger one does. If the
                // floor were 10 and the size asked 40, it would try 10 + 29 / 2 = 24 first, then
                // 32 if that fits or 16 if it does not.
                const int mid = lo + (hi - lo) / 2;
                auto font = fonts.font(_fontName, mid, _bold);
                if (!font)
                    break;
                Layout trial = layoutAt(*font, mid);
                if (fits(trial)) {
                    best = std::move(font);
                    bestLayout = std::move(trial);
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            if (!best) {
                // Nothing fits: the smallest size, cut at the box.
                best = fonts.font(_fontName, kMinAutoScaleSize, _bold);
                if (best)
                    bestLayout = layoutAt(*best, kMinAutoScaleSize);
            }
            // If even the smallest font is not to be had, the layout at the size asked stays.
            if (best) {
                _font = std::move(best);
                _layout = std::move(bestLayout);
            }
        }
    }
    // The box is written after the lines are made. A width that follows the text was not used for
    // wrapping, so overwriting it cannot make the lines stale.
    if (_autoSize == TextFieldAutoSize::Horizontal || _autoSize == TextFieldAutoSize::BothDirections)
        _boxWidth = _layout.textWidth;
    if (_autoSize == TextFieldAutoSize::Vertical || _autoSize == TextFieldAutoSize::BothDirections)
        _boxHeight = _layout.textHeight;
}

int TextField::lineX(const Line& line) const
{
    const double room = _boxWidth - line.width;
    switch (_hAlign) {
    case HAlign::Left:
        return 0;
    case HAlign::Center:
        // Room is negative when the line is wider than the box. A box of 100 and a line of 131
        // give -15.5, floored to -16, so the line sticks out on both sides; a bare cast would give
        // -15.
        return static_cast<int>(std::floor(room / 2));
    case HAlign::Right:
        return static_cast<int>(std::floor(room));
    }
    return 0;
}

int TextField::firstLineY() const
{
    // The lines are placed as one block. Text taller than the box makes this negative, and the
    // block then starts above the box unless it is aligned to the top.
    const double room = _boxHeight - _layout.textHeight;
    switch (_vAlign) {
    case VAlign::Top:
        return 0;
    case VAlign::Center:
        return static_cast<int>(std::floor(room / 2));
    case VAlign::Bottom:
        return static_cast<int>(std::floor(room));
    }
    return 0;
}

Rectangle TextField::textBounds() const
{
    ensureLayout();
    const int y = firstLineY();
    if (_layout.lines.empty() || _layout.textHeight == 0) {
        // Without text the result is an empty rectangle where the text would begin: in a box 100
        // wide, x is 0, 50 or 100.
        const double x = _hAlign == HAlign::Left ? 0 : _hAlign == HAlign::Center ? _boxWidth / 2 : _boxWidth;
        return {x, static_cast<double>(y), 0, 0};
    }
    int left = 0;
    int right = 0;
    bool first = true;
    for (const Line& line : _layout.lines) {
        const int x = lineX(line);
        // The first line sets both edges; starting from 0 would stretch the bounds to the left
        // side of the box when all lines sit further right.
        left = first ? x : std::min(left, x);
        right = first ? x + line.width : std::max(right, x + line.width);
        first = false;
    }
    return {static_cast<double>(left), static_cast<double>(y), static_cast<double>(right - left),
            static_cast<double>(_layout.textHeight)};
}

int TextField::drawnFontSize() const
{
    ensureLayout();
    return _layout.pixelSize;
}

std::vector<std::string> TextField::lines() const
{
    ensureLayout();
    std::vector<std::string> out;
    for (const Line& line : _layout.lines)
        out.push_back(line.text);
    return out;
}

void TextField::ensureTexture() const
{
    ensureLayout();
    if (!_textureDirty)
        return;
    _textureDirty = false;

    const Rectangle text = textBounds();
    // The texture covers only the text inside the box, up to the size limit. A centred line from
    // -16 to 115 in a box 100 wide gives x0 = 0 and x1 = 100.
    const int x0 = std::max(0, static_cast<int>(text.x));
    const int y0 = std::max(0, static_cast<int>(text.y));
    const int x1 = std::min(
        {static_cast<int>(text.right()), static_cast<int>(std::ceil(_boxWidth)), x0 + Texture::kMaxSize});
    const int y1 = std::min(
        {static_cast<int>(text.bottom()), static_cast<int>(std::ceil(_boxHeight)), y0 + Texture::kMaxSize});
    // With nothing to show, the old texture is dropped so that render() does not draw outdated
    // text.
    if (!_font || x1 <= x0 || y1 <= y0) {
        _texture.reset();
        return;
    }
    const int w = x1 - x0;
    const int h = y1 - y0;
    // The colour everywhere, the glyphs in the alpha: smoothing at their edges then blends
    // towards the text's own colour rather than black.
    Bytes rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<std::uint8_t>(_color >> 16);
        rgba[i + 1] = static_cast<std::uint8_t>(_color >> 8);
        rgba[i + 2] = static_cast<std::uint8_t>(_color);
    }
    const int top = firstLineY();
    for (std::size_t i = 0; i < _layout.lines.size(); ++i) {
        const Line& line = _layout.lines[i];
        // Positions are turned from box to texture coordinates. They may be negative: the line at
        // -16 above is drawn at -16, with its start outside the pixels.
        _font->drawLine(line.text, rgba, w, h, lineX(line) - x0,
                        top + static_cast<int>(i) * _layout.lineSkip - y0);
    }

    // A count of 1 means this field is the sole holder. A pointer handed out by texture() counts
    // as well, and then the pixels it shows are left alone.
    if (_texture && !_texture->disposed() && _texture->pixelWidth() == w && _texture->pixelHeight() == h &&
        _texture.use_count() == 1) {
        (void)_texture->setPixels(std::move(rgba));
    } else {
        // A flattened copy may still show the old texture: it keeps it, and this gets a new one.
        auto made = Texture::fromPixels(w, h, std::move(rgba));
        _texture = made ? made.value() : nullptr;
    }
    ++_redraws;

    const auto fx0 = static_cast<float>(x0), fy0 = static_cast<float>(y0);
    const auto fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
    // The corners run top left, top right, bottom left, bottom right. The quad spans the painted
    // part and not the whole box, one point to a pixel.
    _vertices[0].x = fx0, _vertices[0].y = fy0, _vertices[0].u = 0, _vertices[0].v = 0;
    _vertices[1].x = fx1, _vertices[1].y = fy0, _vertices[1].u = 1, _vertices[1].v = 0;
    _vertices[2].x = fx0, _vertices[2].y = fy1, _vertices[2].u = 0, _vertices[2].v = 1;
    _vertices[3].x = fx1, _vertices[3].y = fy1, _vertices[3].u = 1, _vertices[3].v = 1;
}

std::shared_ptr<ConcreteTexture> TextField::texture() const
{
    ensureTexture();
    return _texture;
}

Rectangle TextField::getBounds(const DisplayObject* targetSpace) const
{
    ensureLayout();
    // The bounds are those of the box, not the text, so an empty field with a fixed size still
    // takes up its area.
    const Rectangle box{0, 0, _boxWidth, _boxHeight};
    if (targetSpace == this)
        return box;
    return getTransformationMatrix(targetSpace).transformRect(box);
}

void TextField::render(RenderSupport& support, float parentAlpha) const
{
    ensureTexture();
    if (_texture)
        support.batchQuads(_vertices, parentAlpha * static_cast<float>(alpha()), _texture.get(),
                           TextureSmoothing::Bilinear);
}

void TextField::dispose()
{
    _texture.reset();
    // Marked dirty so that a later render() or texture() paints the text again instead of finding
    // none.
    _textureDirty = true;
    DisplayObject::dispose();
}

bool TextField::setProperty(std::string_view name, double value)
{
    // Width and height set by name go through the box setters, so they resize the box under the
    // same rules as a direct call.
    if (name == "width") {
        setWidth(value);
        return true;
    }
    if (name == "height") {
        setHeight(value);
        return true;
    }
    return DisplayObject::setProperty(name, value);
}

} // namespace platform::display
