/*
 * Keeps a rectangle's size, corner colours and corner alphas, and turns them into four vertices on
 * demand. The setters only mark the vertices dirty; localVertices rebuilds them at the next use,
 * taking positions from the virtual buildVertices and adding the colours itself. render passes the
 * cached corners to RenderSupport, which applies the matrix and the alpha.
 */
#include "platform/display/Quad.hpp"

#include "platform/display/RenderSupport.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::display {

namespace {
void checkVertex(int vertex)
{
    if (vertex < 0 || vertex > 3)
        throw std::out_of_range("Quad: vertex index out of range");
}
} // namespace

Quad::Quad(double width, double height, std::uint32_t color) : _width(width), _height(height)
{
    // The mask drops anything above the 24 colour bits, so getters return plain 0xRRGGBB. The
    // vertices start out dirty and need no mark here.
    _colors.fill(color & 0xFFFFFF);
}

void Quad::setColor(std::uint32_t color)
{
    _colors.fill(color & 0xFFFFFF);
    _verticesDirty = true;
}

std::uint32_t Quad::getVertexColor(int vertex) const
{
    checkVertex(vertex);
    return _colors[static_cast<std::size_t>(vertex)];
}

void Quad::setVertexColor(int vertex, std::uint32_t color)
{
    checkVertex(vertex);
    _colors[static_cast<std::size_t>(vertex)] = color & 0xFFFFFF;
    _verticesDirty = true;
}

double Quad::getVertexAlpha(int vertex) const
{
    checkVertex(vertex);
    return _alphas[static_cast<std::size_t>(vertex)];
}

void Quad::setVertexAlpha(int vertex, double alpha)
{
    checkVertex(vertex);
    // The range 0 to 1 keeps the later conversion to a byte within 0 to 255.
    _alphas[static_cast<std::size_t>(vertex)] = std::clamp(alpha, 0.0, 1.0);
    _verticesDirty = true;
}

void Quad::setQuadSize(double width, double height)
{
    _width = width;
    _height = height;
    _verticesDirty = true;
}

// The corners run left to right, then top to bottom, an order the index pattern in
// RenderSupport::flush relies on. An override must fill in position and texture coordinates only,
// as the colour bytes are overwritten afterwards.
void Quad::buildVertices(std::array<Vertex, 4>& out) const
{
    const auto w = static_cast<float>(_width);
    const auto h = static_cast<float>(_height);
    out[0].x = 0, out[0].y = 0, out[0].u = 0, out[0].v = 0;
    out[1].x = w, out[1].y = 0, out[1].u = 1, out[1].v = 0;
    out[2].x = 0, out[2].y = h, out[2].u = 0, out[2].v = 1;
    out[3].x = w, out[3].y = h, out[3].u = 1, out[3].v = 1;
}

// The reference is to the cache, whose contents change at the first call after a setter. Any new
// state that affects the vertices must set the dirty flag, or the old corners keep being drawn.
const std::array<Vertex, 4>& Quad::localVertices() const
{
    if (_verticesDirty) {
        buildVertices(_vertices);
        for (std::size_t i = 0; i < 4; ++i) {
            // The casts keep the low byte: 0x336699 gives 0x33, 0x66 and 0x99. An alpha of 0.5
            // becomes 127.5 and rounds to 128.
            _vertices[i].r = static_cast<std::uint8_t>(_colors[i] >> 16);
            _vertices[i].g = static_cast<std::uint8_t>(_colors[i] >> 8);
            _vertices[i].b = static_cast<std::uint8_t>(_colors[i]);
            _vertices[i].a = static_cast<std::uint8_t>(std::lround(_alphas[i] * 255.0));
        }
        _verticesDirty = false;
    }
    return _vertices;
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const
{
    // In its own space the quad needs no matrix.
    if (targetSpace == this)
        return {0, 0, _width, _height};
    return getTransformationMatrix(targetSpace).transformRect({0, 0, _width, _height});
}

void Quad::render(RenderSupport& support, float parentAlpha) const
{
    // Corner alphas are already in the vertices, so only the object's alpha and its parents' are
    // multiplied here: 0.5 inside 0.5 passes on 0.25.
    support.batchQuads(localVertices(), parentAlpha * static_cast<float>(alpha()), drawnTexture(),
                       drawnSmoothing());
}

std::optional<double> Quad::getProperty(std::string_view name) const
{
    if (name == "color")
        return static_cast<double>(color());
    return DisplayObject::getProperty(name);
}

bool Quad::setProperty(std::string_view name, double value)
{
    if (name == "color") {
        // Clamped before the cast, since converting a double outside the integer's range is
        // undefined. Fractions are cut off.
        setColor(static_cast<std::uint32_t>(std::clamp(value, 0.0, 16777215.0)));
        return true;
    }
    return DisplayObject::setProperty(name, value);
}

} // namespace platform::display
