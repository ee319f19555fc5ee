#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextAlign.hpp"
#include "platform/display/Vertex.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

class ConcreteTexture;
class Font;

// A box of text: one font (by name, from the FontRegistry), size in points, colour
// (0xRRGGBB), weight and alignment. Line feeds break lines; unless the box follows the text
// horizontally, lines also wrap at the box's width, between words where they can. Text that
// does not fit is cut at the box, unless autoScale shrinks the font until it fits.
//
// The text is drawn once, in its colour, into a texture of its own and shown as one quad; it is
// drawn again only after something that changes the pixels (the colour included: an untinted
// quad is what SDL's software renderer copies fastest). Measuring needs no window: it works
// wherever SDL2_ttf does.
//
// As for any display object, width and height are the box's in the parent's space, but
// setting them resizes the box instead of scaling the text.
class TextField : public DisplayObject {
public:
    // Autoscale stops at this size.
    static constexpr int kMinAutoScaleSize = 4;

    TextField(double width, double height, std::string text = "", std::string fontName = "",
              double fontSize = 12, std::uint32_t color = 0x000000, bool bold = false);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string name);
    double fontSize() const { return _fontSize; }
    void setFontSize(double size);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color);
    bool bold() const { return _bold; }
    void setBold(bool bold);
    HAlign hAlign() const { return _hAlign; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return _vAlign; }
    void setVAlign(VAlign align);
    bool autoScale() const { return _autoScale; }
    // Only while the box does not follow the text.
    void setAutoScale(bool on);
    TextFieldAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextFieldAutoSize mode);

    // The box in its own space (autoSize applied).
    double boxWidth() const;
    double boxHeight() const;
    // Resize the box (divided by the scale, so the size in the parent's space is the one given).
    void setWidth(double v);
    void setHeight(double v);

    // Where the text's lines lie in the box, in its own space; empty and at the aligned
    // position when there is no text or no font.
    Rectangle textBounds() const;
    // The pixel size the text is drawn at: the font size, or less when autoScale shrank it.
    int drawnFontSize() const;
    // The lines as broken for the box.
    std::vector<std::string> lines() const;
    // The drawn texture (null without text or font), made now if need be.
    std::shared_ptr<ConcreteTexture> texture() const;
    // How many times the text has been drawn into a texture.
    int redrawCount() const { return _redraws; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, float parentAlpha) const override;
    // Frees the texture; the text is drawn again if the field is shown once more.
    void dispose() override;

    // "width" and "height" size the box, as the setters do.
    bool setProperty(std::string_view name, double value) override;

private:
    struct Line {
        std::string text;
        int width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        int pixelSize = 0;
        int lineSkip = 0;
        int textWidth = 0;
        int textHeight = 0;
        bool hasFont = false;
    };

    void invalidateLayout();
    void ensureLayout() const;
    void ensureTexture() const;
    Layout layoutAt(Font& font, int pixelSize) const;
    bool wraps() const;
    int lineX(const Line& line) const;
    int firstLineY() const;

    std::string _text;
    std::string _fontName;
    double _fontSize;
    std::uint32_t _color;
    bool _bold;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Center;
    bool _autoScale = false;
    TextFieldAutoSize _autoSize = TextFieldAutoSize::None;
    mutable double _boxWidth;
    mutable double _boxHeight;

    mutable bool _layoutDirty = true;
    mutable bool _textureDirty = true;
    mutable Layout _layout;
    mutable std::shared_ptr<Font> _font;
    mutable std::shared_ptr<ConcreteTexture> _texture;
    mutable std::array<Vertex, 4> _vertices{};
    mutable int _redraws = 0;
};

} // namespace platform::display
