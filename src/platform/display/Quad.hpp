#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextureSmoothing.hpp"
#include "platform/display/Vertex.hpp"

#include <array>
#include <cstdint>

namespace platform::display {

class Texture;

// A rectangle of width × height points from the origin, one colour (0xRRGGBB) and one alpha
// per corner: 0 top left, 1 top right, 2 bottom left, 3 bottom right. Colours blend across.
class Quad : public DisplayObject {
public:
    explicit Quad(double width = 0, double height = 0, std::uint32_t color = 0xFFFFFF);

    // The colour of corner 0; setting it colours all four.
    std::uint32_t color() const { return _colors[0]; }
    void setColor(std::uint32_t color);
    std::uint32_t getVertexColor(int vertex) const;
    void setVertexColor(int vertex, std::uint32_t color);
    double getVertexAlpha(int vertex) const;
    void setVertexAlpha(int vertex, double alpha);

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, float parentAlpha) const override;

    // The four corners as drawn, in this object's space: positions, colours with the corner
    // alphas, texture coordinates in the root texture.
    const std::array<Vertex, 4>& localVertices() const;
    virtual const Texture* drawnTexture() const { return nullptr; }
    virtual TextureSmoothing drawnSmoothing() const { return TextureSmoothing::Bilinear; }

    // "color" besides the base's names.
    std::optional<double> getProperty(std::string_view name) const override;
    bool setProperty(std::string_view name, double value) override;

protected:
    double quadWidth() const { return _width; }
    double quadHeight() const { return _height; }
    void setQuadSize(double width, double height);
    void invalidateVertices() { _verticesDirty = true; }
    // Positions and texture coordinates of the corners; colours are filled in after.
    virtual void buildVertices(std::array<Vertex, 4>& out) const;

private:
    double _width;
    double _height;
    std::array<std::uint32_t, 4> _colors;
    std::array<double, 4> _alphas{1, 1, 1, 1};
    mutable std::array<Vertex, 4> _vertices{};
    mutable bool _verticesDirty = true;
};

} // namespace platform::display
