#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextureSmoothing.hpp"
#include "platform/display/Vertex.hpp"

#include <memory>
#include <span>
#include <vector>

namespace platform::display {

class Quad;
class Texture;

// Many quads drawn as one: copies of quads and images baked into the batch's space, all with
// one texture (regions of one atlas share it) and one smoothing. Later changes to the objects
// added do not show; reset() empties the batch.
class QuadBatch : public DisplayObject {
public:
    QuadBatch() = default;

    // Copies the quad with its own transform (or the matrix given, from the quad's space to the
    // batch's) and its alpha times `alpha`. A quad of another texture or smoothing than the
    // quads already held is refused with a warning: it needs a batch of its own.
    bool addQuad(const Quad& quad, double alpha = 1, const Matrix* matrix = nullptr);
    // Quads already in the batch's space (four vertices each).
    bool addVertices(std::span<const Vertex> vertices, const Texture* texture, TextureSmoothing smoothing);
    // Whether a quad of this texture and smoothing would need another batch.
    bool isStateChange(const Texture* texture, TextureSmoothing smoothing) const;
    void reset();

    int numQuads() const { return static_cast<int>(_vertices.size() / 4); }
    const std::vector<Vertex>& vertices() const { return _vertices; }
    // Null for coloured quads only.
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    TextureSmoothing smoothing() const { return _smoothing; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(RenderSupport& support, float parentAlpha) const override;
    // Empties the batch; the texture is left alone (it may serve other objects).
    void dispose() override;

private:
    std::vector<Vertex> _vertices;
    std::shared_ptr<Texture> _texture;
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
};

} // namespace platform::display
