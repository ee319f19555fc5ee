/*
 * Collects the vertices of many quads in one list that render submits in a single call. addQuad
 * bakes a quad's matrix and alpha into a copy of its corners and passes them to addVertices, which
 * accepts them only if isStateChange finds the texture and smoothing compatible. The first
 * vertices added to an empty batch decide both for all that follow.
 */
#include "platform/display/QuadBatch.hpp"

#include "platform/core/Logger.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/RenderSupport.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::display {

bool QuadBatch::isStateChange(const Texture* texture, TextureSmoothing smoothing) const
{
    // An empty batch takes anything; a smoothing left over from before reset() does not count.
    if (_vertices.empty())
        return false;
    // Root textures are compared, so two regions of one atlas do not count as a change.
    const ConcreteTexture* mine = _texture ? _texture->root() : nullptr;
    const ConcreteTexture* theirs = texture ? texture->root() : nullptr;
    if (mine != theirs)
        return true;
    // Without a texture the smoothing has no effect, so coloured quads never differ by it.
    return theirs && smoothing != _smoothing;
}

bool QuadBatch::addVertices(std::span<const Vertex> vertices, const Texture* texture,
                            TextureSmoothing smoothing)
{
    if (vertices.empty())
        return true;
    if (vertices.size() % 4 != 0) {
        logWarning("QuadBatch: vertices come in fours");
        return false;
    }
    if (isStateChange(texture, smoothing)) {
        logWarning("QuadBatch: a quad of another texture or smoothing needs its own batch; not added");
        return false;
    }
    if (_vertices.empty()) {
        // Kept alive by the batch: the quads it came from may go.
        _texture = texture ? std::const_pointer_cast<Texture>(texture->shared_from_this()) : nullptr;
        _smoothing = smoothing;
    }
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    return true;
}

// Returns false, with nothing added, when addVertices refuses the quad.
bool QuadBatch::addQuad(const Quad& quad, double alpha, const Matrix* matrix)
{
    const Matrix& m = matrix ? *matrix : quad.transformationMatrix();
    const double total = alpha * quad.alpha();
    // A copy, because localVertices returns the quad's own cache, which must stay in the quad's
    // space.
    std::array<Vertex, 4> out = quad.localVertices();
    for (Vertex& v : out) {
        const Point p = m.transformPoint(v.x, v.y);
        v.x = static_cast<float>(p.x);
        v.y = static_cast<float>(p.y);
        // A corner alpha of 200 with a total of 0.25 is stored as 50. The clamp keeps the result
        // within a byte even when the alpha given is above 1 or negative.
        v.a = static_cast<std::uint8_t>(std::lround(v.a * std::clamp(total, 0.0, 1.0)));
    }
    return addVertices(out, quad.drawnTexture(), quad.drawnSmoothing());
}

void QuadBatch::reset()
{
    // Drops the quads but keeps the vector's capacity, so refilling the batch each frame need not
    // allocate again.
    _vertices.clear();
    _texture.reset();
}

Rectangle QuadBatch::getBounds(const DisplayObject* targetSpace) const
{
    // With no vertices the loop below would leave infinite bounds, so the base class answers
    // instead.
    if (_vertices.empty())
        return DisplayObject::getBounds(targetSpace);
    const Matrix m = getTransformationMatrix(targetSpace);
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (const Vertex& v : _vertices) {
        // Each vertex is transformed by itself, which gives a tighter box under rotation than
        // transforming the batch's own bounds would.
        const Point p = m.transformPoint(v.x, v.y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void QuadBatch::render(RenderSupport& support, float parentAlpha) const
{
    support.batchQuads(_vertices, parentAlpha * static_cast<float>(alpha()), _texture.get(), _smoothing);
}

// Releases the batch's share in the texture before the base class does its part.
void QuadBatch::dispose()
{
    reset();
    DisplayObject::dispose();
}

} // namespace platform::display
