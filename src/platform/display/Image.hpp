#pragma once

#include "platform/display/Quad.hpp"
#include "platform/display/Texture.hpp"

#include <array>
#include <memory>

namespace platform::display {

// A quad that shows a texture, at the texture's (untrimmed) size unless resized. The corner
// colours tint it: each pixel is the texture's colour times the corner colour (white leaves it
// as drawn). A trimmed sub-texture is drawn at its place inside its frame.
class Image : public Quad {
public:
    // A null texture gives an empty image that draws nothing (and a warning).
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // Keeps the image's size; readjustSize() takes the new texture's.
    void setTexture(std::shared_ptr<Texture> texture);
    void readjustSize();

    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing smoothing) { _smoothing = smoothing; }

    // The texture coordinate of a corner, 0 to 1 across the texture.
    Point getTexCoords(int vertex) const;
    void setTexCoords(int vertex, double u, double v);

    // Without a texture, nothing.
    void render(RenderSupport& support, float parentAlpha) const override;

    const Texture* drawnTexture() const override { return _texture.get(); }
    TextureSmoothing drawnSmoothing() const override { return _smoothing; }

protected:
    void buildVertices(std::array<Vertex, 4>& out) const override;

private:
    std::shared_ptr<Texture> _texture;
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
    std::array<Point, 4> _texCoords{Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}};
};

} // namespace platform::display
