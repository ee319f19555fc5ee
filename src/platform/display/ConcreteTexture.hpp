#pragma once

#include "platform/display/Texture.hpp"

#include <cstdint>
#include <memory>

namespace platform::display {

// A texture that owns its pixels, kept on the CPU. The renderer uploads them on first use and
// keeps its own object in the handle slot; each change of the pixels raises version() so that
// it knows to upload again. Textures work without any renderer (tests, the null renderer).
class ConcreteTexture : public Texture {
protected:
    struct Key {
        explicit Key() = default;
    };

public:
    // Use the factories of Texture; the key keeps unchecked sizes out.
    ConcreteTexture(Key, int pixelWidth, int pixelHeight, Bytes rgba, double scale);

    double width() const override { return _pixelWidth / _scale; }
    double height() const override { return _pixelHeight / _scale; }
    double scale() const override { return _scale; }
    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }

    // Empty once disposed.
    const Bytes& pixels() const { return _pixels; }
    // Replaces the pixels; the size must stay the same.
    Status setPixels(Bytes rgba);
    // The straight RGBA of one pixel as 0xRRGGBBAA; 0 outside or once disposed.
    std::uint32_t pixelAt(int x, int y) const;
    std::uint64_t version() const { return _version; }
    // Never shared by two textures of the process, even one made where a freed one stood:
    // with version() it names the pixels a renderer last drew.
    std::uint64_t uid() const { return _uid; }

    // The renderer's object for this texture (its GPU texture), released with dispose.
    const std::shared_ptr<void>& rendererHandle() const { return _rendererHandle; }
    void setRendererHandle(std::shared_ptr<void> handle) { _rendererHandle = std::move(handle); }

    ConcreteTexture* root() override { return this; }
    const ConcreteTexture* root() const override { return this; }
    Point rootTexCoord(double u, double v) const override { return {u, v}; }

    // Frees the pixels and the renderer's object; drawing it afterwards draws nothing.
    void dispose() override;
    bool disposed() const override { return _disposed; }

protected:
    void touchPixels() { ++_version; }
    Bytes& mutablePixels() { return _pixels; }

private:
    int _pixelWidth;
    int _pixelHeight;
    double _scale;
    Bytes _pixels;
    std::uint64_t _version = 1;
    std::uint64_t _uid;
    std::shared_ptr<void> _rendererHandle;
    bool _disposed = false;
};

} // namespace platform::display
