/*
 * Draws a textured quad by adjusting the four vertices that Quad lays out: buildVertices moves the
 * corners for a trimmed texture and fills in the texture coordinates. Changing the texture or a
 * corner's coordinate calls invalidateVertices, because both feed into those vertices.
 */
#include "platform/display/Image.hpp"

#include "platform/core/Logger.hpp"

#include <stdexcept>

namespace platform::display {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->frameWidth() : 0, texture ? texture->frameHeight() : 0),
      _texture(std::move(texture))
{
    // Tests the member because the parameter has been moved from by now; the base class read its
    // frame size before that.
    if (!_texture)
        logWarning("Image: made without a texture; it draws nothing");
}

void Image::setTexture(std::shared_ptr<Texture> texture)
{
    if (texture == _texture)
        return;
    _texture = std::move(texture);
    invalidateVertices();
}

void Image::readjustSize()
{
    if (_texture)
        setQuadSize(_texture->frameWidth(), _texture->frameHeight());
    else
        setQuadSize(0, 0);
}

void Image::render(RenderSupport& support, float parentAlpha) const
{
    if (_texture)
        Quad::render(support, parentAlpha);
}

Point Image::getTexCoords(int vertex) const
{
    if (vertex < 0 || vertex > 3)
        throw std::out_of_range("Image: vertex index out of range");
    return _texCoords[static_cast<std::size_t>(vertex)];
}

void Image::setTexCoords(int vertex, double u, double v)
{
    if (vertex < 0 || vertex > 3)
        throw std::out_of_range("Image: vertex index out of range");
    _texCoords[static_cast<std::size_t>(vertex)] = {u, v};
    invalidateVertices();
}

void Image::buildVertices(std::array<Vertex, 4>& out) const
{
    Quad::buildVertices(out);
    if (!_texture)
        return;
    // A trimmed region covers only part of its frame: pull the corners in by the trimmed margins,
    // in proportion when the image is not at its frame's size.
    if (const auto& frame = _texture->frame()) {
        // Example: a frame 100 wide with x = -10, holding a texture 60 wide, on a quad 200 wide
        // gives sx = 2, left = 20 and right = 140. A frame side of 0 gives scale 0 instead of a
        // division by zero.
        const double sx = frame->width != 0 ? quadWidth() / frame->width : 0;
        const double sy = frame->height != 0 ? quadHeight() / frame->height : 0;
        const double left = -frame->x * sx;
        const double top = -frame->y * sy;
        const double right = left + _texture->width() * sx;
        const double bottom = top + _texture->height() * sy;
        // The corners run top left, top right, bottom left, bottom right, matching the order of
        // _texCoords.
        out[0].x = out[2].x = static_cast<float>(left);
        out[1].x = out[3].x = static_cast<float>(right);
        out[0].y = out[1].y = static_cast<float>(top);
        out[2].y = out[3].y = static_cast<float>(bottom);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const Point uv = _texture->rootTexCoord(_texCoords[i].x, _texCoords[i].y);
        out[i].u = static_cast<float>(uv.x);
        out[i].v = static_cast<float>(uv.y);
    }
}

} // namespace platform::display
